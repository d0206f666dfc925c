/*
 * Deactivates the animator's own object when the state holding this behaviour is left.
 */
#include "enemies/toqueRelampagoQuitar.hpp"

#include "engine/registry.hpp"

void toqueRelampagoQuitar::onStateExit(engine::Animator& a) { a.gameObject().setActive(false); }

ENGINE_TYPE(toqueRelampagoQuitar) { t.base<engine::StateBehaviour>(); }
