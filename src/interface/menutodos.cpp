#include "interface/menutodos.hpp"

#include "core/escena.hpp"
#include "engine/screen.hpp"
#include "engine/settings.hpp"

void menutodos::irMenuPlanetario() {
  // As the loading scene does before the map: the map brings its own carrier, and
  // it reads the ship back from the snapshot stored at the last entry flight. A
  // map opened alone would start on a fresh ship, which its next entry flight
  // would store over the saved game.
  if (engine::GameObject* p = escena::buscar("pasarObjetosParametros")) engine::destroy(p);
  if (engine::settings().hasKey("dataAntesEntrarPlanetaItemsNave")) {
    engine::settings().setInt("cargarAntesEntrarPlaneta", 1);
    engine::settings().save();
  }
  escena::cargarEscena(escenaMapa.empty() ? std::string("mapa_planetario") : escenaMapa);
}

void menutodos::irEscena(const std::string& nombre) { escena::cargarEscena(nombre); }

void menutodos::irSalirJuego() { engine::Screen::requestQuit(); }

ENGINE_TYPE(menutodos) {
  t.field("escenaMapa", &menutodos::escenaMapa);
  t.op("irMenuPlanetario", &menutodos::irMenuPlanetario);
  t.op("irEscena", &menutodos::irEscena);
  t.op("irSalirJuego", &menutodos::irSalirJuego);
}
ENGINE_TYPE(cambiar_escena) {}
ENGINE_TYPE(grabarPosicionControl) {}
