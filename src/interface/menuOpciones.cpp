/*
 * Turns groups of tagged scenery on and off. The revisa handlers share one lookup that fills every
 * group together, then cambiar applies a group's flag and inverts it; the single pointer object
 * gets the same treatment without a list.
 */
#include "interface/menuOpciones.hpp"

#include "core/escena.hpp"

namespace {

std::vector<engine::Ref<engine::GameObject>> todos(const char* tag) {
  std::vector<engine::Ref<engine::GameObject>> out;
  for (engine::GameObject* o : escena::buscarTodosTag(tag, escena::soloActivos)) out.emplace_back(o);
  return out;
}

}  // namespace

// Every group is gathered before the first object is hidden, because the search sees active
// objects only: one looked up after being switched off would not be found and could not be shown
// again. Objects that appear later are not picked up.
void menuOpciones::buscarObjetos() {
  if (primeraVezActivarObjetos) return;
  primeraVezActivarObjetos = true;
  estrellas = todos("estrellas");
  sol = todos("sol");
  polvoCosmico = todos("polvoCosmico");
  neblina = todos("neblina");
  cabina = todos("cabinaInterna");
  pointer = escena::buscarTag("pointer", escena::soloActivos);
}

// lista is a reference to the member itself, so on the first press the lookup below can fill it
// before the loop runs.
void menuOpciones::cambiar(std::vector<engine::Ref<engine::GameObject>>& lista, bool& flag) {
  buscarObjetos();
  for (auto& r : lista)
    if (engine::GameObject* o = r.get()) o->setActive(flag);
  flag = !flag;
}

void menuOpciones::revisaEstrellas() { cambiar(estrellas, checkEstrellas); }
void menuOpciones::revisaSol() { cambiar(sol, checkSol); }
void menuOpciones::revisaPolvoCosmico() { cambiar(polvoCosmico, checkPolvoCosmico); }
void menuOpciones::revisaNeblina() { cambiar(neblina, checkNeblina); }
void menuOpciones::revisaCabina() { cambiar(cabina, checkCabina); }

void menuOpciones::revisaPointer() {
  buscarObjetos();
  if (engine::GameObject* o = pointer.get()) o->setActive(checkPointer);
  checkPointer = !checkPointer;
}

void menuOpciones::IrATestProcedural() {
  if (!engine::World::sceneExists("test_procedural")) {
    engine::logInfo("menuOpciones: the development scene \"test_procedural\" is not in this build");
    return;
  }
  escena::cargarEscena("test_procedural");
}

ENGINE_TYPE(menuOpciones) {
  using M = menuOpciones;
  t.field("checkEstrellas", &M::checkEstrellas);
  t.field("checkSol", &M::checkSol);
  t.field("checkCabina", &M::checkCabina);
  t.field("checkPolvoCosmico", &M::checkPolvoCosmico);
  t.field("checkNeblina", &M::checkNeblina);
  t.field("checkPointer", &M::checkPointer);
  t.op("revisaEstrellas", &M::revisaEstrellas);
  t.op("revisaSol", &M::revisaSol);
  t.op("revisaPolvoCosmico", &M::revisaPolvoCosmico);
  t.op("revisaNeblina", &M::revisaNeblina);
  t.op("revisaCabina", &M::revisaCabina);
  t.op("revisaPointer", &M::revisaPointer);
  t.op("IrATestProcedural", &M::IrATestProcedural);
}
