/*
 * Hooks one animator state so that entering it finds the needle and the ship, and each update of
 * it turns the needle by the angle between them on the XZ plane. The references are taken anew on
 * every entry, and alActualizar does nothing while either is missing.
 */
#include "enemies/aguijonBoss2.hpp"

#include <cmath>

#include "core/escena.hpp"
#include "engine/animation.hpp"
#include "engine/registry.hpp"
#include "ship/class_nave.hpp"

void aguijonBoss2::start() {
  auto* anim = gameObject().getComponentInChildren<engine::Animator>();
  if (!anim) return;
  engine::StateHooks h;
  h.enter = [this](engine::Animator&) { alEntrar(); };
  h.update = [this](engine::Animator&) { alActualizar(); };
  anim->addStateHooks(estado, std::move(h), this);
}

void aguijonBoss2::alEntrar() {
  objMover = escena::buscar("aguja", escena::soloActivos);
  objnave = class_nave::deEscena();
}

void aguijonBoss2::alActualizar() {
  if (!objMover || !objnave) return;
  glm::vec3 a = objMover->transform().position();
  glm::vec3 n = objnave->transform().position();
  origenPosicionX = a.x;
  origenPosicionZ = a.z;
  posicionX = n.x;
  posicionZ = n.z;
  angle3 = std::atan2(posicionZ - origenPosicionZ, posicionX - origenPosicionX);
  // The factor turns radians into degrees before the fixed 60 is added: a ship straight along +z
  // gives 90, so the needle's local z turn is 150.
  objMover->transform().setLocalRotation(engine::eulerToQuat({0.0f, 0.0f, angle3 * 57.29578f + 60.0f}));
}

ENGINE_TYPE(aguijonBoss2) {
  t.base<engine::Behaviour>();
  t.field("estado", &aguijonBoss2::estado);
}
