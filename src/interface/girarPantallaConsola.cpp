/*
 * Registers the inherited scroll state, speed and axis flags; the base classes move the texture on
 * the mesh material.
 */
#include "interface/girarPantallaConsola.hpp"

ENGINE_TYPE(girarPantallaConsola) {
  t.field("deltaTimeGiro", &girarPantallaConsola::deltaTimeGiro);
  t.field("offset", &girarPantallaConsola::offset);
  t.field("velocidadGiro", &girarPantallaConsola::velocidadGiro);
  t.field("coordenadaX", &girarPantallaConsola::coordenadaX);
  t.field("coordenadaY", &girarPantallaConsola::coordenadaY);
}
