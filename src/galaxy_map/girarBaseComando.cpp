/*
 * Turns the model by a configurable step on the flagged axes, from a running sum kept in angulos.
 * A negative step turns it backwards.
 */
#include "galaxy_map/girarBaseComando.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"

void girarBaseComando::update() {
  if (!pasaTick(deltaTimeGiro, engine::Time::time(), 0.05)) return;
  // The default 0.5 every 0.05 s gives at most 10 degrees a second, a full turn in 36 s.
  if (rotarDireccionX) angulos.x += constanteVelocidad;
  if (rotarDireccionY) angulos.y += constanteVelocidad;
  if (rotarDireccionZ) angulos.z += constanteVelocidad;
  gameObject().transform().setEulerAngles(angulos);
}

ENGINE_TYPE(girarBaseComando) {
  t.field("constanteVelocidad", &girarBaseComando::constanteVelocidad);
  t.field("rotarDireccionX", &girarBaseComando::rotarDireccionX);
  t.field("rotarDireccionY", &girarBaseComando::rotarDireccionY);
  t.field("rotarDireccionZ", &girarBaseComando::rotarDireccionZ);
}
