#pragma once
// The tutorial's 2D indicator arrow: its raw image's texture scrolls along y
// (offset (−9, start z + 2 × game time)) every fixed step, at most every 0.01 s.
#include <glm/vec2.hpp>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class flechaindicadora : public engine::Behaviour {
 public:
  float deltatiempo = 0.0f;  // next tick
  glm::vec2 offset{0.0f};
  float inicioZ = 0.0f;
  engine::Ref<engine::ui::RawImage> mat;

  void start() override;
  void fixedUpdate() override;
};
