#pragma once
// The galaxy map's copy of the on-screen stick: its rest position is its own
// position times the scale factor of the map's control canvas
// "DualTouchControls_nuevos"; it has no layout and no reset.
#include "interface/Joystick.hpp"

class JoystickPlanetario : public Joystick {
 public:
  void awake() override {}
  void start() override;
  engine::Ref<engine::GameObject> DualTouchControls_nuevos;
  float scala = 1.0f;
};
