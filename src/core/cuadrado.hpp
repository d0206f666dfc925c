#pragma once
// A flight rectangle on the x-z play plane: the ship's `Limite`, and the bounds
// of shots, enemies and backdrops.
#include <cstdint>

#include "engine/registry.hpp"

struct cuadrado {
  float xMin = -20.0f;
  float xMax = 5.0f;
  float zMin = -17.0f;
  float zMax = 10.0f;
  // 1 while the stage's landing-platform approach runs.
  int16_t pausaControl = 1;
};

ENGINE_STRUCT(cuadrado, xMin, xMax, zMin, zMax, pausaControl)
