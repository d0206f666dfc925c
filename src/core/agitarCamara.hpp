#pragma once
// Camera shake, shared by the ship's death and the shaking specials: one step
// puts the camera at x -6.5 (even count) or -8.5 (odd count), keeping y and z of
// the shaken position; at a physics step whose game time is a whole multiple of
// 0.5 s (tested on the engine's integer ticks) it goes back to the saved position.
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

struct AgitarCamara {
  int conteo = 0;
  glm::vec3 vectorCamara{0.0f};
  glm::vec3 vectorCamaraAntes{0.0f};

  static constexpr float kXPar = -6.5f;
  static constexpr float kXImpar = -8.5f;
  static constexpr float kXVuelta = -7.38f;

  // Saves the camera's position as both the shaken and the saved position.
  void guardar(const glm::vec3& posicionCamara) { vectorCamara = vectorCamaraAntes = posicionCamara; }
  // One step; `enMedioSegundo` is the half-second test of this step. The camera
  // may be null (only the counters move). True when the camera went back.
  bool paso(engine::Transform* camara, bool enMedioSegundo);
  // One step with the engine clock's half-second test.
  bool paso(engine::Transform* camara);
};
