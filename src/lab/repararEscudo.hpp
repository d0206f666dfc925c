#pragma once
// The ship's shield repair: with the repair switch on and the shield below its
// maximum, it adds cantidadReparar points every 3 s and shows "+n" in white.
#include "engine/engine.hpp"

class class_nave;

class repararEscudo : public engine::Behaviour {
 public:
  engine::Ref<class_nave> nave;
  float tiempoRecuperaion = 0.0f;
  int cantidadReparar = 1;

  void awake() override;
  void fixedUpdate() override;
};
