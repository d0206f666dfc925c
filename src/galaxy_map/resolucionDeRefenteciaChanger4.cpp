/*
 * Exposes the inherited panel sizes, which are filled in by `ajustar`.
 */
#include "galaxy_map/resolucionDeRefenteciaChanger4.hpp"

ENGINE_TYPE(resolucionDeRefenteciaChanger4) {
  t.field("panelWidth", &resolucionDeRefenteciaChanger4::panelWidth);
  t.field("panelHeight", &resolucionDeRefenteciaChanger4::panelHeight);
}
