#include "interface/pasarParametrosObjetosIdiomas.hpp"

void pasarParametrosObjetosIdiomas::awake() {
  if (languaje.empty()) languaje = engine::settings().getString("IdiomaElegido", "en");
}

ENGINE_TYPE(pasarParametrosObjetosIdiomas) { t.field("languaje", &pasarParametrosObjetosIdiomas::languaje); }
