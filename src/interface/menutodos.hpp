#pragma once
// Buttons shared by several scenes: straight to the galaxy map, and out of the game.
#include "engine/engine.hpp"

class menutodos : public engine::Behaviour {
 public:
  void irMenuPlanetario();
  void irSalirJuego();
};

// A behaviour with no operations that scenes carry by name.
class cambiar_escena : public engine::Behaviour {};

// The joystick layout's empty keeper: nothing to do.
class grabarPosicionControl : public engine::Behaviour {};
