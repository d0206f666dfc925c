/*
 * Logs contacts through the engine's trigger callback and keeps no state.
 */
#include "ship/testColision.hpp"

#include "engine/log.hpp"
#include "engine/physics/collider.hpp"

void testColision::onTriggerEnter(engine::Collider& otro) {
  engine::logInfo("nave Medio un toque: ", otro.gameObject().name());
}

ENGINE_TYPE(testColision) {}
