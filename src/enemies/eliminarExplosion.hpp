#pragma once
// Removes an effect object (explosion, fire, flash) once its effect has played.
#include "engine/engine.hpp"

class eliminarExplosion : public engine::Behaviour {
 public:
  void start() override;
  float tiempo = 1.0f;  // seconds the effect plays
};
