#pragma once
// A plain flight of the map cabin: the horizontal axis turns it, the vertical
// axis flies it forward and back, "arriba" and "abajo" lift and lower it and
// "acelerar" speeds it up; it stays inside a flight box.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class vueloCabinaMapa : public engine::Behaviour {
 public:
  float velocidad = 12.0f;       // units per second
  float factorAcelerar = 3.0f;   // with "acelerar" held
  float giro = 70.0f;            // degrees per second
  glm::vec3 cajaMin{-100.0f, -100.0f, -500.0f};
  glm::vec3 cajaMax{100.0f, 100.0f, 500.0f};

  void fixedUpdate() override;
};
