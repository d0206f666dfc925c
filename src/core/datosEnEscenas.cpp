/*
 * Moves the game from scene to scene and carries the language and stage values along.
 * getEscenaSiguiente feeds the stored state to the pure rule siguienteEscena, keeps the new state
 * and hands back the scene number, leaving the load itself to the caller. The language goes
 * through idiomaJuego, so the field receives only a code that has texts when it is read from the
 * settings. borrarTodos ends the carrier's life together with the objects it refers to.
 */
#include "core/datosEnEscenas.hpp"

#include <limits>

#include "core/escena.hpp"
#include "core/idiomaJuego.hpp"
#include "core/nombresPortadores.hpp"
#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/settings.hpp"
#include "engine/world.hpp"

// From state 1 on, the states form a loop: 1 gives the asteroid stage, 2 the planet stage, 3 the
// map and state 1 again. The state after a step equals the scene number in each case.
PasoEscena siguienteEscena(int n) {
  switch (n) {
    case -1: return {0, escenas::menuPrincipal, false};
    case 0: return {1, escenas::mapaPlanetario, false};
    case 1: return {2, escenas::etapaAsteroides, false};
    case 2: return {3, escenas::etapaPlaneta, true};
    case 3: return {1, escenas::mapaPlanetario, false};
    // An unknown state doubles as the scene number, so state 7 asks for scene 7 and stays 7.
    default: return {n, n, false};
  }
}

int datosEnEscenas::getEscenaSiguiente() {
  // Used for the log line only; the next scene depends on numeroScenaAir, not on the scene that is
  // loaded.
  int actual = -1;
  if (escena::hayMundo())
    if (engine::Scene* s = escena::mundo().activeScene()) actual = s->buildIndex();
  engine::logInfo("escena actual: ", actual);
  PasoEscena paso = siguienteEscena(numeroScenaAir);
  // The world number stops at the int limit instead of overflowing. From its initial -1, the first
  // step into the planet stage makes it 0.
  if (paso.subeMundo && mundoActual < std::numeric_limits<int>::max()) ++mundoActual;
  if (paso.estado != numeroScenaAir) {
    numeroScenaAir = paso.estado;
    engine::logInfo("numeroScenaAir: ", numeroScenaAir);
  }
  return paso.escena;
}

void datosEnEscenas::cargarIdiomaDeArchivo() {
  IdiomaElegido = idiomaJuego::elegido();
  engine::logInfo("idiom: ", IdiomaElegido);
}

void datosEnEscenas::recargarIdioma() {
  objIdioma = escena::buscar("objetoIdioma", escena::soloActivos);
  cargarIdiomaDeArchivo();
  if (objIdioma) engine::logInfo("cargar idioma desde pasarObjetosParametrosMenuPrincipal ", IdiomaElegido);
}

// Each reference is tested first because either object may be absent. The carrier destroys its own
// object too, so it must not be used as a carrier afterwards.
void datosEnEscenas::borrarTodos() {
  engine::World& w = escena::mundo();
  if (planetaObjeto) w.destroy(planetaObjeto.get());
  if (objNave) w.destroy(objNave.get());
  w.destroy(&gameObject());
  if (!nombrePlanetaSeleccionado.empty())
    if (engine::GameObject* p = escena::buscar(nombrePlanetaSeleccionado, escena::soloActivos)) w.destroy(p);
  engine::logInfo(" borrarTodos()");
}

void datosEnEscenas::awake() {
  // The stored language is read only when a title carrier is active; otherwise IdiomaElegido keeps
  // the value it already has.
  if (engine::GameObject* t = escena::buscar(portadores::menuPrincipal, escena::soloActivos)) {
    pasarObjetosParametrosMenuPrincipal = t;
    cargarIdiomaDeArchivo();
    engine::logInfo("pasarObjetosParametrosMenuPrincipal IdiomaElegido ", IdiomaElegido);
  }
  pasarObjetosParametrosFinalNivel = escena::buscarTag(portadores::finalNivel, escena::soloActivos);
  if (pasarObjetosParametrosFinalNivel) engine::logInfo("pasarObjetosParametrosFinalNivel ", IdiomaElegido);
}

ENGINE_TYPE(datosEnEscenas) {
  t.field("nombrePlanetaSeleccionado", &datosEnEscenas::nombrePlanetaSeleccionado);
  t.field("planetaObjeto", &datosEnEscenas::planetaObjeto);
  t.field("objNave", &datosEnEscenas::objNave);
  t.field("numeroScenaAir", &datosEnEscenas::numeroScenaAir);
  t.field("semillaPicos", &datosEnEscenas::semillaPicos);
  t.field("semillaSumatoriaTerreno", &datosEnEscenas::semillaSumatoriaTerreno);
  t.field("color1", &datosEnEscenas::color1);
  t.field("color2", &datosEnEscenas::color2);
  t.field("longitudRuta", &datosEnEscenas::longitudRuta);
  t.field("tipoMundo", &datosEnEscenas::tipoMundo);
  t.field("mundoActual", &datosEnEscenas::mundoActual);
  // The NotStored links are found again at run time by awake or recargarIdioma, unlike
  // planetaObjeto and objNave, which are registered without that mark.
  t.field("pasarObjetosParametrosMenuPrincipal", &datosEnEscenas::pasarObjetosParametrosMenuPrincipal, engine::NotStored);
  t.field("objIdioma", &datosEnEscenas::objIdioma, engine::NotStored);
  t.field("IdiomaElegido", &datosEnEscenas::IdiomaElegido);
  t.field("pasarObjetosParametrosFinalNivel", &datosEnEscenas::pasarObjetosParametrosFinalNivel, engine::NotStored);
  t.field("posicionPlanetaria", &datosEnEscenas::posicionPlanetaria);
  t.field("rotacionPlanetaria", &datosEnEscenas::rotacionPlanetaria);
  t.op("getEscenaSiguiente", [](datosEnEscenas& d, const engine::Json&) { d.getEscenaSiguiente(); });
  t.op("cargarIdiomaDeArchivo", &datosEnEscenas::cargarIdiomaDeArchivo);
  t.op("recargarIdioma", &datosEnEscenas::recargarIdioma);
  t.op("borrarTodos", &datosEnEscenas::borrarTodos);
}
