#pragma once
// The decorative ship of the map: every 0.1 s it moves 2 units toward −x
// (local) leaving a trail; past `limiteX` its trail is cut and it returns to
// where it started on the next step.
#include "engine/engine.hpp"

class moverBarcoZembrio : public engine::Behaviour {
 public:
  float deltatiempo = 0.0f;  // next tick
  float inicioX = 0.0f;
  float limiteX = -200.0f;
  bool regresar = false;

  void start() override;
  void fixedUpdate() override;
};
