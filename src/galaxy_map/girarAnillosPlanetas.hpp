#pragma once
// Planet rings: one degree on each flagged axis every 0.01 s.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class girarAnillosPlanetas : public engine::Behaviour {
 public:
  bool girarX = false;
  bool girarY = false;
  bool girarZ = false;
  float deltaTimeGiro = 0.0f;  // next tick
  glm::vec3 angulos{0.0f};

  void awake() override { angulos = gameObject().transform().eulerAngles(); }
  void update() override;
};
