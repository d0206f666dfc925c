/*
 * Passes the closing caption in Spanish and English, with `idioma`, to `escribirEtiquetaFija` at
 * start.
 */
#include "interface/finJuegoContinuara.hpp"

#include "interface/class_idiomas.hpp"

void finJuegoContinuara::start() {
  escribirEtiquetaFija(*this, idioma, "¿continuara? \n fin parte 1", "to be continue? \n end part 1");
}

ENGINE_TYPE(finJuegoContinuara) { t.field("idioma", &finJuegoContinuara::idioma); }
