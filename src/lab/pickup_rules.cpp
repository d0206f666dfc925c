/*
 * Holds the arithmetic of the pickups: coin values, steps toward a target, element keys and wall
 * bounces. Only pasoRebote() changes its argument.
 */
#include "lab/pickup_rules.hpp"

#include <cmath>

namespace pickups {

float valorMoneda(int tipoMoneda, float escalaX) {
  switch (tipoMoneda) {
    case 0:
      // Not-a-number, infinite and huge scales pay nothing; otherwise 2.9 pays 2.
      if (!std::isfinite(escalaX) || std::fabs(escalaX) > 1e9f) return 0.0f;
      return std::trunc(escalaX);
    case 1: return 50;
    case 2: return 100;
    case 3: return 150;
    case 4: return 200;
    case 5: return 250;
    case 6: return 300;
    default: return 0;
  }
}

float pasoHacia(float actual, float objetivo, float delta) {
  if (objetivo < actual) return actual - delta;
  if (objetivo > actual) return actual + delta;
  return actual;
}

std::string claveElemento(std::string_view nombre) {
  size_t blank = nombre.find(' ');
  // Without a blank the whole text is taken.
  std::string_view first = nombre.substr(0, blank);
  return first.empty() ? std::string(nombre) : std::string(first);
}

// The axes are tested separately, so a corner contact spends two bounces in one step.
void pasoRebote(Rebote& r, const Limites& l) {
  if (r.x > l.xMax) {
    r.izquierda = -1;
    r.totalRebotesMineral -= 1;
  } else if (r.x <= l.xMin - 4) {
    r.izquierda = 1;
    r.totalRebotesMineral -= 1;
  }
  if (r.z > l.zMax) {
    r.arriba = -1;
    r.totalRebotesMineral -= 1;
  } else if (r.z <= l.zMin - 4) {
    r.arriba = 1;
    r.totalRebotesMineral -= 1;
  }
  r.x += 0.1f * static_cast<float>(r.izquierda);
  r.z += 0.1f * static_cast<float>(r.arriba);
}

}  // namespace pickups
