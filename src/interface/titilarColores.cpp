/*
 * Recolours a text label at a fixed pace of game time, stepping through four colours and wrapping
 * round.
 */
#include "interface/titilarColores.hpp"

#include "core/escena.hpp"

#include <cmath>

void titilarColores::awake() {
  if (!texto) texto = gameObject().getComponentInChildren<engine::ui::Text>(true);
}

void titilarColores::fixedUpdate() {
  const double ahora = static_cast<double>(escena::mundo().gameMicros()) * 1e-6;
  if (ahora < static_cast<double>(tiempoBlink)) return;
  // Counted from the current time, not from the missed deadline, so a long delay costs one late
  // change and no burst of catching up.
  tiempoBlink = static_cast<float>(ahora + kPeriodo);
  static const engine::Color colores[] = {engine::colors::red, engine::colors::white, engine::colors::blue,
                                          engine::colors::yellow};
  // An out-of-range value (set in a scene) starts the cycle again at red.
  if (colorTexto < 1 || colorTexto > 4) colorTexto = 1;
  if (texto) texto->color = colores[colorTexto - 1];
  // Moves on and wraps: 1 gives 2, and 4 gives 4 % 4 + 1 = 1.
  colorTexto = static_cast<short>(colorTexto % 4 + 1);
}

ENGINE_TYPE(titilarColores) {
  t.field("texto", &titilarColores::texto);
  t.field("colorTexto", &titilarColores::colorTexto);
  t.field("tiempoBlink", &titilarColores::tiempoBlink);
}
