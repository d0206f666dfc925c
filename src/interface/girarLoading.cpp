/*
 * Registers the inherited scroll state, speed and axis flags; the base classes do the scrolling.
 */
#include "interface/girarLoading.hpp"

ENGINE_TYPE(girarLoading) {
  t.field("deltaTimeGiro", &girarLoading::deltaTimeGiro);
  t.field("offset", &girarLoading::offset);
  t.field("velocidadGiro", &girarLoading::velocidadGiro);
  t.field("coordenadaX", &girarLoading::coordenadaX);
  t.field("coordenadaY", &girarLoading::coordenadaY);
}
