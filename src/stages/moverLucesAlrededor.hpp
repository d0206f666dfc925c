#pragma once
// A ring of lights (the lights among its children) that light up one after
// another: every 0.1 s the current light grows its range by 0.3; at the limit
// (2) it goes dark and the next one starts, wrapping after the last.
#include <vector>

#include "engine/engine.hpp"
#include "engine/render/light.hpp"

class moverLucesAlrededor : public engine::Behaviour {
 public:
  float TiempoLuces = 0.0f;  // next tick
  float LimiteDeLuzParaCambiarASiguiente = 2.0f;
  int conteoLuces = 0;
  int totalLuces = 0;
  std::vector<engine::Ref<engine::Light>> vectorLuces;

  void awake() override;
  void fixedUpdate() override;
};
