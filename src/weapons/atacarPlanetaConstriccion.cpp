/*
 * Adds a timed shrink to the inherited flight, and both stop when volando_ is cleared.
 */
#include "weapons/atacarPlanetaConstriccion.hpp"

#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/nave_rules.hpp"

void atacarPlanetaConstriccion::start() {
  encoger = transform().localScale();
  atacarPlaneta::start();
}

void atacarPlanetaConstriccion::fixedUpdate() {
  if (!volando_) return;
  double ahora = engine::Time::time();
  // The scale is applied before it is reduced, so the first pass sets the starting size and x is
  // never set below 0.
  if (encoger.x >= 0.0f && nave_rules::puertaAbierta(ahora, encogerTime)) {
    encogerTime = static_cast<float>(ahora + kPaso);
    transform().setLocalScale(encoger);
    encoger -= glm::vec3(kEncoger);
  }
  atacarPlaneta::fixedUpdate();
}

ENGINE_TYPE(atacarPlanetaConstriccion) { t.base<atacarPlaneta>(); }
