#pragma once
// Puts its object at its place in the status menu, at scale 1.
#include "engine/engine.hpp"

class posicionarSkillEnMenuStatus : public engine::Behaviour {
 public:
  glm::vec3 vec{1.0f, 1.0f, 1.0f};
  glm::vec3 pos{50.0f, -50.0f, 0.0f};

  void posicionarEnStats();
};
