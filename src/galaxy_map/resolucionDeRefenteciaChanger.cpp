#include "galaxy_map/resolucionDeRefenteciaChanger.hpp"

void resolucionDeRefenteciaChanger::awake() {
  ajustar(variante(), true, true);
  auto& w = gameObject().world();
  if (!MobileJoystick) MobileJoystick = w.find("MobileJoystick", true);
  if (!fondoStick) fondoStick = w.find("fondoStick", true);
  // Missing stick parts are optional: the fit stands without them.
  if (MobileJoystick && fondoStick) MobileJoystick->transform().setPosition(fondoStick->transform().position());
}

ENGINE_TYPE(resolucionDeRefenteciaChanger) {
  t.field("panelWidth", &resolucionDeRefenteciaChanger::panelWidth);
  t.field("panelHeight", &resolucionDeRefenteciaChanger::panelHeight);
  t.field("MobileJoystick", &resolucionDeRefenteciaChanger::MobileJoystick);
  t.field("fondoStick", &resolucionDeRefenteciaChanger::fondoStick);
}
