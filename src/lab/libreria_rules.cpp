/*
 * Works out what a thing yields and where the parts of its library row go, as plain values without
 * touching a scene. fila() does the main work: it takes the yield text from objetoEntrega(),
 * splits it with items() and turns each item into positioned pieces at the height filaY() gives.
 * nombreVisible() and ajusteModelo() are separate lookups by the same object names, for the label
 * and the model's scale. The tables are constant and nothing is remembered between calls, so the
 * functions can be called in any order.
 */
#include "lab/libreria_rules.hpp"

#include <utility>

namespace libreria {

std::string objetoEntrega(std::string_view n) {
  // The order of the items is the order of the icons from left to right. No blanks may follow the
  // commas, since items() does not trim and the blank would become part of the key.
  static const std::pair<const char*, const char*> kTabla[] = {
      {"rocas", "elementoGrafeno,elementoCobre"},
      {"arbol", "elementoAgua,elementoCarbon"},
      {"arbustos", "elementoFluor"},
      {"plantaVidrio", "elementoAgua,elementoTitanium"},
      {"plataneros", "elementoCobalto,elementoAgua"},
      {"plataneroAgua", "elementoFluor,elementoAgua"},
      {"Setas", "elementoExtraño3,elementoAgua"},
      {"safiro", "elementoTungsteno,elementoExtraño3"},
      {"diamante", "elementoRubidio"},
      {"rocaVoladora", "elementoExtraño4,elementoUranio"},
      {"mineralBismuto", "elementoBismuto"},
      {"volcan", "elementoAzufre,cash 35"},
      {"piramide", "elementoOro,cash 30"},
      {"monolito", "elementoHisteresis,cash 50"},
      {"ectoplasma", "elementoAntimateria,cash 50"},
      {"castillo", "elementoHisteresis,cash 80"},
      {"ruedaGigante", "elementoAntimateria,cash 60"},
      {"cactus", "elementoAgua,elementoExtraño1"},
      {"plantaHierroHielo", "elementoCarbon,elementoGrafeno"},
      {"plantaHielo", "elementoCobalto,elementoCobre"},
      {"cuboHielo", "elementoAgua,elementoExtraño2"},
      {"Enemigo1", "elementoFluor,elementoExtraño1"},
      {"Enemigo2", "elementoRadio,elementoBismuto"},
      {"Enemigo3", "elementoPlata,elementoAgua"},
      {"Enemigo4", "elementoPlomo,elementoUranio"},
      {"Enemigo5", "elementoExtraño4,elementoGrafeno"},
      {"Enemigo6", "elementoRubidio,elementoExtraño2"},
      {"Enemigo7", "elementoTitanium,elementoCobalto"},
      {"Enemigo8", "elementoCobre,elementoHierro"},
      {"Enemigo9", "elementoUranio,elementoPlatino"},
      {"Enemigo10", "elementoTungsteno,elementoAntimateria"},
      {"meteoro", "elementoIridio,elementoPlata,elementoOro,elementoAgua"},
  };
  // The match is exact, case included: "Setas" is found, "setas" is not.
  for (const auto& [nombre, cadena] : kTabla)
    if (n == nombre) return cadena;
  return {};
}

// Empty parts are kept: "a,,b" gives three items and an empty text gives one empty item. fila()
// skips the empty ones.
std::vector<std::string> items(const std::string& cadena) {
  std::vector<std::string> out;
  size_t desde = 0;
  while (true) {
    size_t coma = cadena.find(',', desde);
    out.push_back(cadena.substr(desde, coma == std::string::npos ? std::string::npos : coma - desde));
    if (coma == std::string::npos) break;
    desde = coma + 1;
  }
  return out;
}

std::string nombreVisible(std::string_view n, std::string_view idioma) {
  struct Nombre {
    const char* clave;
    const char* en;
    const char* es;
  };
  static const Nombre kNombres[] = {
      {"rocas", "ROCKS", "ROCAS"},
      {"arbol", "TREE", "ÁRBOL"},
      {"arbustos", "BUSHES", "ARBUSTOS"},
      {"plantaVidrio", "GLASS PLANT", "PLANTA DE VIDRIO"},
      {"plataneros", "BANANA TREES", "PLATANEROS"},
      {"plataneroAgua", "WATER BANANA TREE", "PLATANERO DE AGUA"},
      {"Setas", "MUSHROOMS", "SETAS"},
      {"safiro", "SAPPHIRE", "ZAFIRO"},
      {"diamante", "DIAMOND", "DIAMANTE"},
      {"rocaVoladora", "FLYING ROCK", "ROCA VOLADORA"},
      {"mineralBismuto", "BISMUTH ORE", "MINERAL DE BISMUTO"},
      {"volcan", "VOLCANO", "VOLCÁN"},
      {"piramide", "PYRAMID", "PIRÁMIDE"},
      {"monolito", "MONOLITH", "MONOLITO"},
      {"ectoplasma", "ECTOPLASM", "ECTOPLASMA"},
      {"castillo", "CASTLE", "CASTILLO"},
      {"ruedaGigante", "GIANT WHEEL", "RUEDA GIGANTE"},
      {"cactus", "CACTUS", "CACTUS"},
      {"plantaHierroHielo", "IRON ICE PLANT", "PLANTA HIERRO HIELO"},
      {"plantaHielo", "ICE PLANT", "PLANTA DE HIELO"},
      {"cuboHielo", "ICE CUBE", "CUBO DE HIELO"},
      {"meteoro", "ASTEROID", "ASTEROIDE"},
  };
  // Any language other than exactly "es" falls to English.
  const bool es = idioma == "es";
  for (const Nombre& k : kNombres)
    if (n == k.clave) return es ? k.es : k.en;
  constexpr std::string_view enemigo = "Enemigo";
  // Enemies are not in the table: the prefix is translated and the rest copied, so "Enemigo10"
  // gives "ENEMY 10". The size test sends a bare "Enemigo" on to the last return, unchanged.
  if (n.substr(0, enemigo.size()) == enemigo && n.size() > enemigo.size())
    return std::string(es ? "ENEMIGO " : "ENEMY ") + std::string(n.substr(enemigo.size()));
  return std::string(n);
}

// With columnasy 2, rows 0, 1 and 2 stand at -50, -120 and -190.
float filaY(int r, int columnasy) { return -35.0f * static_cast<float>(columnasy) * static_cast<float>(r) - 50.0f; }

namespace {
// The name column starts right of the widest row of icons (four, up to x 430).
constexpr float kXNombre = 450.0f;
bool esDinero(const std::string& item) { return item.find("cash") != std::string::npos; }
}  // namespace

// Example with filax 5: "volcan" among the props gives "=>" at x 220, the model at 85, the sulphur
// icon at 272, the coin at 317 and the name at 450. There is no comma, as the coin follows the
// only element.
std::vector<Pieza> fila(Grupo g, const std::string& nombre, int r, int filax, int columnasy) {
  std::vector<Pieza> out;
  const std::string cadena = objetoEntrega(nombre);
  if (cadena.empty()) return out;
  const std::vector<std::string> lista = items(cadena);
  const float y = filaY(r, columnasy);
  // Also tells the end of the function whether a non-empty item was met; without one there is no
  // name piece either.
  bool primero = true;
  int c = 0;  // icons already placed in this row
  for (size_t j = 0; j < lista.size(); ++j) {
    const std::string& item = lista[j];
    if (item.empty()) continue;
    if (primero) {
      primero = false;
      out.push_back({Pieza::Tipo::Texto, "=>", g == Grupo::Objetos ? 220.0f : 200.0f, y});
      out.push_back({Pieza::Tipo::Modelo, nombre, 85.0f, y});
    }
    // Icons stand 9 x filax apart (45 with the default), right of the arrow,
    // so each comma at 295 + 45 j falls between two of them.
    const float xIcono = 272.0f + 9.0f * static_cast<float>(filax) * static_cast<float>(c);
    if (esDinero(item)) {
      // Outside the props a money item is dropped before c grows, so it leaves no gap between the
      // icons.
      if (g != Grupo::Objetos) continue;
      out.push_back({Pieza::Tipo::Icono, "moneda", xIcono, y});
      ++c;
      continue;
    }
    out.push_back({Pieza::Tipo::Icono, item, xIcono, y});
    ++c;
    // A comma only between two element icons: the coin follows without one.
    bool otroElemento = false;
    // Looks past empty items to the next real one. "meteoro" has four elements, so commas follow
    // the first three, at x 295, 340 and 385.
    for (size_t k = j + 1; k < lista.size(); ++k)
      if (!lista[k].empty()) {
        otroElemento = !esDinero(lista[k]);
        break;
      }
    if (otroElemento) out.push_back({Pieza::Tipo::Texto, ",", 295.0f + 45.0f * static_cast<float>(j), y});
  }
  if (!primero) out.push_back({Pieza::Tipo::Nombre, nombre, kXNombre, y});
  return out;
}

// A name not listed here returns the defaults: scale 0, which keeps the model's own, and the
// spinner left on.
AjusteModelo ajusteModelo(std::string_view n) {
  AjusteModelo a;
  auto uno = [&](float s) { a.escala[0] = a.escala[1] = a.escala[2] = s; };
  if (n == "cactus") {
    // The one uneven scale: the cactus is stretched in y.
    a.escala[0] = 30, a.escala[1] = 40, a.escala[2] = 30;
  } else if (n == "diamante") {
    uno(20);
  } else if (n == "piramide") {
    uno(5);
  } else if (n == "monolito") {
    uno(15);
  } else if (n == "castillo") {
    uno(20);
  } else if (n == "ectoplasma") {
    uno(80);
  } else if (n == "rocaVoladora") {
    uno(25);
    a.sinGiro = true;
  } else if (n == "ruedaGigante") {
    uno(5);
  } else if (n == "volcan") {
    uno(10);
  } else if (n == "meteoro") {
    uno(15);
  }
  return a;
}

}  // namespace libreria
