#pragma once
// Turns a model on its own axes: `deltaPasos` degrees on each flagged axis
// every `velocidadGiro` s (random in [0.005, 0.05] with `velocidadGiroAleatorio`).
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class girarSuPropioEje : public engine::Behaviour {
 public:
  float velocidadGiro = 0.005f;
  bool velocidadGiroAleatorio = false;
  float deltaPasos = 1.0f;
  bool girarX = false;
  bool girarY = false;
  bool girarZ = false;
  float deltaTimeGiro = 0.0f;  // next tick
  glm::vec3 angulos{0.0f};

  void awake() override { angulos = gameObject().transform().eulerAngles(); }
  void start() override;
  void update() override;
};
