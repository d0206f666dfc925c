/*
 * Writes the button's fixed Spanish or English label at start.
 */
#include "interface/totitle.hpp"

#include "interface/class_idiomas.hpp"

void totitle::start() { escribirEtiquetaFija(*this, idioma, "al titulo", "to title"); }

ENGINE_TYPE(totitle) { t.field("idioma", &totitle::idioma); }
