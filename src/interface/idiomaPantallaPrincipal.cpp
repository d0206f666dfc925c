/*
 * Finds the title screen's objects at start and opens the language menu; a choice then goes
 * through `elegir`. That call hands the code to the carrier objects, closes the menu, switches the
 * text table, has the main menu translated, slides the letters in and stores the choice. Each
 * object is optional, and a missing one skips just its own step.
 */
#include "interface/idiomaPantallaPrincipal.hpp"

#include "core/datosEnEscenas.hpp"
#include "core/escena.hpp"
#include "core/nombresPortadores.hpp"
#include "interface/class_idiomas.hpp"
#include "interface/moverLetras.hpp"
#include "interface/pasarParametrosObjetosIdiomas.hpp"
#include "interface/traducirMenuPrincipal.hpp"

namespace {

// Does nothing for an empty reference or an object without `moverLetras`.
void deslizar(const engine::Ref<engine::GameObject>& o) {
  if (engine::GameObject* g = o.get())
    if (auto* m = g->getComponent<moverLetras>()) m->activarAnimacionMovimiento(true);
}

}  // namespace

void idiomaPantallaPrincipal::start() {
  auto buscar = [&](const char* nombre) { return engine::Ref<engine::GameObject>(escena::buscar(nombre)); };
  pasarParametrosObjetosIdiomas = buscar("pasarParametrosObjetosIdiomas");
  pasarObjetosParametrosMenuPrincipal = buscar(portadores::menuPrincipal);
  menuprincipal = buscar("menuprincipal");
  objetoIdioma = buscar("objetoIdioma");
  menuidiomas = buscar("menuidiomas");
  titulo = buscar("titulo");
  juegoNuevo = buscar("juegoNuevo");
  tutorial = buscar("tutorial");
  cargarJuego = buscar("cargarJuego");
  opciones = buscar("opciones");
  creditos = buscar("creditos");
  salir = buscar("salir");
  letrasMenuPrincipal = buscar("letrasMenuPrincipal");
  if (engine::GameObject* m = menuidiomas.get()) {
    // Puts the menu at its parent's origin, wherever the scene left it, before showing it.
    m->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    m->setActive(true);
  }
}

// Run before `start`, this would find no references and only record and store the code.
void idiomaPantallaPrincipal::elegir(const std::string& code) {
  engine::logInfo("IdiomaElegido: ", code);
  IdiomaElegido = code;
  if (engine::GameObject* l = letrasMenuPrincipal.get()) l->setActive(true);
  // The leading `::` is needed because the member of the same name hides the class.
  if (engine::GameObject* p = pasarParametrosObjetosIdiomas.get())
    if (auto* b = p->getComponent<::pasarParametrosObjetosIdiomas>()) b->languaje = code;
  if (engine::GameObject* c = pasarObjetosParametrosMenuPrincipal.get())
    if (auto* d = c->getComponent<datosEnEscenas>()) d->IdiomaElegido = code;
  if (engine::GameObject* m = menuidiomas.get()) m->setActive(false);
  deslizar(titulo);
  // The table changes language before the menu is told to translate, so texts read from it at that
  // point are already the new ones.
  if (engine::GameObject* o = objetoIdioma.get())
    if (auto* tabla = o->getComponent<class_idiomas>()) tabla->ajustarIdioma(code);
  if (engine::GameObject* o = menuprincipal.get())
    if (auto* t = o->getComponent<traducirMenuPrincipal>()) t->cambiarIdioma();
  for (auto* r : {&juegoNuevo, &cargarJuego, &tutorial, &opciones, &creditos, &salir}) deslizar(*r);
  // Saved right away, so the choice does not depend on a later save.
  engine::settings().setString("IdiomaElegido", code);
  engine::settings().save();
}

ENGINE_TYPE(idiomaPantallaPrincipal) {
  using I = idiomaPantallaPrincipal;
  t.field("IdiomaElegido", &I::IdiomaElegido);
  t.op("idiomaSeleccionadoEs", &I::idiomaSeleccionadoEs);
  t.op("idiomaSeleccionadoEn", &I::idiomaSeleccionadoEn);
  t.op("idiomaSeleccionadoAl", &I::idiomaSeleccionadoAl);
}
