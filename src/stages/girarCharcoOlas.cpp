/*
 * Slides the lake texture and shifts its colour on separate timed ticks, both driven from the
 * fixed step. The orders oscurecerLago and aclararLago only set flags; the next fixed steps do the
 * work. Darkening and clearing share one timer and one working colour, so a change of order
 * continues from the shade reached so far.
 */
#include "stages/girarCharcoOlas.hpp"

#include "core/siguienteTick.hpp"
#include "engine/render/renderers.hpp"

namespace lagos {

// The channels are not clamped, so they drop together until the brightest is out: (1, 0.5, 0.25)
// with a step of 0.25 returns true on the fourth call, at (0, -0.5, -0.75).
bool oscurecer(engine::Color& c, float paso) {
  c.r -= paso;
  c.g -= paso;
  c.b -= paso;
  return c.r <= 0.0f && c.g <= 0.0f && c.b <= 0.0f;
}

// A channel can pass its starting value by less than one step, then stays there: 0.2 with a step
// of 0.1 and a start of 0.25 ends at 0.3.
void aclarar(engine::Color& c, const engine::Color& inicial, float paso) {
  if (c.r < inicial.r) c.r += paso;
  if (c.g < inicial.g) c.g += paso;
  if (c.b < inicial.b) c.b += paso;
}

}  // namespace lagos

engine::Material* girarCharcoOlas::mat() const {
  auto* r = gameObject().getComponent<engine::Renderer>();
  return r ? &r->material() : nullptr;
}

void girarCharcoOlas::start() {
  // The lake shader is the engine's transparent one; its "_Color" is the material colour.
  if (engine::Material* m = mat()) {
    m->shader = engine::ShaderKind::Transparent;
    // The starting colour must be taken before any darkening, since clearing climbs back to it.
    colores = coloresInciales = m->getColor("_Color");
  }
}

void girarCharcoOlas::fixedUpdate() {
  const double ahora = engine::Time::time();
  if (!noMoverLago && pasaTick(deltaTimeGiro, ahora, 0.09)) {
    if (engine::Material* m = mat()) {
      glm::vec2 o = m->getTextureOffset("_MainTex");
      if (coordenadaX) o.x -= velocidadGiro;
      if (coordenadaY) o.y += velocidadGiro;
      m->setTextureOffset("_MainTex", o);
      offset = o;
    }
  }
  if (oscurecerLagos) OscurecerLagos();
  if (aclararLagos) clarificarLagos();
}

void girarCharcoOlas::OscurecerLagos() {
  if (noMoverLago || !pasaTick(tiempoOscurecer, engine::Time::time(), 0.1)) return;
  const bool negro = lagos::oscurecer(colores, decrechentoColores);
  if (engine::Material* m = mat()) m->setColor("_Color", colores);
  // Freezing stops both the ripple and further darkening, though oscurecerLagos stays set; either
  // order lifts it.
  if (negro) noMoverLago = true;
}

void girarCharcoOlas::clarificarLagos() {
  if (!pasaTick(tiempoOscurecer, engine::Time::time(), 0.1)) return;
  lagos::aclarar(colores, coloresInciales, decrechentoColores);
  if (engine::Material* m = mat()) m->setColor("_Color", colores);
}

void girarCharcoOlas::oscurecerLago() {
  oscurecerLagos = true;
  noMoverLago = false;
  aclararLagos = false;
}

void girarCharcoOlas::aclararLago() {
  oscurecerLagos = false;
  noMoverLago = false;
  aclararLagos = true;
}

ENGINE_TYPE(girarCharcoOlas) {
  t.field("velocidadGiro", &girarCharcoOlas::velocidadGiro);
  t.field("coordenadaX", &girarCharcoOlas::coordenadaX);
  t.field("coordenadaY", &girarCharcoOlas::coordenadaY);
  t.field("decrechentoColores", &girarCharcoOlas::decrechentoColores);
  t.field("oscurecerLagos", &girarCharcoOlas::oscurecerLagos, engine::NotStored);
  t.field("aclararLagos", &girarCharcoOlas::aclararLagos, engine::NotStored);
  t.field("noMoverLago", &girarCharcoOlas::noMoverLago, engine::NotStored);
  t.op("OscurecerLagos", &girarCharcoOlas::OscurecerLagos);
  t.op("clarificarLagos", &girarCharcoOlas::clarificarLagos);
  t.op("oscurecerLago", &girarCharcoOlas::oscurecerLago);
  t.op("aclararLago", &girarCharcoOlas::aclararLago);
}
