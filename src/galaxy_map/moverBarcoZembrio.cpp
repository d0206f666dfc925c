/*
 * Moves the ship in a loop of small steps and one jump back, with regresar carrying the pending
 * jump over to the next tick.
 */
#include "galaxy_map/moverBarcoZembrio.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"
#include "engine/render/renderers.hpp"

void moverBarcoZembrio::start() { inicioX = gameObject().transform().localPosition().x; }

void moverBarcoZembrio::fixedUpdate() {
  if (!pasaTick(deltatiempo, engine::Time::time(), 0.1)) return;
  engine::Transform& tr = gameObject().transform();
  glm::vec3 p = tr.localPosition();
  auto* trail = gameObject().getComponentInChildren<engine::TrailRenderer>();
  if (regresar) {
    p.x = inicioX;
    tr.setLocalPosition(p);
    regresar = false;
    return;
  }
  p.x -= 2.0f;
  tr.setLocalPosition(p);
  if (trail) trail->time = 5.0f;
  if (p.x < limiteX) {
    // The trail is cut one tick before the jump, so no streak is drawn back across the map; the
    // first normal step restores it.
    if (trail) trail->time = 0.0f;
    regresar = true;
  }
}

ENGINE_TYPE(moverBarcoZembrio) { t.field("limiteX", &moverBarcoZembrio::limiteX); }
