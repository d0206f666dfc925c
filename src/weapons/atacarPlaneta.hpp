#pragma once
// A projectile that flies at `velocid` toward the background object with the
// given tag and is destroyed once its x reaches the target's x. Without a
// target, or with one at the same or a lower x (which it would never pass), it
// is destroyed at once; a lifetime of the flight time plus a margin bounds it
// in any case. Rex's rail-gun shots and Constriction's rollers.
#include <string>

#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class atacarPlaneta : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;

  // Seconds beyond the flight time that a projectile may live.
  static constexpr float kMargen = 1.0f;

  std::string tagObjetivo;  // "planetaRailgun" or "planetaConstriccion"
  float velocid = 2.0f;
  glm::vec3 vectorFinal{0.0f};
  glm::vec3 vectorInicial{0.0f};
  glm::vec3 vectorVelocidad{0.0f};

 protected:
  bool volando_ = false;
};
