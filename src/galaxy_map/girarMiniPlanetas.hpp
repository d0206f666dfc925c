#pragma once
// Small planets: the texture slides 0.005 left every 0.05 s.
#include "engine/engine.hpp"

class girarMiniPlanetas : public engine::Behaviour {
 public:
  float deltaTimeGiro = 0.0f;  // next tick
  void update() override;
};
