#pragma once
// Height maps made of two-dimensional Perlin noise.
#include <vector>

#include "engine/engine.hpp"

// One noise wave: its seed is added to both coordinates, its frequency
// multiplies them and its amplitude weighs it in the sum.
struct Wave {
  float seed = 0.0f;
  float frequency = 0.0f;
  float amplitude = 0.0f;
};
ENGINE_STRUCT(Wave, seed, frequency, amplitude)

// A height map indexed [row, column]: the row is the z index (depth), the
// column the x index (width). Values are normalised noise, about 0 to 1.
struct HeightMap {
  int rows = 0;
  int columns = 0;
  std::vector<float> values;  // row by row

  HeightMap() = default;
  HeightMap(int r, int c, float fill = 0.0f);
  bool empty() const { return values.empty(); }
  float& at(int row, int column) { return values[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)]; }
  float at(int row, int column) const {
    return values[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
  }
};

// The stateless height-map maker.
class NoiseMapGeneration : public engine::Component {
 public:
  // Weighted sum of the waves at ((x + offsetX) / scale, (z + offsetZ) / scale).
  // Waves that cannot be weighed (none, amplitudes summing to 0, a scale of 0 or
  // anything not finite) give flat ground (every value 0) and a log line.
  HeightMap GenerateNoiseMap(int mapDepth, int mapWidth, float scale, float offsetX, float offsetZ,
                             const std::vector<Wave>& waves) const;
  // One plain noise sample per cell at (x / scale, z / scale).
  HeightMap GenerateNoiseMap(int mapDepth, int mapWidth, float scale) const;
  // One plain noise sample per cell at ((x + offsetX) / scale, (z + offsetZ) / scale).
  HeightMap GenerateNoiseMap(int mapDepth, int mapWidth, float scale, float offsetX, float offsetZ) const;

  // The noise the maps are made of, in [0, 1] (first argument along x, second along z).
  static double noise(double x, double z);
};
