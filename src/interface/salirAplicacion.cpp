#include "interface/salirAplicacion.hpp"

#include "core/datosEnEscenas.hpp"
#include "engine/screen.hpp"
#include "core/nombresPortadores.hpp"

void salirAplicacion::salirJuego() {
  engine::logInfo("salientdo");
  engine::Screen::requestQuit();
}

void salirAplicacion::irMenuMain() {
  engine::World& w = engine::World::current();
  engine::GameObject* p = w.find(portadores::mapa);
  if (!p) p = w.findWithTag(portadores::mapa);
  if (p) w.destroy(p);
  engine::Time::setTimeScale(1.0f);
  w.loadScene(escenas::menuPrincipal);
  engine::logInfo("irMenuMain");
}

ENGINE_TYPE(salirAplicacion) {
  t.op("salirJuego", &salirAplicacion::salirJuego);
  t.op("irMenuMain", &salirAplicacion::irMenuMain);
}
