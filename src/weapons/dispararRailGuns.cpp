/*
 * Spawns a shot whenever game time has passed disparazo, then sets the next mark.
 */
#include "weapons/dispararRailGuns.hpp"

#include "engine/registry.hpp"
#include "engine/world.hpp"

void dispararRailGuns::fixedUpdate() {
  double ahora = engine::Time::time();
  if (!(ahora > static_cast<double>(disparazo))) return;
  // Counted from now, not from the old mark, so a late step delays later shots instead of causing
  // a burst.
  disparazo = static_cast<float>(ahora + tiempoDisparo);
  engine::instantiate(engine::Template{"disparosRailsGuns"}, transform().position(),
                      engine::eulerToQuat(glm::vec3(90.0f, 90.0f, 0.0f)));
}

ENGINE_TYPE(dispararRailGuns) {
  t.base<engine::Behaviour>();
  t.field("tiempoDisparo", &dispararRailGuns::tiempoDisparo);
  t.field("disparazo", &dispararRailGuns::disparazo);
}
