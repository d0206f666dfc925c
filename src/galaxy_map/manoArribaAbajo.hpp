#pragma once
// The tutorial hand bobs: every fixed step, at most every 0.01 s, its counter
// moves by `deltaPasos` up to just above `topeArriba` and back to 0, and the
// hand sits that high above its base position.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class manoArribaAbajo : public engine::Behaviour {
 public:
  float contador = 0.0f;
  float deltaPasos = 0.1f;
  float topeArriba = 2.0f;
  int direccion = 1;
  float deltatiempo = 0.0f;  // next tick
  glm::vec3 posicionBase{0.0f};

  void start() override { posicionar(); }
  void fixedUpdate() override;
  // Re-reads the base position (after the hand was moved).
  void posicionar();
};
