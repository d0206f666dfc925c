/*
 * Reads the setting afresh on each call, so a new choice takes effect without any cache to clear.
 */
#include "core/idiomaJuego.hpp"

#include "engine/settings.hpp"

namespace idiomaJuego {

bool tieneTextos(std::string_view code) { return code == "en" || code == "es"; }

std::string elegido() {
  std::string code = engine::settings().getString("IdiomaElegido", "en");
  return tieneTextos(code) ? code : std::string("en");
}

}  // namespace idiomaJuego
