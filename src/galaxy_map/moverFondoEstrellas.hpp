#pragma once
// The stage starfield: its texture slides down by `velocidadFondo` / 20 a
// frame, times the ship's turbo speed while the landing approach runs, the
// turbo is allowed and the turbine flame is stretched; still while paused.
#include "engine/engine.hpp"

class class_nave;

class moverFondoEstrellas : public engine::Behaviour {
 public:
  float velocidadFondo = 0.0f;  // set by the scene
  engine::Ref<class_nave> objNave;

  void start() override;
  void update() override;
};
