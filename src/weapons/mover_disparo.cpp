/*
 * Flies the ship's normal shot and returns its slot. awake() looks for the ship only when none was
 * assigned, and start() fixes the velocity once from the base speed and the ship's bonus. Leaving
 * the bounds and a contact that ends the shot meet in terminar(), where terminado_ keeps the slot
 * from being given back twice.
 */
#include "weapons/mover_disparo.hpp"

#include "engine/registry.hpp"
#include "ship/class_nave.hpp"
#include "weapons/tabla_objetivos.hpp"
#include "weapons/ajustesArmas.hpp"

void mover_disparo::awake() {
  rb = gameObject().getComponent<engine::Rigidbody>();
  fxDisparo = gameObject().getComponent<engine::AudioSource>();
  if (!obj_Nave) obj_Nave = class_nave::deEscena();
  sonar();
}

void mover_disparo::start() {
  int extra = obj_Nave ? obj_Nave->velocidadDisparos : 0;
  velocidadCuerpo = transform().up() * (velocidad + static_cast<float>(extra));
  if (rb) rb->velocity = velocidadCuerpo;
}

bool mover_disparo::fueraDeLimite(const glm::vec3& p, const cuadrado& l) {
  // The rear edge lies beyond zMin: with a factor of 2 and zMin at -10, a shot at z = -15 is still
  // inside. Positions exactly on an edge count as inside.
  return p.z > l.zMax || p.z < ajustesArmas::FACTOR_LIMITE_TRASERO * l.zMin || p.x < l.xMin || p.x > l.xMax;
}

void mover_disparo::fixedUpdate() {
  if (terminado_) return;
  if (fueraDeLimite(transform().position(), obj_limite)) {
    terminar();
    return;
  }
  // A rigid body carries its own velocity, so moving the shot here as well would double its speed.
  if (!rb)
    transform().setPosition(transform().position() + velocidadCuerpo * static_cast<float>(engine::Time::fixedDeltaTime()));
}

void mover_disparo::alTocar(engine::GameObject& otro) {
  if (terminado_) return;  // a second contact in the same step hits nothing
  auto r = golpearObjetivo(Arma::Disparo, otro, &gameObject(), obj_Nave.get());
  // Other results leave the shot flying with its slot still taken.
  if (r.tipo == ResultadoImpacto::Golpeado || r.tipo == ResultadoImpacto::TerminaSinDano) terminar();
}

void mover_disparo::terminar() {
  if (terminado_) return;
  terminado_ = true;
  // With no ship there is no slot to return, but the shot is still destroyed.
  if (class_nave* nave = obj_Nave.get()) nave->liberarDisparo();
  engine::destroy(&gameObject());
}

void mover_disparo::sonar() {
  if (fxDisparo) fxDisparo->play();
}

ENGINE_TYPE(mover_disparo) {
  t.base<engine::Behaviour>();
  t.field("velocidad", &mover_disparo::velocidad);
  t.field("obj_limite", &mover_disparo::obj_limite);
  t.field("obj_Nave", &mover_disparo::obj_Nave, engine::NotStored);
}
