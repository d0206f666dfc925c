#pragma once
// A blinking light: 5-second windows of steady light and of blinking every 2 s
// (at most 20 toggles per window, then steady on).
#include "engine/engine.hpp"
#include "engine/render/light.hpp"

class luzIntermitente : public engine::Behaviour {
 public:
  float tiempoTitilar = 2.0f;
  engine::Ref<engine::Light> luz;
  float tiempoLuz = 0.0f;
  float tiempoLuz2 = 5.0f;
  bool titilarLuz = false;
  bool Titilar = true;
  int conteo = 0;

  void start() override;
  void update() override;
};
