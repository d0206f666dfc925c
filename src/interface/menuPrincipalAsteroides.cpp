/*
 * Dresses a menu asteroid once at start and then turns it in fixed steps. deltaTimeGiro carries
 * the next tick's time between updates, and CoordenadaActual holds the angles that each tick
 * writes whole to the transform.
 */
#include "interface/menuPrincipalAsteroides.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"
#include "engine/render/renderers.hpp"
#include "interface/efectos_rules.hpp"

void menuPrincipalAsteroides::start() {
  if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) {
    auto& m = r->material();
    m.shader = engine::ShaderKind::Lit;
    if (colorAleatorio) m.color = efectos::colorAsteroide(engine::Random::range(0.0f, 1.0f));
  }
  // Drawn even when random size is off; the value then stays in the field and the object keeps its
  // own scale.
  tamañoAsteroideScala = engine::Random::range(0.005f, 0.01f);
  if (tamañoAsteroideAleatorio) gameObject().transform().setLocalScale(glm::vec3(tamañoAsteroideScala));
}

void menuPrincipalAsteroides::update() {
  if (!pasaTick(deltaTimeGiro, engine::Time::time(), velocidadGiro)) return;
  // One step per update at most: a frame of 0.016 s adds 1 degree at the default 0.005 s period,
  // not 3.
  if (girarX) CoordenadaActual.x += deltaPasos;
  if (girarY) CoordenadaActual.y += deltaPasos;
  if (girarZ) CoordenadaActual.z += deltaPasos;
  gameObject().transform().setEulerAngles(CoordenadaActual);
}

ENGINE_TYPE(menuPrincipalAsteroides) {
  t.field("velocidadGiro", &menuPrincipalAsteroides::velocidadGiro);
  t.field("deltaPasos", &menuPrincipalAsteroides::deltaPasos);
  t.field("girarX", &menuPrincipalAsteroides::girarX);
  t.field("girarY", &menuPrincipalAsteroides::girarY);
  t.field("girarZ", &menuPrincipalAsteroides::girarZ);
  t.field("CoordenadaActual", &menuPrincipalAsteroides::CoordenadaActual);
  t.field("tamañoAsteroideAleatorio", &menuPrincipalAsteroides::tamañoAsteroideAleatorio);
  t.field("tamañoAsteroideScala", &menuPrincipalAsteroides::tamañoAsteroideScala);
  t.field("colorAleatorio", &menuPrincipalAsteroides::colorAleatorio);
  t.field("deltaTimeGiro", &menuPrincipalAsteroides::deltaTimeGiro);
}
