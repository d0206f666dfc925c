/*
 * Registers the state hook, which adds nothing to its base.
 */
#include "enemies/eliminarExplosion.hpp"

#include "engine/registry.hpp"

ENGINE_TYPE(eliminarExplosion) { t.base<engine::StateBehaviour>(); }
