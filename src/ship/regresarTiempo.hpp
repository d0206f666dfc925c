#pragma once
// A button that puts the game back at normal speed.
#include "engine/engine.hpp"

class regresarTiempo : public engine::Behaviour {
 public:
  void regresarTiempoNormal() { engine::Time::setTimeScale(1.0f); }
};
