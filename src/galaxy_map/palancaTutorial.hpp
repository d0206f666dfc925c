#pragma once
// The tutorial map's on-screen flight stick: the handle follows a drag within
// `radio` of its base and feeds the cabin's flight axes while dragged; without
// a drag it shows the keyboard's flight axes.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class palancaTutorial : public engine::Behaviour {
 public:
  float radio = 60.0f;  // canvas units
  bool arrastrando = false;
  glm::vec2 arrastre{0.0f};  // the drag offset, within the radius

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  glm::vec3 base_{0.0f};
};
