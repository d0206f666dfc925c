#pragma once
// The 25 chemical element keys in element-index order (the element box's
// cells, the profile's counts and the text-table names all follow it).
#include <array>
#include <string>
#include <string_view>

namespace clavesElementos {

inline constexpr int numero = 25;
inline constexpr std::array<const char*, numero> claves = {
    "elementoOro",      "elementoPlata",    "elementoPlatino",   "elementoCarbon",      "elementoCobre",
    "elementoAzufre",   "elementoFluor",    "elementoHierro",    "elementoGrafeno",     "elementoCobalto",
    "elementoTungsteno", "elementoTitanium", "elementoPlomo",     "elementoUranio",      "elementoIridio",
    "elementoAgua",     "elementoRubidio",  "elementoRadio",     "elementoHisteresis",  "elementoAntimateria",
    "elementoExtraño1", "elementoExtraño2", "elementoExtraño3",  "elementoExtraño4",    "elementoBismuto"};

// The text key of an element's description: "elementoDescripcion" + the key without "elemento".
inline std::string claveDescripcion(std::string_view clave) {
  constexpr std::string_view prefijo = "elemento";
  if (clave.substr(0, prefijo.size()) == prefijo) clave.remove_prefix(prefijo.size());
  return "elementoDescripcion" + std::string(clave);
}

// The element index of a key, -1 when it is none.
inline int indice(std::string_view clave) {
  for (int k = 0; k < numero; ++k)
    if (clave == claves[static_cast<size_t>(k)]) return k;
  return -1;
}

}  // namespace clavesElementos
