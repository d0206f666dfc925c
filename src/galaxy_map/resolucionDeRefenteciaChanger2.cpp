/*
 * Registers the measured sizes; `variante` picks the table for the inherited `awake`.
 */
#include "galaxy_map/resolucionDeRefenteciaChanger2.hpp"

ENGINE_TYPE(resolucionDeRefenteciaChanger2) {
  t.field("panelWidth", &resolucionDeRefenteciaChanger2::panelWidth);
  t.field("panelHeight", &resolucionDeRefenteciaChanger2::panelHeight);
}
