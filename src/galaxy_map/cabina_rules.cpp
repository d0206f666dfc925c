/*
 * Turns pitch and stick into a unit flight direction and keeps one axis of the cabin inside its
 * box, with non-finite input replaced by zeros or by a position inside the bounds.
 */
#include "galaxy_map/cabina_rules.hpp"

#include <cmath>

#include <glm/geometric.hpp>

namespace cabina {

float senoInclinacion(float pitchGrados) {
  if (!std::isfinite(pitchGrados)) return 0.0f;
  return std::sin(pitchGrados * 3.1415f / 180.0f);
}

glm::vec3 direccionDeseada(float pitchGrados, glm::vec2 stick, const glm::vec3& forward, const glm::vec3& right,
                           const glm::vec3& up) {
  const float s = senoInclinacion(pitchGrados);
  const glm::vec3 d = forward * (1.0f - std::fabs(s)) * stick.y + right * stick.x + up * (-s);
  const float l = glm::length(d);
  // Written as a negated test so a NaN length also lands here instead of reaching the division.
  if (!(l > 1e-6f) || !std::isfinite(l)) return glm::vec3(0.0f);
  return d / l;
}

Eje ejeCaja(float posicion, float minimo, float maximo, float velocidadDeseada) {
  if (!std::isfinite(velocidadDeseada)) velocidadDeseada = 0.0f;
  if (posicion > minimo && posicion < maximo) return {posicion, velocidadDeseada, false};
  // NaN has to be caught before the bound tests: it would fail the next one and come out as minimo
  // + 1.
  if (!std::isfinite(posicion)) return {(minimo + maximo) * 0.5f, 0.0f, true};
  // In a box from 0 to 100, position 120 with speed 5 gives 99 and 0, while speed -5 is kept.
  if (posicion >= maximo) return {maximo - 1.0f, velocidadDeseada < 0.0f ? velocidadDeseada : 0.0f, true};
  return {minimo + 1.0f, velocidadDeseada > 0.0f ? velocidadDeseada : 0.0f, true};
}

}  // namespace cabina
