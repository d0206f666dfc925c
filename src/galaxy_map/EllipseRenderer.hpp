#pragma once
// Draws a closed ellipse outline (half axes `xAxis`, `yAxis`) of `segmentos`
// segments into the line on its object, when created.
#include "engine/engine.hpp"

class EllipseRenderer : public engine::Behaviour {
 public:
  int segmentos = 36;
  float xAxis = 5.0f;
  float yAxis = 3.0f;

  void awake() override;
  // Redraws the outline (after its fields are edited).
  void CalcularPuntos();
};
