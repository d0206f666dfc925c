#pragma once
// A rail gun of Rex ("specialRex"): while on, a shot from "disparosRailsGuns"
// every `tiempoDisparo` seconds of game time, at the gun, rotation (90, 90, 0).
#include "engine/engine.hpp"

class dispararRailGuns : public engine::Behaviour {
 public:
  void fixedUpdate() override;

  float tiempoDisparo = 1.0f;
  float disparazo = 0.0f;
  engine::Ref<engine::GameObject> padreObjeto;
};
