/*
 * Works out the figures of the stage summary from plain numbers, with no state between calls. A
 * ranking's percentage picks the bonus tier, the tier is the count to draw, and luck bounds the
 * amount of each element drawn. Randomness comes in through a callback, so the same sequence of
 * draws gives the same bonuses.
 */
#include "ship/tablero_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/cuentas.hpp"
#include "engine/text.hpp"

namespace tablero {

// 5 waves of 4 kinds with a previous total of 12 give 20 - 12 = 8. The previous total is widened
// before its sign changes, since the lowest int has no positive counterpart.
int64_t denominadorPlaneta(int olas, int tipos, int anterior) {
  return cuentas::sumar(cuentas::multiplicar(olas, tipos), -static_cast<int64_t>(anterior));
}

namespace {

// Destroyed over the total as a percentage with the given decimals; a total of 0 shows 0.
Ranking ranking(int64_t destruidos, int64_t total, int decimales) {
  Ranking r;
  r.numerador = destruidos;
  r.denominador = total;
  // Leaves before the division; porcentaje keeps its 0 while numerador still holds the count.
  if (total == 0) {
    r.valor = engine::formatFixed(0.0f, decimales);
    return r;
  }
  r.porcentaje = static_cast<float>(destruidos) / static_cast<float>(total) * 100.0f;
  r.valor = engine::formatFixed(r.porcentaje, decimales);
  return r;
}

}  // namespace

Ranking rankingPlaneta(int64_t destruidos, int64_t d) { return ranking(destruidos, d, 1); }

Ranking rankingAsteroides(int destruidos, int total) { return ranking(destruidos, total, 2); }

std::string textoRanking(const std::string& titulo, const Ranking& r) {
  return titulo + r.valor + "%  " + std::to_string(r.numerador) + "/" + std::to_string(r.denominador);
}

int bonosPorRanking(float p) {
  if (!(p >= 15.0f)) return 0;  // also NaN
  if (p < 50.0f) return 1;
  if (p < 99.0f) return 2;
  return 3;
}

int topeCantidadBonus(int suerte) {
  // The bound is exclusive: luck 5 gives 5 / 2 + 1 = 3, so amounts of 1 or 2. Negative luck is
  // raised to 1, the empty range.
  int64_t hi = static_cast<int64_t>(suerte) / 2 + 1;
  return static_cast<int>(std::clamp<int64_t>(hi, 1, 1 << 30));
}

std::vector<Bonus> sortearBonus(int n, int suerte, int cuenta, const std::function<int(int, int)>& sortear) {
  std::vector<Bonus> out;
  cuenta = std::max(0, cuenta);
  // With n no larger than cuenta, a free index remains for every draw; without this the fallback
  // search could run off the end of usado.
  n = std::clamp(n, 0, cuenta);
  const int hi = topeCantidadBonus(suerte);
  std::vector<bool> usado(static_cast<size_t>(cuenta), false);
  for (int i = 0; i < n; ++i) {
    int k = sortear(0, cuenta);
    // Draws again until the index is new; a source stuck on used indices falls
    // back to the first free one, so the draw always ends.
    for (int intento = 0; (k < 0 || k >= cuenta || usado[static_cast<size_t>(k)]) && intento < 1000; ++intento)
      k = sortear(0, cuenta);
    if (k < 0 || k >= cuenta || usado[static_cast<size_t>(k)])
      k = static_cast<int>(std::find(usado.begin(), usado.end(), false) - usado.begin());
    usado[static_cast<size_t>(k)] = true;
    // The draw is skipped when [1, hi) is empty, and the clamp below pulls an out-of-range draw
    // back to 1..hi - 1.
    int cantidad = hi > 1 ? sortear(1, hi) : 1;
    out.push_back({k, std::clamp(cantidad, 1, std::max(1, hi - 1))});
  }
  return out;
}

std::string lineaBonus(const std::string& nombre, int64_t cantidad) {
  return "- " + nombre + " x" + std::to_string(cantidad) + "\n\r";
}

std::string inicioListaBonus(int n) { return n == 0 ? "---\n\r" : ""; }

int bonoEnergia(int maxEnergia) { return std::max(0, static_cast<int>(static_cast<double>(maxEnergia) * 0.1)); }

int energiaConBono(int energia, int e, int maxEnergia) {
  int64_t nueva = static_cast<int64_t>(energia) + e;
  // Reaching the maximum exactly also counts as no room: with a maximum of 100 and a bonus of 10,
  // 85 becomes 95 but 90 stays 90.
  return nueva < maxEnergia ? static_cast<int>(nueva) : energia;
}

int recargaCarga(int nivels, int capacidad, int64_t enUso) {
  // Level 3 asks for 15; with capacity 100 and 90 in use only 10 are free, so 10 are added. A
  // negative level asks for 0.
  int64_t k = std::max<int64_t>(0, cuentas::multiplicar(nivels, 5));
  int64_t libre = cuentas::sumar(capacidad, -enUso);
  if (libre >= k) return cuentas::aInt(k);
  if (libre > 0) return cuentas::aInt(libre);
  return 0;
}

}  // namespace tablero
