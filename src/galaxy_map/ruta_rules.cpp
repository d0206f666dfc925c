/*
 * Holds the checks and measurements for tracing a route: whether a new point is well spaced,
 * whether both poles allow entry, and which numbers a finished route yields. The spacing verdict
 * feeds the rejection text, and the segment helpers feed `semillas`. Nothing here keeps state.
 */
#include "galaxy_map/ruta_rules.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "galaxy_map/ajustesMapa.hpp"

namespace ruta {

Espaciado espaciado(float d, float minimo, float maximo) {
  // The negated test also catches NaN, which counts as too far. Both limits are inclusive: with 2
  // and 5, distances 2 and 5 are accepted.
  if (!(d >= minimo)) return std::isnan(d) ? Espaciado::Lejos : Espaciado::Cerca;
  if (d > maximo) return Espaciado::Lejos;
  return Espaciado::Aceptado;
}

std::string conRestantes(const std::string& texto, const std::string& toques, int restantes) {
  return texto + toques + std::to_string(restantes);
}

std::optional<std::string> rechazoEspaciado(float d, float minimo, float maximo, const std::string& cerca,
                                            const std::string& lejos, const std::string& toques, int restantes) {
  switch (espaciado(d, minimo, maximo)) {
    case Espaciado::Cerca: return conRestantes(cerca, toques, restantes);
    case Espaciado::Lejos: return conRestantes(lejos, toques, restantes);
    case Espaciado::Aceptado: break;
  }
  // An empty result means the point is accepted.
  return std::nullopt;
}

Entrada entrada(bool norte, bool sur) {
  if (norte && sur) return Entrada::Entrar;
  // With both poles missing, the south is reported first.
  if (!sur) return Entrada::FaltaSur;
  return Entrada::FaltaNorte;
}

float anguloSegmento(const glm::vec3& a, const glm::vec3& b) {
  // The route's own constant, kept so the seeds of a route stay what they were.
  constexpr float kPi = 3.1415f;
  // The absolute value drops the sign, so segments mirrored in z give the same angle; equal points
  // give 0.
  return std::fabs(std::atan2(b.z - a.z, b.x - a.x) * 180.0f / kPi);
}

float mezclaLongitud(float d) {
  float t = (d - ajustesMapa::TRAMO_CORTO) / (ajustesMapa::TRAMO_LARGO - ajustesMapa::TRAMO_CORTO);
  if (std::isnan(t)) return 0.0f;
  return std::clamp(t, 0.0f, 1.0f);
}

engine::Color mezclaDesdeBlanco(const engine::Color& hacia, float t) {
  // NaN is replaced first because `clamp` would let it through.
  t = std::clamp(std::isnan(t) ? 0.0f : t, 0.0f, 1.0f);
  const engine::Color blanco{1, 1, 1, 1};
  return blanco + (hacia - blanco) * t;
}

Semillas semillas(const std::vector<glm::vec3>& puntos) {
  Semillas s;
  const size_t n = puntos.size();
  s.angulos.assign(n, 0.0f);
  s.longitudes.assign(n, 0.0f);
  // Entry 0 stays 0, as no segment ends at the first point.
  for (size_t i = 1; i < n; ++i) {
    s.angulos[i] = anguloSegmento(puntos[i - 1], puntos[i]);
    s.longitudes[i] = glm::distance(puntos[i - 1], puntos[i]);
    s.sumaAngulos += s.angulos[i];
    s.sumaLongitudes += s.longitudes[i];
  }
  // Averages over segments, not points: lengths 3 and 5 from three points give 4.
  s.longitudMedia = n > 1 ? s.sumaLongitudes / static_cast<float>(n - 1) : 0.0f;
  return s;
}

}  // namespace ruta
