#pragma once
// A self-destroying object: it lives `totalDuracion` seconds of game time from
// its first frame.
#include "engine/engine.hpp"

class autoDestruir : public engine::Behaviour {
 public:
  void start() override;
  void update() override;

  float totalDuracion = 3.0f;
  double tiempoFinal = 0.0;
};
