#pragma once
// Keeps the ship profile's status panel of the map up to date: a few times a
// second it repaints the labels the scene has from the map carrier's profile.
#include "engine/engine.hpp"

class panelEstadoMapa : public engine::Behaviour {
 public:
  float periodo = 0.25f;  // real seconds between repaints

  void update() override;

 private:
  double siguiente_ = 0.0;
};
