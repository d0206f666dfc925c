#pragma once
// On Constriction's animation: its closing animation event switches the trunk
// off and the roller launcher ("lanzarRodillosConstricion") on.
#include "engine/engine.hpp"

class class_nave;

class desactivarConstriccion : public engine::Behaviour {
 public:
  void desactivarSpecialConstriccion();

  engine::Ref<class_nave> objNave;
  engine::Ref<engine::GameObject> specialConstriccion;  // set in the scene
};
