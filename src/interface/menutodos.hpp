#pragma once
// Buttons shared by several scenes: straight to the galaxy map, to another
// scene by name, and out of the game.
#include <string>

#include "engine/engine.hpp"

class menutodos : public engine::Behaviour {
 public:
  // The scene the galaxy button opens: the map itself, or a hand-off scene
  // that brings the map in (set in the scene).
  std::string escenaMapa = "mapa_planetario";

  void irMenuPlanetario();
  // Opens the named scene in place of this one (an unknown name is refused, logged).
  void irEscena(const std::string& nombre);
  void irSalirJuego();
};

// A behaviour with no operations that scenes carry by name.
class cambiar_escena : public engine::Behaviour {};

// The joystick layout's empty keeper: nothing to do.
class grabarPosicionControl : public engine::Behaviour {};
