#pragma once
// Canvas fit of the flight HUD (600 -> 1.3, 800 -> 1.5, 1080 -> 2.2); it also
// puts the on-screen stick "MobileJoystick" on its base "fondoStick".
#include "galaxy_map/resolucionDeRefenteciaChangerBase.hpp"

class resolucionDeRefenteciaChanger : public resolucionDeRefenteciaChangerBase {
 public:
  engine::Ref<engine::GameObject> MobileJoystick;  // found by name when unset
  engine::Ref<engine::GameObject> fondoStick;

  void awake() override;

 protected:
  ajuste_canvas::Variante variante() const override { return ajuste_canvas::Variante::Uno; }
};
