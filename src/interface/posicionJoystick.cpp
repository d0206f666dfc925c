/*
 * Places the joystick's rest position and background from the point where a handle is dragged.
 * start() looks up by name only the objects not already set.
 */
#include "interface/posicionJoystick.hpp"

#include <cmath>

#include "core/escena.hpp"
#include "interface/Joystick.hpp"

void posicionJoystick::start() {
  if (!MobileJoystick) MobileJoystick = escena::buscar("MobileJoystick");
  if (!fondoStick) fondoStick = escena::buscar("fondoStick");
}

void posicionJoystick::onDrag(engine::ui::PointerEvent& e) { mover(e.position); }

void posicionJoystick::mover(glm::vec2 puntero) {
  // A NaN or infinite coordinate would otherwise spread to the handle, the stick and the
  // background.
  if (!std::isfinite(puntero.x) || !std::isfinite(puntero.y)) return;
  const glm::vec3 h{puntero.x, puntero.y, 0.0f};
  transform().setPosition(h);
  if (MobileJoystick)
    if (auto* j = MobileJoystick->getComponent<Joystick>()) j->M_StartPos(h + kDesfase);
  if (fondoStick) fondoStick->transform().setPosition(h + kDesfase);
}

void posicionJoystick::cargarPosicion(const glm::vec3& v) {
  if (!MobileJoystick) return;
  if (auto* j = MobileJoystick->getComponent<Joystick>()) {
    // A layout point of (1000, 100) gives a rest position of (70, 170); the z of the point is
    // dropped.
    const glm::vec3 p{v.x - 930.0f, v.y + 70.0f, 0.0f};
    j->M_StartPos(p);
    j->soporteJoystickPosition = p;
  }
}

ENGINE_TYPE(posicionJoystick) {}
