#pragma once
// A roller of Constriction: flies to the background object tagged
// "planetaConstriccion" and shrinks by 0.01 on each axis every 0.02 s until its
// x scale is below 0.
#include "weapons/atacarPlaneta.hpp"

class atacarPlanetaConstriccion : public atacarPlaneta {
 public:
  atacarPlanetaConstriccion() { tagObjetivo = "planetaConstriccion"; }
  void start() override;
  void fixedUpdate() override;

  static constexpr float kPaso = 0.02f;
  static constexpr float kEncoger = 0.01f;

  glm::vec3 encoger{1.0f};
  float encogerTime = 0.0f;
};
