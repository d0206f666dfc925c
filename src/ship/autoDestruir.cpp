/*
 * start() turns the lifetime into a deadline on the game clock, and update() destroys the owner
 * once that has passed.
 */
#include "ship/autoDestruir.hpp"

#include "engine/registry.hpp"
#include "engine/world.hpp"

void autoDestruir::start() { tiempoFinal = engine::Time::time() + totalDuracion; }

void autoDestruir::update() {
  // The pending check keeps a later update from asking for the same destruction again.
  if (engine::Time::time() > tiempoFinal && !gameObject().destroyPending()) engine::destroy(&gameObject());
}

ENGINE_TYPE(autoDestruir) {
  t.base<engine::Behaviour>();
  t.field("totalDuracion", &autoDestruir::totalDuracion);
}
