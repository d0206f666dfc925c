/*
 * Registers by name, for the label pulse, the settings and running state declared in its base
 * class; the pulse itself runs in alfaPulso.
 */
#include "interface/alfaLetras.hpp"

ENGINE_TYPE(alfaLetras) {
  t.field("valorAlfaFinal", &alfaLetras::valorAlfaFinal);
  t.field("deltatiempo", &alfaLetras::deltatiempo);
  t.field("pasosAlfa", &alfaLetras::pasosAlfa);
  t.field("alterAlfa", &alfaLetras::alterAlfa);
  t.field("conteoAlfa", &alfaLetras::conteoAlfa);
  t.field("colorModificado", &alfaLetras::colorModificado);
  t.field("tiempoColor", &alfaLetras::tiempoColor);
}
