#include "interface/menutodos.hpp"

#include "core/escena.hpp"
#include "engine/screen.hpp"

void menutodos::irMenuPlanetario() { escena::cargarEscena("mapa_planetario"); }

void menutodos::irSalirJuego() { engine::Screen::requestQuit(); }

ENGINE_TYPE(menutodos) {
  t.op("irMenuPlanetario", &menutodos::irMenuPlanetario);
  t.op("irSalirJuego", &menutodos::irSalirJuego);
}
ENGINE_TYPE(cambiar_escena) {}
ENGINE_TYPE(grabarPosicionControl) {}
