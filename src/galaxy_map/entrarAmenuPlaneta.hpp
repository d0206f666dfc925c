#pragma once
// The first-time entry: keeps one empty "Intro" object across scene loads,
// and its button loads "menuPrincipal".
#include "engine/engine.hpp"

class entrarAmenuPlaneta : public engine::Behaviour {
 public:
  void awake() override;
  void empezarPrimeraVez();
  void dummies() {}
};
