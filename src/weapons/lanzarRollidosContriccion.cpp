/*
 * Makes rollers in one timed sequence, begun on each enable. Clearing lanzarRollidos ends the loop
 * until the next enable, while clearing instanciarRodillosUnoPorUno only skips rollers and keeps
 * the rhythm.
 */
#include "weapons/lanzarRollidosContriccion.hpp"

#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"

void lanzarRollidosContriccion::onEnable() { startSequence(lanzar()); }

engine::Sequence lanzarRollidosContriccion::lanzar() {
  co_await engine::waitSeconds(kEspera);
  while (lanzarRollidos) {
    if (instanciarRodillosUnoPorUno) {
      rodillazo = engine::instantiate(engine::Template{"rodillazoConstriccion"}, transform().position(),
                                      transform().rotation());
      ++lanzados;
      engine::logInfo("lanzarRodillo");
    }
    // Waits even when no roller was made; otherwise the loop would spin without giving control
    // back.
    co_await engine::waitSeconds(kCadencia);
  }
}

ENGINE_TYPE(lanzarRollidosContriccion) {
  t.base<engine::Behaviour>();
  t.field("lanzarRollidos", &lanzarRollidosContriccion::lanzarRollidos);
  t.field("instanciarRodillosUnoPorUno", &lanzarRollidosContriccion::instanciarRodillosUnoPorUno);
}
