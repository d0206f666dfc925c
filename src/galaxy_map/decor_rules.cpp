/*
 * Calculates ellipse points, orbit progress and the hand's counter from plain values, holding no
 * state between calls.
 */
#include "galaxy_map/decor_rules.hpp"

#include <cmath>

glm::vec2 Ellipse::Evaluate(float t) const {
  const float a = 6.2831855f * t;
  return {std::sin(a) * xAxis + posxActual, std::cos(a) * yAxis + posyActual};
}

namespace decor {

std::vector<glm::vec3> puntosElipse(int segmentos, float xAxis, float yAxis) {
  std::vector<glm::vec3> p;
  if (segmentos < 1) return p;
  p.reserve(static_cast<size_t>(segmentos) + 1);
  for (int i = 0; i < segmentos; ++i) {
    const float angulo = static_cast<float>(i) / static_cast<float>(segmentos) * 360.0f * 0.017453292f;
    p.emplace_back(std::sin(angulo) * xAxis, std::cos(angulo) * yAxis, 0.0f);
  }
  // Copying the first point closes the outline exactly, without rounding at 360 degrees.
  p.push_back(p.front());
  return p;
}

float velocidadOrbita(float periodo) {
  // The negated test catches NaN too.
  if (!(periodo >= 0.1f)) periodo = 0.1f;
  return 1.0f / periodo;
}

float avanzarOrbita(float progreso, float dt, float velocidad) {
  float p = std::fmod(progreso + dt * velocidad, 1.0f);
  if (!std::isfinite(p)) return 0.0f;
  if (p < 0.0f) p += 1.0f;
  // A tiny negative remainder plus 1 can round to exactly 1, which lies outside the range.
  return p >= 1.0f ? 0.0f : p;
}

Mano pasoMano(Mano m, float paso, float tope) {
  // With tope 10 and paso 3 the counter climbs to 12, then falls to 0.
  if (m.contador > tope) m.direccion = -1;
  else if (m.contador <= 0.0f) m.direccion = 1;
  m.contador += static_cast<float>(m.direccion) * paso;
  return m;
}

}  // namespace decor
