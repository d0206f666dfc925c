#include "ship/portadores.hpp"

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "core/datosEnEscenas.hpp"
#include "ship/itemNave2.hpp"
#include "ship/itemsNave.hpp"

namespace portadores {

engine::GameObject* buscar(const char* nombre) {
  if (!engine::World::exists()) return nullptr;
  engine::World& w = engine::World::current();
  if (engine::GameObject* o = w.find(nombre)) return o;
  return w.findWithTag(nombre);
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
  if (portador) engine::World::current().dontDestroyOnLoad(portador);
}

namespace {
void destruirFinalesNivel() {
  engine::World& w = engine::World::current();
  for (engine::GameObject* o : w.findAllWithTag(finalNivel, true)) w.destroy(o);
}
}  // namespace

engine::GameObject* crearFinalNivel() {
  engine::World& w = engine::World::current();
  destruirFinalesNivel();
  engine::GameObject* o = w.instantiate(engine::Template{finalNivel}, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  if (!o) {
    engine::logError("no stage-end carrier: the template \"", finalNivel, "\" is missing");
    return nullptr;
  }
  o->setName(finalNivel);
  o->setTag(finalNivel);
  w.dontDestroyOnLoad(o);
  return o;
}

engine::GameObject* prepararFinalNivel(int mundoActual) {
  if (mundoActual % 10 != 0) return crearFinalNivel();
  destruirFinalesNivel();
  return nullptr;
}

}  // namespace portadores
