/*
 * Scrolls the starfield by a fixed amount per frame, so its speed follows the frame rate. The ship
 * only pauses or speeds it up; without one the stars keep their base speed.
 */
#include "galaxy_map/moverFondoEstrellas.hpp"

#include "engine/render/renderers.hpp"
#include "ship/class_nave.hpp"
#include "stages/destirarFuegoTurbina.hpp"

void moverFondoEstrellas::start() {
  if (!objNave)
    if (class_nave* n = class_nave::deEscena(escena::conInactivos)) objNave = n;
}

void moverFondoEstrellas::update() {
  class_nave* nave = objNave.get();
  if (nave && nave->pausaDelMenu()) return;
  auto* r = gameObject().getComponent<engine::Renderer>();
  if (!r) return;
  // A velocidadFondo of 1 moves 0.05 per frame, or 0.15 with a turbo speed of 3.
  float paso = velocidadFondo / 20.0f;
  if (nave && nave->Limite.pausaControl == 1 && !nave->inabilitarTurbo && nave->objdestirarFuegoTurbina)
    if (auto* f = nave->objdestirarFuegoTurbina->getComponent<destirarFuegoTurbina>(); f && f->estirar)
      paso *= nave->velocidadTurbo;
  engine::Material& m = r->material();
  m.mainTextureOffset.x = -7.0f;
  m.mainTextureOffset.y -= paso;
}

ENGINE_TYPE(moverFondoEstrellas) {
  t.field("velocidadFondo", &moverFondoEstrellas::velocidadFondo);
  t.field("objNave", &moverFondoEstrellas::objNave, engine::NotStored);
}
