/*
 * Registers by name, for the image pulse, the settings and running state declared in its base
 * class; the pulse itself runs in alfaPulso.
 */
#include "interface/alfaBotones.hpp"

ENGINE_TYPE(alfaBotones) {
  t.field("valorAlfaFinal", &alfaBotones::valorAlfaFinal);
  t.field("deltatiempo", &alfaBotones::deltatiempo);
  t.field("pasosAlfa", &alfaBotones::pasosAlfa);
  t.field("alterAlfa", &alfaBotones::alterAlfa);
  t.field("conteoAlfa", &alfaBotones::conteoAlfa);
  t.field("colorModificado", &alfaBotones::colorModificado);
  t.field("tiempoColor", &alfaBotones::tiempoColor);
}
