/*
 * Adds a fixed step to the flagged angles each time the tick is due, then writes all three to the
 * transform. The random period is drawn once, at start.
 */
#include "interface/girarSuPropioEje.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"

void girarSuPropioEje::start() {
  if (velocidadGiroAleatorio) velocidadGiro = engine::Random::range(0.005f, 0.05f);
}

void girarSuPropioEje::update() {
  if (!pasaTick(deltaTimeGiro, engine::Time::time(), velocidadGiro)) return;
  if (girarX) angulos.x += deltaPasos;
  if (girarY) angulos.y += deltaPasos;
  if (girarZ) angulos.z += deltaPasos;
  // The angles come from `angulos`, not from the transform, so a rotation set elsewhere is
  // overwritten at the next tick.
  gameObject().transform().setEulerAngles(angulos);
}

ENGINE_TYPE(girarSuPropioEje) {
  t.field("velocidadGiro", &girarSuPropioEje::velocidadGiro);
  t.field("velocidadGiroAleatorio", &girarSuPropioEje::velocidadGiroAleatorio);
  t.field("deltaPasos", &girarSuPropioEje::deltaPasos);
  t.field("girarX", &girarSuPropioEje::girarX);
  t.field("girarY", &girarSuPropioEje::girarY);
  t.field("girarZ", &girarSuPropioEje::girarZ);
}
