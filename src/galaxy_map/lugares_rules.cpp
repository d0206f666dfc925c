/*
 * Answers three questions about map places from plain values, keeping no state: which place a tag
 * names, whether the relics are complete, and when a hologram hides.
 */
#include "galaxy_map/lugares_rules.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "ship/itemsNave.hpp"

namespace lugares {

std::optional<Lugar> lugarDeTag(std::string_view tag) {
  static constexpr std::array<std::pair<std::string_view, Lugar>, 14> kTabla = {{
      {"planetaCrac", {"planeta1", 1}},
      {"planetaFrostz", {"planeta2", 2}},
      {"planetaSand", {"planeta3", 3}},
      {"planetaQueb", {"planeta4", 4}},
      {"planetaTorm", {"planeta5", 5}},
      {"planetaIncand", {"planeta6", 6}},
      {"planetaEris", {"planeta7", 7}},
      {"planetaDesconocido1", {"planeta8", 8}},
      {"planetaDesconocido2", {"planeta9", 9}},
      {"planetaDesconocido3", {"planeta10", 10}},
      {"baseDeComandos", {"baseDeComandos", 11}},
      {"baseArmas", {"baseDeArmas", 12}},
      {"agujeroGusano", {"agujeroGusano", kIdAgujeroGusano}},
      {"planetaTutorial", {"planeta20", 20}},
  }};
  // The match is exact and case-sensitive. The text key can differ from the tag: "baseArmas"
  // yields "baseDeArmas" with id 12.
  for (const auto& [t, lugar] : kTabla)
    if (t == tag) return lugar;
  return std::nullopt;
}

bool reliquiasCompletas(const itemsNave& p) {
  return p.ConteoGolpesParedesMineral() && p.DestruyeFloras() && p.DetienePlanetasGO() && p.QuitaClimasGO() &&
         p.NextFoes() && p.UsarExtincion();
}

bool hologramaSeOculta(float tiempoVisible) {
  // Counts 120 and 240 hide it, 121 leaves a remainder of 1 and does not. A count of 0 also gives
  // true, so the caller's count has to start above it.
  return std::isfinite(tiempoVisible) && std::fmod(tiempoVisible, static_cast<float>(kPasosHolograma)) == 0.0f;
}

}  // namespace lugares
