/*
 * Keeps the flame by the ship while its own height stays as it is. Start puts it at the ship's x
 * and z, and each update applies the offset.
 */
#include "stages/moverFuegoTurbo.hpp"

#include "ship/class_nave.hpp"

void moverFuegoTurbo::colocar(const glm::vec3& p) {
  vecPos = p;
  // With a Rigidbody the move goes through it, so body and transform do not compete.
  if (engine::Rigidbody* b = rb.get())
    b->setPosition(p);
  else
    gameObject().transform().setPosition(p);
}

void moverFuegoTurbo::start() {
  rb = gameObject().getComponent<engine::Rigidbody>();
  if (!nave)
    if (class_nave* n = class_nave::deEscena(escena::conInactivos)) nave = &n->gameObject();
  if (!nave) return;
  const glm::vec3 n = nave->transform().position();
  colocar({n.x, gameObject().transform().position().y, n.z});
}

void moverFuegoTurbo::update() {
  if (!nave) return;
  const glm::vec3 n = nave->transform().position();
  colocar({n.x - 0.5f, gameObject().transform().position().y, n.z - 1.65f});
}

ENGINE_TYPE(moverFuegoTurbo) { t.field("nave", &moverFuegoTurbo::nave, engine::NotStored); }
