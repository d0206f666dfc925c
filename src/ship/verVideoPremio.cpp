/*
 * Looks up the ship once at start, inactive objects included, and leaves objNave unchanged when
 * none is found.
 */
#include "ship/verVideoPremio.hpp"

#include "ship/class_nave.hpp"

void verVideoPremio::start() {
  if (class_nave* n = class_nave::deEscena(escena::conInactivos)) objNave = n;
}

ENGINE_TYPE(verVideoPremio) { t.field("objNave", &verVideoPremio::objNave, engine::NotStored); }
