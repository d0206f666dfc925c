#include "galaxy_map/entrarAPlaneta.hpp"

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "ship/class_nave.hpp"

void entrarAPlaneta::start() {
  if (!objNave)
    if (class_nave* n = class_nave::deEscena(escena::conInactivos)) objNave = n;
}

void entrarAPlaneta::mostrarMenuScore() {
  class_nave* nave = objNave.get();
  if (!nave) return;
  nave->MoverSololandingShip(nave->gameObject().transform().position());
  nave->aterrizarNavePlaneta = true;
  nave->invencible = true;
  nave->desestirarTurbo();
  nave->moverSolo = true;
  if (engine::AudioSource* a = nave->fxTurbo.get()) a->stop();
  nave->inabilitarTurbo = false;
  engine::logInfo("un toque aqui no mas");
}

ENGINE_TYPE(entrarAPlaneta) {
  t.field("objNave", &entrarAPlaneta::objNave, engine::NotStored);
  t.op("mostrarMenuScore", &entrarAPlaneta::mostrarMenuScore);
}
