/*
 * Flies a returned shot along its own up axis and ends it past the z limit or on a delivered hit.
 * awake caches the body and the ship before start derives the velocity from them. fixedUpdate and
 * alTocar share terminado_, so a shot that has ended neither hits again nor asks for its
 * destruction twice.
 */
#include "weapons/mover_disparoRetorno.hpp"

#include "engine/registry.hpp"
#include "ship/class_nave.hpp"
#include "weapons/tabla_objetivos.hpp"

void mover_disparoRetorno::awake() {
  rb = gameObject().getComponent<engine::Rigidbody>();
  fxDisparo = gameObject().getComponent<engine::AudioSource>();
  obj_Nave = class_nave::deEscena();
}

void mover_disparoRetorno::start() { AjustarVelocidad(); }

void mover_disparoRetorno::AjustarVelocidad() {
  // The ship's shot speed adds to the base: 20 with an extra of 5 gives 25, and without a ship it
  // stays 20. A later change of velocidad takes effect only when this method runs again.
  int extra = obj_Nave ? obj_Nave->velocidadDisparos : 0;
  velocidadCuerpo = transform().up() * (velocidad + static_cast<float>(extra));
  if (rb) rb->velocity = velocidadCuerpo;
}

void mover_disparoRetorno::fixedUpdate() {
  if (terminado_) return;
  if (transform().position().z > obj_limite.zMax) {
    terminado_ = true;
    engine::destroy(&gameObject());
    return;
  }
  // With a body, the velocity given to it moves the shot; only without one is the position stepped
  // here.
  if (!rb)
    transform().setPosition(transform().position() + velocidadCuerpo * static_cast<float>(engine::Time::fixedDeltaTime()));
}

void mover_disparoRetorno::alTocar(engine::GameObject& otro) {
  if (terminado_) return;
  auto r = golpearObjetivo(Arma::Retorno, otro, &gameObject(), obj_Nave.get());
  if (r.tipo == ResultadoImpacto::Golpeado) {
    terminado_ = true;
    engine::destroy(&gameObject());
  }
}

ENGINE_TYPE(mover_disparoRetorno) {
  t.base<engine::Behaviour>();
  t.field("velocidad", &mover_disparoRetorno::velocidad);
  t.field("obj_limite", &mover_disparoRetorno::obj_limite);
  t.field("obj_Nave", &mover_disparoRetorno::obj_Nave, engine::NotStored);
  t.op("AjustarVelocidad", &mover_disparoRetorno::AjustarVelocidad);
}
