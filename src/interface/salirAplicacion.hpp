#pragma once
// Quit and back-to-the-title buttons.
#include "engine/engine.hpp"

class salirAplicacion : public engine::Behaviour {
 public:
  void salirJuego();
  // Back to the title screen; the time scale returns to 1 (a paused stage
  // leaves it at 0).
  void irMenuMain();
};
