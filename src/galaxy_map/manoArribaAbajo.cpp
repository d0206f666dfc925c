/*
 * Bobs the hand vertically around a stored base. The counter and direction go through
 * decor::pasoMano each tick and must both be stored back, or the hand would lose its place in the
 * cycle.
 */
#include "galaxy_map/manoArribaAbajo.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"
#include "galaxy_map/decor_rules.hpp"

void manoArribaAbajo::posicionar() { posicionBase = gameObject().transform().position(); }

void manoArribaAbajo::fixedUpdate() {
  if (!pasaTick(deltatiempo, engine::Time::time(), 0.01)) return;
  const auto m = decor::pasoMano({contador, direccion}, deltaPasos, topeArriba);
  contador = m.contador;
  direccion = m.direccion;
  // Set from the base each time rather than added to the current position, so rounding does not
  // build up.
  gameObject().transform().setPosition(posicionBase + glm::vec3(0.0f, contador, 0.0f));
}

ENGINE_TYPE(manoArribaAbajo) {
  t.field("contador", &manoArribaAbajo::contador);
  t.field("deltaPasos", &manoArribaAbajo::deltaPasos);
  t.field("topeArriba", &manoArribaAbajo::topeArriba);
  t.field("direccion", &manoArribaAbajo::direccion);
  t.op("posicionar", &manoArribaAbajo::posicionar);
}
