/*
 * Registers the inherited scroll state, speed and axis flags; the base classes scroll the raw
 * image's uv offset.
 */
#include "interface/girarTiraMenu.hpp"

ENGINE_TYPE(girarTiraMenu) {
  t.field("deltaTimeGiro", &girarTiraMenu::deltaTimeGiro);
  t.field("offset", &girarTiraMenu::offset);
  t.field("velocidadGiro", &girarTiraMenu::velocidadGiro);
  t.field("coordenadaX", &girarTiraMenu::coordenadaX);
  t.field("coordenadaY", &girarTiraMenu::coordenadaY);
}
