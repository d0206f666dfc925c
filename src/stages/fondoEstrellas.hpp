#pragma once
// A stage backdrop whose texture slides down the screen (the star field).
#include "engine/engine.hpp"

class fondoEstrellas : public engine::Behaviour {
 public:
  void fixedUpdate() override;
  float velocidad = 0.01f;  // texture units per second
};
