/*
 * Swings a light's range up and down, using the range found at start as the upper turning point.
 */
#include "stages/resplandecer.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"

void resplandecer::start() {
  if (!luzRadiante) luzRadiante = gameObject().getComponent<engine::Light>();
  if (engine::Light* l = luzRadiante.get()) rangoluzRadiante = l->range;
}

void resplandecer::alterarHalo() {
  engine::Light* l = luzRadiante.get();
  if (!l) return;
  if (!pasaTick(deltaluzRadiante, engine::Time::time(), 0.01)) return;
  // Tested before the step, so the range overshoots by one: with limits 1 and 10 it swings between
  // 0.5 and 10.5.
  if (l->range > rangoluzRadiante || l->range < minimoLuz) alternarluzRadiante = -alternarluzRadiante;
  l->range += alternarluzRadiante * 0.5f;
}

ENGINE_TYPE(resplandecer) {
  t.field("luzRadiante", &resplandecer::luzRadiante, engine::NotStored);
  t.field("minimoLuz", &resplandecer::minimoLuz);
  t.op("alterarHalo", &resplandecer::alterarHalo);
}
