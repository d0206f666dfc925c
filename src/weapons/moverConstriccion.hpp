#pragma once
// A moving trunk piece of Constriction: every 0.05 s its local z steps by 2,
// wrapping from above 20 to -40 (40 units per second).
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class moverConstriccion : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;

  glm::vec3 moverTronco{0.0f};
  float tiempoTronco = 0.0f;
};
