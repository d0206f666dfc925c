#pragma once
// A pulsing glow: every 0.01 s its light's range moves by 0.5 between the
// range it started with and `minimoLuz`.
#include "engine/engine.hpp"
#include "engine/render/light.hpp"

class resplandecer : public engine::Behaviour {
 public:
  engine::Ref<engine::Light> luzRadiante;
  float rangoluzRadiante = 0.0f;
  float alternarluzRadiante = -1.0f;
  float deltaluzRadiante = 0.1f;  // next tick
  float minimoLuz = 1.0f;

  void start() override;
  void update() override { alterarHalo(); }
  // One pulse step.
  void alterarHalo();
};
