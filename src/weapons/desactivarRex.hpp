#pragma once
// On Rex's animation object: its closing animation event switches the
// animation off and the rail guns ("specialRex") on.
#include "engine/engine.hpp"

class class_nave;

class desactivarRex : public engine::Behaviour {
 public:
  void desactivarRexPlanetaRailgun();

  engine::Ref<class_nave> objNave;
};
