#pragma once
// An object that removes itself `totalDuracion` seconds after it starts.
#include "engine/engine.hpp"

class autoDestruir : public engine::Behaviour {
 public:
  float totalDuracion = 3.0f;
  double fin = 0.0;
  void start() override;
  void update() override;
};
