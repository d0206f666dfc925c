#pragma once
// The development walker: the mouse turns the object about y and its camera
// about x; the arrow keys move it 0.2 units a frame in its own axes.
#include "engine/engine.hpp"

class moverPersonaje : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> cam;
  float hS = 2.0f;  // look sensitivities
  float vS = 2.0f;
  float h = 0.0f;
  float v = 0.0f;

  void update() override;
};
