#pragma once
// The credits panel: opened at the centre, closed off to the left.
#include "engine/engine.hpp"

class creditosLetras : public engine::Behaviour {
 public:
  void activarMenu();
  void desactivarMenu();
};
