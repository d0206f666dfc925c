/*
 * Registers the two sizes; the inherited `awake` applies the table named by `variante`.
 */
#include "galaxy_map/resolucionDeRefenteciaChangerTutorial.hpp"

ENGINE_TYPE(resolucionDeRefenteciaChangerTutorial) {
  t.field("panelWidth", &resolucionDeRefenteciaChangerTutorial::panelWidth);
  t.field("panelHeight", &resolucionDeRefenteciaChangerTutorial::panelHeight);
}
