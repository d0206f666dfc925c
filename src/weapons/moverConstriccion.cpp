/*
 * Slides the piece along local z in timed steps; x and y stay as start() read them, because the
 * whole stored position is written back.
 */
#include "weapons/moverConstriccion.hpp"

#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/nave_rules.hpp"

void moverConstriccion::start() { moverTronco = transform().localPosition(); }

void moverConstriccion::fixedUpdate() {
  double ahora = engine::Time::time();
  if (!nave_rules::puertaAbierta(ahora, tiempoTronco)) return;
  tiempoTronco = static_cast<float>(ahora + 0.05);
  moverTronco.z += 2.0f;
  // 20 itself is kept; the next step reaches 22 and becomes -40.
  if (moverTronco.z > 20.0f) moverTronco.z = -40.0f;
  transform().setLocalPosition(moverTronco);
}

ENGINE_TYPE(moverConstriccion) { t.base<engine::Behaviour>(); }
