/*
 * Keeps a follower at a fixed lead over the ship and scrolls a material's texture. The follower's
 * three entry points all pass through preparar, which computes the lead once; the scroller adds to
 * its own offset behind a time gate.
 */
#include "weapons/efectosEnigma.hpp"

#include <cmath>

#include "core/escena.hpp"
#include "engine/registry.hpp"
#include "ship/class_nave.hpp"
#include "ship/nave_rules.hpp"

void seguirNaveEspEnigma::preparar() {
  if (preparado_) return;
  preparado_ = true;
  if (!centroPunto) centroPunto = escena::buscarTag("centroPunto");
  if (engine::GameObject* c = centroPunto.get()) {
    posicionZ = c->transform().localPosition();
    posicionZ.z = std::fabs(posicionZ.z);
  }
  // A centre point at local z -4 gives 4 + 3 = 7. If none is found the lead is 3, and preparado_
  // stops a later search.
  desplazamiento = glm::vec3(0.0f, 0.0f, posicionZ.z + 3.0f);
}

void seguirNaveEspEnigma::start() { preparar(); }

void seguirNaveEspEnigma::onEnable() {
  // Must precede the base call, so that the base finds the lead already set.
  preparar();
  seguirNaveEspecial::onEnable();
}

void seguirNaveEspEnigma::fixedUpdate() {
  preparar();
  seguirNaveEspecial::fixedUpdate();
}

void speEnigma::start() {
  desplazamiento = glm::vec2(0.0f);
  if (!rend) rend = gameObject().getComponent<engine::Renderer>();
}

void speEnigma::fixedUpdate() {
  const double ahora = engine::Time::time();
  if (!nave_rules::puertaAbierta(ahora, tiempoMovimiento)) return;
  tiempoMovimiento = static_cast<float>(ahora + deltaTiempo);
  desplazamiento.y += velocidadFondo;
  if (engine::Renderer* r = rend.get()) r->material().mainTextureOffset = desplazamiento;
}

ENGINE_TYPE(seguirNaveEspEnigma) {
  t.base<seguirNaveEspecial>();
  t.field("periodo", &seguirNaveEspEnigma::periodo);
}

ENGINE_TYPE(speEnigma) {
  t.base<engine::Behaviour>();
  t.field("velocidadFondo", &speEnigma::velocidadFondo);
  t.field("deltaTiempo", &speEnigma::deltaTiempo);
}
