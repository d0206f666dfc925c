#include "galaxy_map/entrarAPlaneta.hpp"

#include "engine/log.hpp"
#include "ship/class_nave.hpp"

void entrarAPlaneta::start() {
  if (!objNave)
    if (class_nave* n = class_nave::deEscena(escena::conInactivos)) objNave = n;
}

void entrarAPlaneta::mostrarMenuScore() {
  class_nave* nave = objNave.get();
  if (!nave) return;
  nave->aterrizarDondeEsta();
  engine::logInfo("un toque aqui no mas");
}

ENGINE_TYPE(entrarAPlaneta) {
  t.field("objNave", &entrarAPlaneta::objNave, engine::NotStored);
  t.op("mostrarMenuScore", &entrarAPlaneta::mostrarMenuScore);
}
