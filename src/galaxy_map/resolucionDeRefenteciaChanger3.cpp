/*
 * Adds no behaviour beyond registration; measuring and scaling are inherited.
 */
#include "galaxy_map/resolucionDeRefenteciaChanger3.hpp"

ENGINE_TYPE(resolucionDeRefenteciaChanger3) {
  t.field("panelWidth", &resolucionDeRefenteciaChanger3::panelWidth);
  t.field("panelHeight", &resolucionDeRefenteciaChanger3::panelHeight);
}
