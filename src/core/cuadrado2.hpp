#pragma once
// A bounds box: the map cabin's flight box and the box of the drag control.
#include <cstdint>

#include "engine/registry.hpp"

struct cuadrado2 {
  float xMin = -100.0f;
  float xMax = 100.0f;
  float yMin = -100.0f;
  float yMax = 100.0f;
  float zMin = -100.0f;
  float zMax = 100.0f;
  int16_t pausaControl = 1;
};

// The map cabin's default box: x and y within 100, z within 500.
inline cuadrado2 cajaCabina() { return {-100.0f, 100.0f, -100.0f, 100.0f, -500.0f, 500.0f, 1}; }

ENGINE_STRUCT(cuadrado2, xMin, xMax, yMin, yMax, zMin, zMax, pausaControl)
