/*
 * Moves a blade that works as a special trigger. The constructor picks the Enigma rules, start()
 * runs the base start and then sets the velocity, and colisiones() decides what a contact does.
 * There is no finished flag: the pending-destroy test is what stops further steps and contacts.
 */
#include "weapons/moverHojillaSpecialEnigma.hpp"

#include "engine/physics/rigidbody.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "weapons/espEnigma.hpp"
#include "weapons/mover_disparo.hpp"

moverHojillaSpecialEnigma::moverHojillaSpecialEnigma() {
  reglas = reglasEnigma();
  totalQuitarSpecial = 2;
  especialHechoDe = 2;
}

void moverHojillaSpecialEnigma::start() {
  disparadorEspecial::start();
  if (auto* rb = gameObject().getComponent<engine::Rigidbody>()) rb->velocity = glm::vec3(0.0f, 0.0f, kVelocidad);
}

void moverHojillaSpecialEnigma::fixedUpdate() {
  if (gameObject().destroyPending()) return;
  if (!gameObject().getComponent<engine::Rigidbody>())
    transform().setPosition(transform().position() +
                            glm::vec3(0.0f, 0.0f, kVelocidad * static_cast<float>(engine::Time::fixedDeltaTime())));
  // Shares the normal shot's bounds test, including its widened rear edge.
  if (mover_disparo::fueraDeLimite(transform().position(), obj_limite)) validarDisparoJugador();
}

ContactoEspecial moverHojillaSpecialEnigma::alTocar(engine::GameObject& otro) {
  // Enter, stay and exit contacts all arrive here, so one object can come several times; a spent
  // blade answers Cerrado without running the trigger.
  if (gameObject().destroyPending()) return ContactoEspecial::Cerrado;
  ContactoEspecial r = colisiones(otro);
  if (r == ContactoEspecial::Manejado) validarDisparoJugador();
  return r;
}

void moverHojillaSpecialEnigma::validarDisparoJugador() { engine::destroy(&gameObject()); }

ENGINE_TYPE(moverHojillaSpecialEnigma) {
  t.base<disparadorEspecial>();
  t.field("obj_limite", &moverHojillaSpecialEnigma::obj_limite);
}
