/*
 * Stateless rules for terrain: numbers and tags go in, and resistances, damage, neighbour lists or
 * drops come out. Random choices stay with the caller, who passes the coin flip in.
 */
#include "stages/terreno_rules.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace terreno {

std::pair<int, int> rangoResistencia(int w) {
  // World 11 gives hi 5, so resistances 1 to 4; world 3 gives hi 1 and takes the fallback.
  const int hi = w / 2;
  return hi > 1 ? std::pair{1, hi} : std::pair{1, 2};
}

int danoContacto(float s) {
  const double d = static_cast<double>(s) * 10.0;
  // NaN, infinite, zero and negative scales end here. The cap below is needed because casting a
  // double beyond int's range is undefined; 2.57 gives 25.
  if (!std::isfinite(d) || d <= 0.0) return 0;
  if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(d);
}

std::vector<Vecino> vecinos(int t, int R, int columnas) {
  std::vector<Vecino> v;
  if (R <= 0 || columnas <= 0 || t < 0) return v;
  // Widened before multiplying so that a large grid does not overflow.
  const long long N = static_cast<long long>(R) * columnas;
  if (t >= N) return v;
  const int fila = t % R;
  // Tiles are numbered down the columns. With R 4 and 3 columns, tile 3 is the last row, so 4, the
  // top of the next column, is skipped and the result is 7, then 2.
  if (fila + 1 < R) v.push_back({t + 1, Borde::Inferior});
  if (t + R < N) v.push_back({t + R, Borde::Izquierda});
  if (t - R >= 0) v.push_back({t - R, Borde::Derecho});
  if (fila > 0) v.push_back({t - 1, Borde::Superior});
  return v;
}

Caida caidaDe(std::string_view tag, int tipoObjeto, int moneda) {
  const bool uno = moneda == 1;
  auto par = [&](const char* a, const char* b) { return Caida{uno ? a : b, false, 0}; };
  // A flip of 1 gives the element plus a coin; any other value gives a burst of n and no element,
  // so "volcan" with 2 yields 35 pickups.
  auto hito = [&](const char* e, int n) { return uno ? Caida{e, true, 0} : Caida{nullptr, false, n}; };
  if (tag == "rocas") return par("elementoGrafeno", "elementoCobre");
  if (tag == "arbol") return par("elementoAgua", "elementoCarbon");
  if (tag == "arbustos") return {"elementoFluor", false, 0};
  if (tag == "plantaVidrio") return par("elementoAgua", "elementoTitanium");
  // Order matters here: kind 6 still drops for the four tags above but gives nothing for those
  // below.
  if (tipoObjeto == 6) return {};
  if (tag == "plataneros") return par("elementoCobalto", "elementoAgua");
  if (tag == "plataneroAgua") return par("elementoFluor", "elementoAgua");
  if (tag == "Setas") return par("elementoExtraño3", "elementoAgua");
  // Chosen by kind, so it overrides the tags tested after it.
  if (tipoObjeto == 10) return par("elementoTungsteno", "elementoExtraño3");
  if (tag == "diamante") return {"elementoRubidio", false, 0};
  if (tag == "rocaVoladora") return par("elementoExtraño4", "elementoUranio");
  if (tag == "mineralBismuto") return {"elementoBismuto", false, 0};
  if (tag == "volcan") return hito("elementoAzufre", 35);
  if (tag == "piramide") return hito("elementoOro", 30);
  if (tag == "monolito") return hito("elementoHisteresis", 40);
  if (tag == "ectoplasma") return hito("elementoAntimateria", 50);
  if (tag == "castillo") return hito("elementoHisteresis", 80);
  if (tag == "ruedaGigante") return hito("elementoAntimateria", 60);
  if (tag == "cactus") return par("elementoAgua", "elementoExtraño1");
  if (tag == "plantaHierroHielo") return par("elementoCarbon", "elementoGrafeno");
  if (tag == "plantaHielo") return par("elementoCobalto", "elementoCobre");
  if (tag == "cuboHielo") return par("elementoAgua", "elementoExtraño2");
  return {};
}

float alturaRafaga(std::string_view tag) { return tag == "piramide" ? 0.0f : 15.0f; }

}  // namespace terreno
