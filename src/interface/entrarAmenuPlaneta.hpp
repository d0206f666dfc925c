#pragma once
// The intro scene's controller: marks the run as past the intro (an object
// "Intro" kept across scene loads) and goes to the title screen on a tap.
#include "engine/engine.hpp"

class entrarAmenuPlaneta : public engine::Behaviour {
 public:
  void awake() override;
  void empezarPrimeraVez();
  void dummies() {}
};
