#pragma once
// The pure rules of route tracing on the planet close-up: point spacing, the
// message pieces, the entry check and the route seed values.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets.hpp"

namespace ruta {

// Where a new point stands from the previous one: accepted when
// minimo <= d <= maximo (both ends inclusive).
enum class Espaciado { Aceptado, Cerca, Lejos };
Espaciado espaciado(float d, float minimo, float maximo);

// A message with the count of points still allowed: texto + toques + restantes.
std::string conRestantes(const std::string& texto, const std::string& toques, int restantes);
// A new route point at distance d from the last one: the refusal to show (`cerca` or `lejos` with the touches
// left), or nothing when the spacing is accepted.
std::optional<std::string> rechazoEspaciado(float d, float minimo, float maximo, const std::string& cerca,
                                            const std::string& lejos, const std::string& toques, int restantes);

// The entry check: both poles are needed; the south one is named first.
enum class Entrada { Entrar, FaltaSur, FaltaNorte };
Entrada entrada(bool norte, bool sur);

// |atan2(dz, dx) x 180 / 3.1415| of the segment from a to b (degrees, 0..180).
float anguloSegmento(const glm::vec3& a, const glm::vec3& b);

// How far a segment colour goes from white toward the planet colour:
// (d - 0.5) / (2 - 0.5) kept within [0, 1].
float mezclaLongitud(float d);
engine::Color mezclaDesdeBlanco(const engine::Color& hacia, float t);

// The seed values of a route of n points: per-point angle and length (entry 0
// stays 0), their sums and the mean segment length (0 for fewer than 2 points).
struct Semillas {
  std::vector<float> angulos;
  std::vector<float> longitudes;
  float sumaAngulos = 0.0f;
  float sumaLongitudes = 0.0f;
  float longitudMedia = 0.0f;
};
Semillas semillas(const std::vector<glm::vec3>& puntos);

// The second terrain seed: 50 times the summed segment lengths.
inline float distanciaSemilla(float sumaLongitudes) { return sumaLongitudes * 50.0f; }

}  // namespace ruta
