/*
 * Scrolls a sprite's texture and then fades it out, all gated by nivelCargado. A sequence raises
 * that flag one second after start, and the end of the fade lowers it, which stops the work for
 * good.
 */
#include "stages/moverFondoTurbo.hpp"

#include "core/escena.hpp"
#include "engine/sequence.hpp"

void moverFondoTurbo::start() {
  inicioPosZ = gameObject().transform().position().z;
  desplazamiento = {-7.0f, inicioPosZ};
  rend = gameObject().getComponent<engine::SpriteRenderer>();
  startSequence(esperarCarga());
  tiempoTransicion = static_cast<float>(engine::Time::time()) + 3.0f;
}

engine::Sequence moverFondoTurbo::esperarCarga() {
  co_await engine::waitSeconds(1.0);
  nivelCargado = true;
}

void moverFondoTurbo::fixedUpdate() {
  if (!nivelCargado) return;
  const float t = static_cast<float>(engine::Time::time());
  // The offset is computed from the absolute time, not accumulated, so it does not drift with the
  // number of steps.
  desplazamiento.y = inicioPosZ - t * velocidadFondo;
  engine::SpriteRenderer* r = rend.get();
  if (r) r->material().mainTextureOffset = desplazamiento;
  if (alfa >= 0.0f && t > tiempoTransicion) {
    if (r) {
      r->color = engine::Color(1.0f, 1.0f, 1.0f, alfa);
      r->material().setColor("_Color", r->color);
    }
    // From 1 the alpha reaches 0.01 after 33 cuts and about -0.02 after 34; the next step takes
    // the other branch, which sets an exact 0.
    alfa -= 0.03f;
  } else if (alfa <= 0.0f && t > tiempoTransicion) {
    if (r) r->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    nivelCargado = false;
  }
}

ENGINE_TYPE(moverFondoTurbo) {
  t.field("velocidadFondo", &moverFondoTurbo::velocidadFondo);
  t.field("profundidad", &moverFondoTurbo::profundidad);
  t.field("alfa", &moverFondoTurbo::alfa);
  t.field("objNave", &moverFondoTurbo::objNave, engine::NotStored);
  t.field("objDestirarFuego", &moverFondoTurbo::objDestirarFuego, engine::NotStored);
}
