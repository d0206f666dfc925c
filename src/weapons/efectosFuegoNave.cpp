/*
 * Registers two behaviours that add nothing to their base.
 */
#include "weapons/efectosFuegoNave.hpp"

#include "engine/registry.hpp"

ENGINE_TYPE(fuegoAlDisparo) { t.base<engine::Behaviour>(); }

ENGINE_TYPE(destirarFuego) { t.base<engine::Behaviour>(); }
