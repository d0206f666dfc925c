/*
 * Fits the canvas first, then moves the stick onto its base using world positions, so the two need
 * not share a parent.
 */
#include "galaxy_map/resolucionDeRefenteciaChanger.hpp"

#include "core/escena.hpp"

void resolucionDeRefenteciaChanger::awake() {
  ajustar(variante(), true, true);
  // A reference set in the scene wins; otherwise the search includes inactive objects, since the
  // stick may start hidden.
  if (!MobileJoystick) MobileJoystick = escena::buscar("MobileJoystick", escena::conInactivos);
  if (!fondoStick) fondoStick = escena::buscar("fondoStick", escena::conInactivos);
  // Missing stick parts are optional: the fit stands without them.
  if (MobileJoystick && fondoStick) MobileJoystick->transform().setPosition(fondoStick->transform().position());
}

ENGINE_TYPE(resolucionDeRefenteciaChanger) {
  t.field("panelWidth", &resolucionDeRefenteciaChanger::panelWidth);
  t.field("panelHeight", &resolucionDeRefenteciaChanger::panelHeight);
  t.field("MobileJoystick", &resolucionDeRefenteciaChanger::MobileJoystick);
  t.field("fondoStick", &resolucionDeRefenteciaChanger::fondoStick);
}
