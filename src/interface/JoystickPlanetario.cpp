#include "interface/JoystickPlanetario.hpp"

#include "core/escena.hpp"
#include "engine/ui/canvas.hpp"

void JoystickPlanetario::start() {
  if (!DualTouchControls_nuevos) DualTouchControls_nuevos = escena::buscar("DualTouchControls_nuevos");
  scala = 1.0f;
  if (engine::GameObject* c = DualTouchControls_nuevos.get())
    if (auto* s = c->getComponent<engine::ui::CanvasScaler>()) scala = s->scaleFactor();
  // The rest point in screen pixels: its canvas position times the canvas
  // scale factor, which is what a canvas object's world position already is.
  m_StartPos = transform().position();
}

ENGINE_TYPE(JoystickPlanetario) {
  t.base<Joystick>();
  t.field("MovementRange", &JoystickPlanetario::MovementRange);
  t.field("horizontalAxisName", &JoystickPlanetario::horizontalAxisName);
  t.field("verticalAxisName", &JoystickPlanetario::verticalAxisName);
}
