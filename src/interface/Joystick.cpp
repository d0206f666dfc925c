/*
 * Turns pointer drags into a stick position and two virtual axis values. The pure rule in
 * joystick::arrastre does the arithmetic, and the class applies its result to the transform and to
 * the input axes. m_StartPos is the shared centre: drags are measured from it and a release
 * returns to it, so it must be set before the first drag. The axes are registered on enable and
 * removed on disable, and the two flags set at registration decide which ones are written.
 */
#include "interface/Joystick.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/escena.hpp"
#include "engine/input.hpp"

namespace joystick {

namespace {
int pixelesEnRango(float d, int rango) {
  // A NaN or infinite distance has to be caught before the cast, as converting it to int is
  // undefined.
  if (!std::isfinite(d) || rango <= 0) return 0;
  const float t = std::trunc(std::clamp(d, static_cast<float>(-rango), static_cast<float>(rango)));
  return static_cast<int>(t);
}
}  // namespace

// With a range of 100, a pointer 37.8 pixels to the right gives 37 whole pixels and an axis of
// 0.37; one 150 pixels to the left is held at -100 and gives -1. An unused axis keeps the rest
// coordinate and reads 0.
Arrastre arrastre(const glm::vec3& inicio, const glm::vec2& puntero, int rango, bool usarX, bool usarY) {
  Arrastre a;
  const int dx = usarX ? pixelesEnRango(puntero.x - inicio.x, rango) : 0;
  const int dy = usarY ? pixelesEnRango(puntero.y - inicio.y, rango) : 0;
  a.posicion = inicio + glm::vec3(static_cast<float>(dx), static_cast<float>(dy), 0.0f);
  if (rango > 0) {
    a.horizontal = static_cast<float>(dx) / static_cast<float>(rango);
    a.vertical = static_cast<float>(dy) / static_cast<float>(rango);
  }
  return a;
}

std::string textoVector(const glm::vec3& v) {
  char b[96];
  std::snprintf(b, sizeof b, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return b;
}

}  // namespace joystick

void Joystick::awake() {
  soporteJoystick = escena::buscar("soporteJoystick");
  m_StartPos = resetPosicionInicial = transform().position();
  if (engine::GameObject* s = soporteJoystick.get()) {
    // The handle returns to where it was laid out.
    soporteJoystickPosition = resetPosicion = s->transform().position();
    engine::logInfo("soporteJoystickPosition: ", joystick::textoVector(soporteJoystickPosition));
  }
}

void Joystick::onEnable() { registrarEjes(); }
void Joystick::onDisable() { quitarEjes(); }

// The flags are kept because quitarEjes, arrastrar and soltar work from them; a later change of
// axesToUse has no effect until the axes are registered again.
void Joystick::registrarEjes() {
  m_UseX = axesToUse == EjesJoystick::Both || axesToUse == EjesJoystick::OnlyHorizontal;
  m_UseY = axesToUse == EjesJoystick::Both || axesToUse == EjesJoystick::OnlyVertical;
  if (m_UseX) engine::Input::registerAxis(horizontalAxisName);
  if (m_UseY) engine::Input::registerAxis(verticalAxisName);
}

void Joystick::quitarEjes() {
  // Disabling can also happen while the world is being torn down; the axes are then left as they
  // are.
  if (!escena::hayMundo()) return;
  if (m_UseX) engine::Input::unregisterAxis(horizontalAxisName);
  if (m_UseY) engine::Input::unregisterAxis(verticalAxisName);
}

void Joystick::onDrag(engine::ui::PointerEvent& e) { arrastrar(e.position); }
void Joystick::onPointerUp(engine::ui::PointerEvent&) { soltar(); }

void Joystick::arrastrar(glm::vec2 puntero) {
  const joystick::Arrastre a = joystick::arrastre(m_StartPos, puntero, MovementRange, m_UseX, m_UseY);
  transform().setPosition(a.posicion);
  if (m_UseX) engine::Input::setAxis(horizontalAxisName, a.horizontal);
  if (m_UseY) engine::Input::setAxis(verticalAxisName, a.vertical);
}

void Joystick::soltar() {
  transform().setPosition(m_StartPos);
  if (m_UseX) engine::Input::setAxis(horizontalAxisName, 0.0f);
  if (m_UseY) engine::Input::setAxis(verticalAxisName, 0.0f);
}

// Only the centre and the edit handle go back. The stick itself is not moved here; it takes the
// restored centre on the next drag or release.
void Joystick::resetearCruceta() {
  m_StartPos = resetPosicionInicial;
  if (!soporteJoystick) soporteJoystick = escena::buscar("soporteJoystick");
  if (engine::GameObject* s = soporteJoystick.get()) s->transform().setPosition(soporteJoystickPosition);
}

ENGINE_TYPE(Joystick) {
  t.field("MovementRange", &Joystick::MovementRange);
  t.field("horizontalAxisName", &Joystick::horizontalAxisName);
  t.field("verticalAxisName", &Joystick::verticalAxisName);
  t.op("resetearCruceta", &Joystick::resetearCruceta);
}
