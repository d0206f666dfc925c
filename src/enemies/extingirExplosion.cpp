/*
 * Registers the delayed removal under the name by which a clip's event calls it.
 */
#include "enemies/extingirExplosion.hpp"

#include "engine/registry.hpp"

void extingirExplosion::extingirExplosionTiempo() { engine::destroy(&gameObject(), 0.1); }

ENGINE_TYPE(extingirExplosion) {
  t.base<engine::Behaviour>();
  t.op("extingirExplosionTiempo", &extingirExplosion::extingirExplosionTiempo);
}
