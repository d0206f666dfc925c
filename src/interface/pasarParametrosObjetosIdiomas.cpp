/*
 * Fills in the chosen language on awake only when none was set beforehand.
 */
#include "interface/pasarParametrosObjetosIdiomas.hpp"

#include "core/idiomaJuego.hpp"

void pasarParametrosObjetosIdiomas::awake() {
  if (languaje.empty()) languaje = idiomaJuego::elegido();
}

ENGINE_TYPE(pasarParametrosObjetosIdiomas) { t.field("languaje", &pasarParametrosObjetosIdiomas::languaje); }
