/*
 * Swaps the trunk for the roller launcher through the ship, which is looked up on first use and
 * kept.
 */
#include "weapons/desactivarConstriccion.hpp"

#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"

void desactivarConstriccion::desactivarSpecialConstriccion() {
  if (!objNave) objNave = class_nave::deEscena();
  // Comes before the ship check, so this reference goes off even when no ship is found.
  if (engine::GameObject* s = specialConstriccion.get()) s->setActive(false);
  if (!objNave) return;
  if (engine::GameObject* s = objNave->SpecialConstriccion()) s->setActive(false);
  if (engine::GameObject* l = objNave->LanzarRodillosConstricion()) l->setActive(true);
}

ENGINE_TYPE(desactivarConstriccion) {
  t.base<engine::Behaviour>();
  t.field("specialConstriccion", &desactivarConstriccion::specialConstriccion);
  t.op("desactivarSpecialConstriccion", &desactivarConstriccion::desactivarSpecialConstriccion);
}
