/*
 * Flies one Difusion shot and reports its end. The direction and the ship have to be set before
 * start(), which fixes the velocity from them once; later changes do not alter the flight. Leaving
 * the bounds and a contact that ends the shot both go through validarDisparoJugador(), which runs
 * the callback and destroys the object.
 */
#include "weapons/moverDisparoDifusion.hpp"

#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "weapons/mover_disparo.hpp"
#include "weapons/tabla_objetivos.hpp"

void moverDisparoDifusion::awake() {
  rb = gameObject().getComponent<engine::Rigidbody>();
  fxDisparo = gameObject().getComponent<engine::AudioSource>();
}

void moverDisparoDifusion::iniciarDisparador(std::function<void()> alTerminarDisparo, bool direccionArriba) {
  alTerminar = std::move(alTerminarDisparo);
  arriba = direccionArriba;
}

void moverDisparoDifusion::start() {
  float extra = obj_Nave ? static_cast<float>(obj_Nave->velocidadDisparos) : 0.0f;
  glm::vec3 dir = arriba ? transform().up() : -transform().up();
  // With velocidad 30 and a ship bonus of 5 the shot flies at 35, along up or against it.
  velocidadCuerpo = dir * (velocidad + extra);
  if (rb) rb->velocity = velocidadCuerpo;
}

void moverDisparoDifusion::fixedUpdate() {
  if (terminado_) return;
  if (mover_disparo::fueraDeLimite(transform().position(), obj_limite)) {
    validarDisparoJugador();
    return;
  }
  // Without a rigid body the shot is moved here by hand: at 30 units per second and a 0.02 s step
  // it advances 0.6.
  if (!rb)
    transform().setPosition(transform().position() +
                            velocidadCuerpo * static_cast<float>(engine::Time::fixedDeltaTime()));
}

void moverDisparoDifusion::alTocar(engine::GameObject& otro) {
  if (terminado_) return;  // a second contact in the same step hits nothing
  auto r = golpearObjetivo(Arma::Disparo, otro, &gameObject(), obj_Nave.get());
  if (r.tipo == ResultadoImpacto::Golpeado || r.tipo == ResultadoImpacto::TerminaSinDano) validarDisparoJugador();
}

void moverDisparoDifusion::validarDisparoJugador() {
  if (terminado_) return;
  // Set before the callback, so a call that comes back into this method from there returns at
  // once.
  terminado_ = true;
  // Calling an empty std::function would throw, so a shot without a callback skips it.
  if (alTerminar) alTerminar();
  engine::destroy(&gameObject());
}

void moverDisparoDifusion::sonar() {
  if (fxDisparo) fxDisparo->play();
}

ENGINE_TYPE(moverDisparoDifusion) {
  t.base<engine::Behaviour>();
  t.field("velocidad", &moverDisparoDifusion::velocidad);
  t.field("obj_limite", &moverDisparoDifusion::obj_limite);
  t.field("arriba", &moverDisparoDifusion::arriba);
  t.field("obj_Nave", &moverDisparoDifusion::obj_Nave, engine::NotStored);
}
