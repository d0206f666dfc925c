/*
 * Decides each frame whether the ship may land, mirrors the answer on the button, and starts the
 * landing from the L key or the registered operation. Both inputs go through mostrarMenuScore,
 * which hands the work to the ship.
 */
#include "galaxy_map/entrarAPlaneta.hpp"

#include "engine/input.hpp"
#include "engine/log.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"

void entrarAPlaneta::start() {
  if (!objNave)
    if (class_nave* n = class_nave::deEscena(escena::conInactivos)) objNave = n;
}

bool entrarAPlaneta::puedeAterrizar() const {
  const class_nave* nave = objNave.get();
  // The ship's own state is tested first, so the scene search for the level runs only when the
  // ship could land at all.
  if (!nave || nave->GameOver() || nave->pausaDelMenu() || nave->aterrizarNavePlaneta) return false;
  const auto* lg = escena::buscarTipo<LevelGeneration>(escena::soloActivos);
  return lg && lg->tope;
}

void entrarAPlaneta::update() {
  const bool puede = puedeAterrizar();
  // setActive is called only when the state changes, not on every frame.
  if (engine::GameObject* b = botonAterrizar.get(); b && b->activeSelf() != puede) b->setActive(puede);
  if (puede && engine::Input::getKeyDown(engine::Key::L)) mostrarMenuScore();
}

void entrarAPlaneta::mostrarMenuScore() {
  class_nave* nave = objNave.get();
  if (!nave) return;
  nave->aterrizarDondeEsta();
  engine::logInfo("un toque aqui no mas");
}

ENGINE_TYPE(entrarAPlaneta) {
  t.field("objNave", &entrarAPlaneta::objNave, engine::NotStored);
  t.field("botonAterrizar", &entrarAPlaneta::botonAterrizar, engine::NotStored);
  t.op("mostrarMenuScore", &entrarAPlaneta::mostrarMenuScore);
}
