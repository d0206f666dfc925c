/*
 * Finds the active map carrier by its tag and destroys the planet object it refers to, then the
 * carrier.
 */
#include "ship/borrarObjetosInnesarios.hpp"

#include "core/datosEnEscenas.hpp"
#include "core/escena.hpp"
#include "core/nombresPortadores.hpp"

void borrarObjetosInnesarios::borradoGameobjectInnecesarios() {
  engine::logInfo("llamado de borradoGameobjectInnecesarios()");
  engine::GameObject* p = escena::buscarTag(portadores::mapa, escena::soloActivos);
  datosEnEscenas* d = p ? p->getComponent<datosEnEscenas>() : nullptr;
  engine::GameObject* planeta = d ? d->planetaObjeto.get() : nullptr;
  // This test comes before both destroys and also covers a missing carrier or component, so the
  // two objects go together.
  if (!planeta) return;
  engine::logInfo("iniciando borrado de: ", planeta->name());
  engine::destroy(planeta);
  engine::destroy(p);
}

ENGINE_TYPE(borrarObjetosInnesarios) {
  t.op("borradoGameobjectInnecesarios", &borrarObjetosInnesarios::borradoGameobjectInnecesarios);
}
