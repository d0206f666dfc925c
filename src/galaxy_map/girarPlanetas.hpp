#pragma once
// Map planets: the texture slides 0.0005 left every `desplazmiento` s.
#include "engine/engine.hpp"

class girarPlanetas : public engine::Behaviour {
 public:
  float desplazmiento = 0.01f;
  float deltaTimeGiro = 0.0f;  // next tick
  void update() override;
};
