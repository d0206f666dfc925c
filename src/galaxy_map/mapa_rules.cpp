/*
 * Holds the entry controller's calculations as functions without stored state; only pasoDeGiro
 * changes something, the caller's running sum. Odd input such as NaN scales, zero directions and
 * unknown names gets a defined result instead of an error.
 */
#include "galaxy_map/mapa_rules.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/text.hpp"
#include "core/cuentas.hpp"

namespace mapa {

FilaSemilla filaSemilla(std::string_view nombre, int v) {
  // With v = 7, mundoCrac gets seed 70 and mundoTorm 350; mundoSand and mundoQueb have fixed seeds
  // that ignore v.
  auto por = [v](int k) { return cuentas::aInt(cuentas::multiplicar(v, k)); };
  if (nombre == "mundoCrac") return {por(10), 1, 0, 10};
  if (nombre == "mundoFrostz") return {por(20), 3, 0, 20};
  if (nombre == "mundoSand") return {30, 5, 0, 30};
  if (nombre == "mundoQueb") return {80, 1, 0, 40};
  if (nombre == "mundoTorm") return {por(50), 6, 0, 50};
  if (nombre == "mundoIncand") return {por(60), 7, 9, 60};
  return {por(10), 8, 0, -1};
}

CamaraCercana camaraCercana(float s) {
  // Tested from large to small, so the order matters. A scale of 10 gives {6, 10}, while exactly 7
  // falls through to the last row.
  if (s >= 13.0f) return {7.0f, 5.0f};
  if (s >= 10.0f) return {6.0f, 10.0f};
  if (s > 7.0f) return {5.0f, 15.0f};
  return {3.0f, 16.0f};  // also a NaN scale
}

std::string textoEntrada(const std::string& informacion, float w, const CaptionsEntrada& c) {
  // A scale of 12 gives mass 36.00 and area 6.00, the square root of the mass.
  double masa = std::isfinite(w) && w > 0.0f ? 3.0 * static_cast<double>(w) : 0.0;
  return informacion + "\n" + c.area + ": " + engine::formatNumber(std::sqrt(masa), "F2") + " " + c.millones + "\n" +
         c.masa + ": " + engine::formatNumber(masa, "F2") + " " + c.millones;
}

bool pasoDeGiro(float& cuentaGiros) {
  cuentaGiros += pasoGiro;
  // 136 steps of 15 reach exactly 2040, which still goes on; the 137th makes 2055, resets the sum
  // for the next roll and returns false.
  if (cuentaGiros > finGiro) {
    cuentaGiros = 0.0f;
    return false;
  }
  return true;
}

glm::vec3 girarHacia(const glm::vec3& desde, const glm::vec3& hacia, float maxRadianes) {
  float ld = glm::length(desde), lh = glm::length(hacia);
  // Written as negated comparisons so that a NaN length is caught too. This exit returns desde at
  // its own length, while the later ones return unit vectors.
  if (!(lh > 1e-6f) || !(ld > 1e-6f) || !std::isfinite(maxRadianes)) return desde;
  glm::vec3 a = desde / ld, b = hacia / lh;
  float coseno = glm::clamp(glm::dot(a, b), -1.0f, 1.0f);
  float angulo = std::acos(coseno);
  if (angulo <= maxRadianes || angulo < 1e-6f) return b;
  // Turn about the axis a x b (any perpendicular axis when they are opposite).
  glm::vec3 eje = glm::cross(a, b);
  // Opposite directions have no cross product to turn about, so a helper axis is used: y, or x
  // when a is nearly vertical and crossing with y would give almost nothing.
  if (glm::length(eje) < 1e-6f) eje = std::fabs(a.y) < 0.9f ? glm::cross(a, glm::vec3(0, 1, 0)) : glm::cross(a, glm::vec3(1, 0, 0));
  eje = glm::normalize(eje);
  float t = std::max(0.0f, maxRadianes);
  // Rodrigues' formula turns a about the unit axis by t radians; a negative maximum was raised to
  // 0, which leaves a as it is.
  return a * std::cos(t) + glm::cross(eje, a) * std::sin(t) + eje * glm::dot(eje, a) * (1.0f - std::cos(t));
}

glm::vec3 encoger(const glm::vec3& escala, float paso) {
  if (escala.x - paso < 0.0f) return escala;
  return escala - glm::vec3(paso);
}

}  // namespace mapa
