#pragma once
// Cosmic's pulse: a sphere trigger that shrinks by 1, then grows by 1 every
// 0.05 s to just past `radiusMax`, shrinks back to just below its start radius,
// and so on. Its contacts run the special trigger, except that the wait a hit
// imposes is never reset (after a boss-head hit it stays 1 s).
#include "engine/physics/collider.hpp"
#include "weapons/disparadorEspecial.hpp"

// One pulse step: turn at the ends (above the largest radius: shrink; below the
// start radius: grow), then move the radius by delta in that direction.
void pasoPulso(float& radiusConteo, int& alternar, float radiusMax, float radioInicial, float deltaRadius);

class colisionPalpitante : public disparadorEspecial {
 public:
  colisionPalpitante();
  void start() override;
  void fixedUpdate() override;

  static constexpr float kPeriodo = 0.05f;

  float radiusMax = 6.0f;
  float radiusConteo = 0.0f;
  float radioInicial = 0.0f;
  float radioTiming = 0.0f;
  int alternar = -1;
  float deltaRadius = 1.0f;
  engine::Ref<engine::SphereCollider> sc;
};
