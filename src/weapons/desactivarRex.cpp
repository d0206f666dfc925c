/*
 * Swaps two objects reached through the ship, which is looked up on first use and kept; with no
 * ship found, nothing is switched.
 */
#include "weapons/desactivarRex.hpp"

#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"

void desactivarRex::desactivarRexPlanetaRailgun() {
  if (!objNave) objNave = class_nave::deEscena();
  if (!objNave) return;
  if (engine::GameObject* a = objNave->animacionRailsGuns.get()) a->setActive(false);
  if (engine::GameObject* r = objNave->RexRailguns()) r->setActive(true);
}

ENGINE_TYPE(desactivarRex) {
  t.base<engine::Behaviour>();
  t.op("desactivarRexPlanetaRailgun", &desactivarRex::desactivarRexPlanetaRailgun);
}
