#pragma once
// The button that enters the joystick edit mode: the handle and the reset
// button show, the handle comes under this object, the stick and its
// background hide, and so do the pause panels beside the page. The HUD's giving
// the joystick canvas back ends it.
#include "engine/engine.hpp"

class activarModoEdicionControles : public engine::Behaviour {
 public:
  void start() override;
  void activaredicioncontroles();

  engine::Ref<engine::GameObject> resetPosicionCruceta;  // the object carrying the layout store
  engine::Ref<engine::GameObject> MobileJoystick;
  engine::Ref<engine::GameObject> fondoStick;
};
