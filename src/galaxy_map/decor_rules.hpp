#pragma once
// Pure rules of the map decor: the ellipse path, the ellipse outline, the
// orbit progress and the tutorial hand's bobbing counter.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// A path record: an ellipse of half axes `xAxis`, `yAxis` around
// (`posxActual`, `posyActual`).
struct Ellipse {
  float xAxis = 0.0f;
  float yAxis = 0.0f;
  float posxActual = 0.0f;
  float posyActual = 0.0f;

  Ellipse() = default;
  Ellipse(float x, float y) : xAxis(x), yAxis(y) {}
  // The point at t in 0..1: (sin(2πt)·xAxis + x centre, cos(2πt)·yAxis + y centre).
  glm::vec2 Evaluate(float t) const;
};

namespace decor {

// The closed outline of `segmentos` segments (segmentos + 1 points, the last
// repeating the first); none for fewer than one segment.
std::vector<glm::vec3> puntosElipse(int segmentos, float xAxis, float yAxis);

// The orbit speed for a period (raised to at least 0.1 s; NaN counts as 0.1).
float velocidadOrbita(float periodo);
// The progress after a frame, wrapped into [0, 1).
float avanzarOrbita(float progreso, float dt, float velocidad);

// The tutorial hand: the direction turns to −1 above `tope` and to +1 at 0 or
// below, then the counter moves by `paso` in it.
struct Mano {
  float contador = 0.0f;
  int direccion = 1;
};
Mano pasoMano(Mano m, float paso, float tope);

}  // namespace decor
