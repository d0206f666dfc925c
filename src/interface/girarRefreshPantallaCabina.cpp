/*
 * Registers the tick time and offset inherited from the scroller.
 */
#include "interface/girarRefreshPantallaCabina.hpp"

ENGINE_TYPE(girarRefreshPantallaCabina) {
  t.field("deltaTimeGiro", &girarRefreshPantallaCabina::deltaTimeGiro);
  t.field("offset", &girarRefreshPantallaCabina::offset);
}
