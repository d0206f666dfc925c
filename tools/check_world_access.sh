#!/usr/bin/env bash
# Game code reaches its world through src/core/escena (the look-ups, the world
# itself, scene loads) and the stage's ship through class_nave::deEscena().
# Fails, listing the lines, when game code outside those two places calls the
# engine's world accessors or its free look-ups, reaches the world through an
# object (gameObject().world()), looks objects up straight on a world, or looks
# the ship up itself. The pilots (src/pilots) and main() drive the world from
# outside the game and are not game code.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

status=0
report() {
  local what=$1 hits=$2
  if [[ -n $hits ]]; then
    echo "$what:"
    echo "$hits"
    status=1
  fi
}

report "world accessors outside src/core/escena.cpp (use escena::)" "$(
  grep -rnE 'World::(current|exists)\(\)|engine::(find|findWithTag|findAllWithTag)\(' src \
    --include='*.cpp' --include='*.hpp' | grep -vE '^src/(engine/|core/escena\.cpp:)' || true)"

report "the world reached through an object outside src/core/escena.cpp (use escena:: or engine::Time)" "$(
  grep -rnE '\.world\(\)' src --include='*.cpp' --include='*.hpp' |
    grep -vE '^src/(engine/|pilots/|app/|core/escena\.cpp:)' || true)"

# A look-up straight on a world (a World& named w, world or mundo, or escena::mundo()).
# crearPortador builds the carrier into the world its caller hands it, before that world runs.
report "look-ups straight on a world (use escena::buscar, buscarTag, buscarTodosTag, buscarTipo, buscarTodosTipo)" "$(
  grep -rnE '(\b(w|world|mundo)|escena::mundo\(\))\s*\.\s*(find|findWithTag|findAllWithTag|findObjectOfType|findObjectsOfType)\b' src \
    --include='*.cpp' --include='*.hpp' |
    grep -vE '^src/(engine/|pilots/|app/|core/escena\.cpp:|stages/entradasPorDefecto\.cpp:)' || true)"

report "ship look-ups outside class_nave::deEscena() (use it)" "$(
  grep -rnE '(find|findWithTag|buscar|buscarTag)\("nave"' src --include='*.cpp' --include='*.hpp' |
    grep -vE '^src/(engine/|ship/class_nave\.cpp:)' || true)"

if ((status == 0)); then echo "game code reaches its world through escena:: and its ship through deEscena()"; fi
exit $status
