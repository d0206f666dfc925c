/*
 * Finds carrier objects among the active ones and hands out their components, searching anew on
 * each call instead of caching pointers. It also replaces the stage-end carrier: old ones are
 * destroyed by tag, then a new one is made, named, tagged and kept across scene loads.
 */
#include "ship/portadores.hpp"

#include "core/escena.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "core/datosEnEscenas.hpp"
#include "ship/itemNave2.hpp"
#include "ship/itemsNave.hpp"

namespace portadores {

// Returns null before a world exists, so the finders built on it can be called that early. An
// object with the name wins over one with the tag.
engine::GameObject* buscar(const char* nombre) {
  if (!escena::hayMundo()) return nullptr;
  if (engine::GameObject* o = escena::buscar(nombre, escena::soloActivos)) return o;
  return escena::buscarTag(nombre, escena::soloActivos);
}

engine::GameObject* buscarMapa() { return buscar(mapa); }
engine::GameObject* buscarMenuPrincipal() { return buscar(menuPrincipal); }
engine::GameObject* buscarFinalNivel() { return buscar(finalNivel); }

itemsNave* perfilMapa() {
  engine::GameObject* o = buscarMapa();
  return o ? o->getComponent<itemsNave>() : nullptr;
}
datosEnEscenas* datosMapa() {
  engine::GameObject* o = buscarMapa();
  return o ? o->getComponent<datosEnEscenas>() : nullptr;
}
itemNave2* registroFinalNivel() {
  engine::GameObject* o = buscarFinalNivel();
  return o ? o->getComponent<itemNave2>() : nullptr;
}
datosEnEscenas* datosFinalNivel() {
  engine::GameObject* o = buscarFinalNivel();
  return o ? o->getComponent<datosEnEscenas>() : nullptr;
}

void conservar(engine::GameObject* portador) {
  if (portador) escena::mundo().dontDestroyOnLoad(portador);
}

namespace {
void destruirFinalesNivel() {
  engine::World& w = escena::mundo();
  for (engine::GameObject* o : escena::buscarTodosTag(finalNivel)) w.destroy(o);
}
}  // namespace

engine::GameObject* crearFinalNivel() {
  engine::World& w = escena::mundo();
  // Must come before the new carrier gets its tag, or the sweep would destroy that one too.
  destruirFinalesNivel();
  engine::GameObject* o = w.instantiate(engine::Template{finalNivel}, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  if (!o) {
    engine::logError("no stage-end carrier: the template \"", finalNivel, "\" is missing");
    return nullptr;
  }
  // The name serves buscar, and the tag serves both its fallback and the next sweep.
  o->setName(finalNivel);
  o->setTag(finalNivel);
  w.dontDestroyOnLoad(o);
  return o;
}

engine::GameObject* prepararFinalNivel(int mundoActual) {
  // World 23 gets a new carrier; world 20 only loses the old ones.
  if (mundoActual % 10 != 0) return crearFinalNivel();
  destruirFinalesNivel();
  return nullptr;
}

}  // namespace portadores
