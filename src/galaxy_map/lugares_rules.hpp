#pragma once
// The pure rules of the map places: which tag is which place (its hologram
// text key and id), the wormhole's relic gate and the hologram timeout.
#include <optional>
#include <string_view>

class itemsNave;

namespace lugares {

inline constexpr int kIdAgujeroGusano = 13;
// The hologram hides when the count of fixed steps since the last contact
// (plus one) is a multiple of this.
inline constexpr int kPasosHolograma = 120;

struct Lugar {
  std::string_view clave;  // text key of the hologram's description
  int id;                  // hologram id
};
// The place of a tag; none for a tag outside the table.
std::optional<Lugar> lugarDeTag(std::string_view tag);

// True when all six relic flags of the profile are set (the wormhole opens).
bool reliquiasCompletas(const itemsNave& perfil);

// True when the hologram hides at this count.
bool hologramaSeOculta(float tiempoVisible);

}  // namespace lugares
