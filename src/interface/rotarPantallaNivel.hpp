#pragma once
// The stage's orientation lock: landscape (the desktop window already is) and,
// when the scene has an object "moverJoystick", that object at (90, 80, 0).
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class rotarPantallaNivel : public engine::Behaviour {
 public:
  bool rotarHorizontalmente = true;
  bool rotarVerticalmente = false;
  engine::Ref<engine::GameObject> Jy;  // the object "moverJoystick"
  glm::vec3 moverJoystick{90.0f, 80.0f, 0.0f};

  void awake() override;
};
