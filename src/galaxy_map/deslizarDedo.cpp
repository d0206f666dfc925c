/*
 * Moves the ship model with held buttons and turns the view with a finger drag, both from
 * fixedUpdate. A step with any of the five buttons held handles the buttons and returns, so
 * touches count only while none is held. Slide position, rotation and selected camera are kept in
 * the object's own fields and written out to the transforms, not read back from them after start.
 */
#include "galaxy_map/deslizarDedo.hpp"

#include <algorithm>

void deslizarDedo::start() {
  // Seeds the running angles from the camera, so the first drag continues from the scene's view;
  // without a camera they start from origRot's default of zero.
  if (engine::Camera* c = cam.get()) origRot = c->transform().eulerAngles();
  rotX = origRot.x;
  rotY = origRot.y;
}

void deslizarDedo::mostrarCamara() {
  if (engine::Camera* t = camTop.get()) t->enabled = camaraSeleccionada == 2;
  if (engine::Camera* c = cam.get()) c->enabled = camaraSeleccionada != 2;
}

void deslizarDedo::fixedUpdate() {
  using engine::Input;
  const float dt = engine::Time::deltaTimef();
  const bool boton = Input::getButton("SeleccionarCamara") || Input::getButton("derecha") ||
                     Input::getButton("izquierda") || Input::getButton("arriba") || Input::getButton("abajo");
  if (boton) {
    // The limit is tested before the step is added, so the running value can pass it by up to one
    // step; the clamp below keeps the placed position inside.
    if (Input::getButton("derecha") && derecha_izquierda < Limite.xMax) derecha_izquierda += VelPos * dt;
    if (Input::getButton("izquierda") && derecha_izquierda > Limite.xMin) derecha_izquierda -= VelPos * dt;
    if (Input::getButton("arriba") && adelante_atras < Limite.zMax) adelante_atras += VelPos * dt;
    if (Input::getButton("abajo") && adelante_atras > Limite.zMin) adelante_atras -= VelPos * dt;
    const float ahora = engine::Time::timef();
    // A held button switches again only after 0.5 s, so one press spanning several fixed steps
    // does not flicker between the cameras.
    if (Input::getButton("SeleccionarCamara") && ahora >= nextCamaraPress) {
      nextCamaraPress = ahora + 0.5f;
      camaraSeleccionada = camaraSeleccionada == 1 ? 2 : 1;
      mostrarCamara();
    }
    // std::clamp needs its low bound not above its high one, so each pair is sorted first in case
    // the box was entered reversed.
    const glm::vec3 p{std::clamp(derecha_izquierda, std::min(Limite.xMin, Limite.xMax), std::max(Limite.xMin, Limite.xMax)),
                      0.0f,
                      std::clamp(adelante_atras, std::min(Limite.zMin, Limite.zMax), std::max(Limite.zMin, Limite.zMax))};
    if (engine::Rigidbody* b = rb.get()) b->transform().setPosition(p);
    if (engine::GameObject* n = naveEspacio.get()) n->transform().setPosition(p);
    return;
  }
  for (const engine::Touch& t : Input::touches()) {
    if (t.phase == engine::TouchPhase::Began) {
      initTouch = t;
      hayToqueInicial = true;
    } else if (t.phase == engine::TouchPhase::Moved && hayToqueInicial) {
      // initTouch stays at the point where the finger went down, so the whole distance is added on
      // each Moved step. With the default speed and dir, 100 pixels to the right at a dt of 0.02
      // add -100 * 0.02 * 0.5 * -1 = 1 degree to rotY.
      rotX -= (initTouch.position.y - t.position.y) * dt * VelRotat * dir;
      rotY += (initTouch.position.x - t.position.x) * dt * VelRotat * dir;
      const glm::vec3 e{rotX, rotY, 0.0f};
      if (engine::Camera* c = cam.get()) c->transform().setEulerAngles(e);
      if (engine::GameObject* n = naveEspacio.get()) n->transform().setEulerAngles(e);
    } else if (t.phase == engine::TouchPhase::Ended) {
      hayToqueInicial = false;
    }
  }
}

ENGINE_TYPE(deslizarDedo) {
  t.field("cam", &deslizarDedo::cam, engine::NotStored);
  t.field("camTop", &deslizarDedo::camTop, engine::NotStored);
  t.field("camaraSeleccionada", &deslizarDedo::camaraSeleccionada);
  t.field("VelRotat", &deslizarDedo::VelRotat);
  t.field("dir", &deslizarDedo::dir);
  t.field("VelPos", &deslizarDedo::VelPos);
  t.field("rb", &deslizarDedo::rb, engine::NotStored);
  t.field("naveEspacio", &deslizarDedo::naveEspacio, engine::NotStored);
  t.field("Limite", &deslizarDedo::Limite);
}
