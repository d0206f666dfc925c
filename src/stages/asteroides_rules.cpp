/*
 * Stateless arithmetic for asteroid size, resistance, kill reward, ram damage and drops; random
 * draws arrive as arguments.
 */
#include "stages/asteroides_rules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "stages/ajustesEtapas.hpp"

namespace asteroides {

// Whole division steps the second bound every ten worlds: 25 gives 2 x 0.5 = 1.0, and it passes
// 1.5 only from 40.
std::pair<float, float> rangoTamano(int mundo) { return {ajustesEtapas::ASTEROIDE_TAMANO_MIN, static_cast<float>(mundo / 10) * ajustesEtapas::ASTEROIDE_TAMANO_POR_PLANETA}; }

int resistencia(float s) {
  float r = s * ajustesEtapas::RESISTENCIA_POR_TAMANO;
  if (!std::isfinite(r)) return 3;
  // Converting a float beyond the int range is undefined, hence the clamp first.
  return static_cast<int>(std::clamp(r, -1e9f, 1e9f));
}

int premioExperiencia(int base, int mundo, int niveles) {
  if (niveles <= 0) niveles = 1;
  // Widened before adding so a large base cannot overflow; 10, 25 and 3 give (10 + 6) / 3 = 5.
  long long award = (static_cast<long long>(base) + mundo / 4) / niveles;
  if (award < 1) award = 1;
  if (award > std::numeric_limits<int>::max()) award = std::numeric_limits<int>::max();
  return static_cast<int>(award);
}

int danoEmbestida(float escalaX) {
  float d = 10.0f * escalaX;
  if (!std::isfinite(d)) return 0;
  return static_cast<int>(std::clamp(d, -1e9f, 1e9f));
}

Caida caida(int r, int umbralElemento, int umbralMoneda) {
  // Tested first, so a roll reaching both thresholds yields the element.
  if (r >= umbralElemento) return Caida::Elemento;
  if (r >= umbralMoneda) return Caida::Moneda;
  return Caida::Nada;
}

const char* elementoDeCaida(int tirada) {
  switch (tirada) {
    case 0: return "elementoIridio";
    case 1: return "elementoPlata";
    case 2: return "elementoOro";
    case 3: return "elementoAgua";
    default: return "";
  }
}

}  // namespace asteroides
