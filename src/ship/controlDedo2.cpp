/*
 * Steers the ship by finger along one of two paths chosen by euros500: when off, fixedUpdate polls
 * the touch; when on, pointer events drive agarrar and seguir. Both project the screen point onto
 * the play plane, store the finger's offset from the ship at the grab and subtract it on later
 * moves, so the ship does not jump under the finger. The moves end in colocar, which applies the
 * limits, and both paths stop while quieta holds.
 */
#include "ship/controlDedo2.hpp"

#include <algorithm>

#include "core/siguienteTick.hpp"
#include "engine/physics/rigidbody.hpp"
#include "ship/class_nave.hpp"

void controlDedo2::start() {
  medirPanel();
  if (!objNave) objNave = gameObject().getComponentInParent<class_nave>();
}

bool controlDedo2::quieta() const {
  const class_nave* n = objNave.get();
  // Without a class_nave the ship is not held still, so steering goes on.
  return n && (n->moverSolo || n->GameOver());
}

glm::vec3 controlDedo2::cuerpo() const { return transform().position(); }

void controlDedo2::colocar(glm::vec3 p) {
  // Kept inside the clamp rectangle, on the play plane.
  p.x = std::clamp(p.x, std::min(Limite.xMin, Limite.xMax), std::max(Limite.xMin, Limite.xMax));
  p.z = std::clamp(p.z, std::min(Limite.zMin, Limite.zMax), std::max(Limite.zMin, Limite.zMax));
  p.y = 0.0f;
  transform().setPosition(p);
}

void controlDedo2::fixedUpdate() {
  if (euros500 || quieta()) return;
  if (!pasaTick(deltatiempo, engine::Time::time(), 0.01)) return;
  pasoToques();
}

void controlDedo2::pasoToques() {
  if (engine::Input::touchCount() > 0) {
    engine::logInfo("touch.position: ", touch.position.x, ", ", touch.position.y);
    touch = engine::Input::getTouch(0);
    const auto p = dedo::puntoEnPlano(touch.position);
    if (p) {
      touchPos = *p;
      if (touch.phase == engine::TouchPhase::Began) {
        vectorNuevaPosicionDelta = {touchPos.x - cuerpo().x, touchPos.z - cuerpo().z};
      } else if (touch.phase == engine::TouchPhase::Moved) {
        // The offset's y holds a z distance. Ship at x 2 grabbed at 5 stores 3; finger at 6 puts
        // it at 3.
        colocar({touchPos.x - vectorNuevaPosicionDelta.x, 0.0f, touchPos.z - vectorNuevaPosicionDelta.y});
      }
    }
    if (touch.phase == engine::TouchPhase::Ended)
      if (auto* rb = gameObject().getComponent<engine::Rigidbody>()) rb->velocity = glm::vec3(0.0f);
  }
  // Runs without a touch too, returning a displaced ship to the rectangle.
  colocar(cuerpo());
}

void controlDedo2::onPointerDown(engine::ui::PointerEvent& e) { agarrar(e.position); }
void controlDedo2::onBeginDrag(engine::ui::PointerEvent& e) { agarrar(e.position); }
void controlDedo2::onDrag(engine::ui::PointerEvent& e) { seguir(e.position); }
void controlDedo2::onEndDrag(engine::ui::PointerEvent&) { terminar(); }

void controlDedo2::agarrar(glm::vec2 pantalla) {
  if (!euros500 || quieta()) return;
  toqueXY = pantalla;
  const auto p = dedo::puntoEnPlano(pantalla);
  if (!p) return;
  vectorPresionInicial = {p->x - cuerpo().x, p->z - cuerpo().z};
}

void controlDedo2::seguir(glm::vec2 pantalla) {
  if (!euros500 || quieta()) return;
  const auto p = dedo::puntoEnPlano(pantalla);
  if (!p) return;
  colocar({p->x - vectorPresionInicial.x, 0.0f, p->z - vectorPresionInicial.y});
}

void controlDedo2::terminar() {
  if (!euros500 || quieta()) return;
  alternador = 1;
  direccionX = direccionZ = 0;
  engine::logInfo("termina de arrastrar");
}

ENGINE_TYPE(controlDedo2) {
  t.field("euros500", &controlDedo2::euros500);
  t.field("Limite", &controlDedo2::Limite);
}
