/*
 * Registers the menu reference, marked NotStored, and the opening operation under their names.
 */
#include "ship/mostrarInvetario.hpp"

ENGINE_TYPE(mostrarInvetario) {
  t.field("regresarAMenuSalvarCargar", &mostrarInvetario::regresarAMenuSalvarCargar, engine::NotStored);
  t.op("mostrarMenuInvLoSa", &mostrarInvetario::mostrarMenuInvLoSa);
}
