/*
 * Ends an effect from its animator, without any timer.
 */
#include "enemies/eliminarFuego.hpp"

#include "engine/registry.hpp"

void eliminarFuego::onStateExit(engine::Animator& a) { engine::destroy(&a.gameObject()); }

ENGINE_TYPE(eliminarFuego) { t.base<engine::StateBehaviour>(); }
