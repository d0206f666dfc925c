/*
 * Spins the flagged axes by adding to angles read once in awake, so unflagged axes keep their
 * starting value. At most one degree is added per frame, however long the frame was.
 */
#include "galaxy_map/girarAnillosPlanetas.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"

void girarAnillosPlanetas::update() {
  if (!pasaTick(deltaTimeGiro, engine::Time::time(), 0.01)) return;
  if (girarX) angulos.x += 1.0f;
  if (girarY) angulos.y += 1.0f;
  if (girarZ) angulos.z += 1.0f;
  gameObject().transform().setEulerAngles(angulos);
}

ENGINE_TYPE(girarAnillosPlanetas) {
  t.field("girarX", &girarAnillosPlanetas::girarX);
  t.field("girarY", &girarAnillosPlanetas::girarY);
  t.field("girarZ", &girarAnillosPlanetas::girarZ);
}
