#pragma once
// The command base model: `constanteVelocidad` degrees on each flagged axis
// every 0.05 s, starting from its local angles.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class girarBaseComando : public engine::Behaviour {
 public:
  float constanteVelocidad = 0.5f;
  bool rotarDireccionX = false;
  bool rotarDireccionY = false;
  bool rotarDireccionZ = false;
  float deltaTimeGiro = 0.0f;  // next tick
  glm::vec3 angulos{0.0f};

  void awake() override { angulos = gameObject().transform().localEulerAngles(); }
  void update() override;
};
