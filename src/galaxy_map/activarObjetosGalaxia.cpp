/*
 * Switches seven referenced objects on once, at start, and registers the same references as named
 * fields.
 */
#include "galaxy_map/activarObjetosGalaxia.hpp"

void activarObjetosGalaxia::start() {
  // The list holds pointers to the members, so the first star gives the reference and the second
  // its object.
  for (auto* r : {&neblina1, &neblina2, &neblina3, &neblina4, &microbiosEspaciales, &estrellasFugaces, &avionIndicador})
    if (*r) (*r)->setActive(true);
}

ENGINE_TYPE(activarObjetosGalaxia) {
  t.field("neblina1", &activarObjetosGalaxia::neblina1);
  t.field("neblina2", &activarObjetosGalaxia::neblina2);
  t.field("neblina3", &activarObjetosGalaxia::neblina3);
  t.field("neblina4", &activarObjetosGalaxia::neblina4);
  t.field("microbiosEspaciales", &activarObjetosGalaxia::microbiosEspaciales);
  t.field("estrellasFugaces", &activarObjetosGalaxia::estrellasFugaces);
  t.field("avionIndicador", &activarObjetosGalaxia::avionIndicador);
}
