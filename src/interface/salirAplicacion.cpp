/*
 * Two button operations: one asks the engine to quit, the other removes the map carrier, restores
 * normal time and loads the title.
 */
#include "interface/salirAplicacion.hpp"

#include "core/datosEnEscenas.hpp"
#include "core/escena.hpp"
#include "engine/screen.hpp"
#include "core/nombresPortadores.hpp"

void salirAplicacion::salirJuego() {
  engine::logInfo("salientdo");
  engine::Screen::requestQuit();
}

void salirAplicacion::irMenuMain() {
  engine::World& w = escena::mundo();
  // Searched by name, then by tag, among active objects; when neither finds one the title still
  // loads.
  engine::GameObject* p = escena::buscar(portadores::mapa, escena::soloActivos);
  if (!p) p = escena::buscarTag(portadores::mapa, escena::soloActivos);
  if (p) w.destroy(p);
  engine::Time::setTimeScale(1.0f);
  escena::cargarEscena(escenas::menuPrincipal);
  engine::logInfo("irMenuMain");
}

ENGINE_TYPE(salirAplicacion) {
  t.op("salirJuego", &salirAplicacion::salirJuego);
  t.op("irMenuMain", &salirAplicacion::irMenuMain);
}
