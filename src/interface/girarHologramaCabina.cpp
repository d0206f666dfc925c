/*
 * Registers the tick time and offset inherited from the scroller.
 */
#include "interface/girarHologramaCabina.hpp"

ENGINE_TYPE(girarHologramaCabina) {
  t.field("deltaTimeGiro", &girarHologramaCabina::deltaTimeGiro);
  t.field("offset", &girarHologramaCabina::offset);
}
