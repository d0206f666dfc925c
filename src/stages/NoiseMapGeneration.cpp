/*
 * Fills height maps with Perlin noise, either one plain sample per cell or a weighted average of
 * several waves. sampleCells turns rows and columns into noise coordinates and asks a callback for
 * the value; the wave version checks its weights before sampling and its results afterwards.
 * Nothing is kept between calls, and unusable input gives zeros in the requested size.
 */
#include "stages/NoiseMapGeneration.hpp"

#include <algorithm>
#include <cmath>

#include "engine/noise.hpp"

// Negative sizes become 0. The value count reads rows and columns, which works because they are
// declared before values and so are initialised first.
HeightMap::HeightMap(int r, int c, float fill)
    : rows(std::max(r, 0)), columns(std::max(c, 0)),
      values(static_cast<size_t>(rows) * static_cast<size_t>(columns), fill) {}

double NoiseMapGeneration::noise(double x, double z) { return engine::perlinNoise(x, z); }

namespace {

bool usableScale(float scale) { return std::isfinite(scale) && scale != 0.0f; }

// Samples one value per cell; flat ground when the scale cannot divide.
template <class F>
HeightMap sampleCells(int depth, int width, float scale, float offsetX, float offsetZ, F&& valueAt) {
  HeightMap map(depth, width);
  if (!usableScale(scale) || !std::isfinite(offsetX) || !std::isfinite(offsetZ)) {
    if (!map.empty()) engine::logWarning("noise map: scale ", scale, " or offset cannot be used; flat ground");
    return map;
  }
  for (int z = 0; z < map.rows; ++z) {
    // Row 3 with offset 20 and scale 10 samples at 2.3.
    const double sampleZ = (static_cast<double>(z) + offsetZ) / scale;
    for (int x = 0; x < map.columns; ++x) {
      const double sampleX = (static_cast<double>(x) + offsetX) / scale;
      map.at(z, x) = static_cast<float>(valueAt(sampleX, sampleZ));
    }
  }
  return map;
}

}  // namespace

HeightMap NoiseMapGeneration::GenerateNoiseMap(int mapDepth, int mapWidth, float scale, float offsetX, float offsetZ,
                                               const std::vector<Wave>& waves) const {
  double amplitudes = 0.0;
  bool finite = true;
  for (const Wave& w : waves) {
    amplitudes += w.amplitude;
    finite = finite && std::isfinite(w.seed) && std::isfinite(w.frequency) && std::isfinite(w.amplitude);
  }
  if (waves.empty() || !finite || !std::isfinite(amplitudes) || amplitudes == 0.0) {
    HeightMap flat(mapDepth, mapWidth);
    if (!flat.empty())
      engine::logWarning("noise map: ", waves.size(), " waves with amplitudes summing to ", amplitudes,
                         " cannot be weighed; flat ground");
    return flat;
  }
  HeightMap map = sampleCells(mapDepth, mapWidth, scale, offsetX, offsetZ, [&](double sx, double sz) {
    double sum = 0.0;
    for (const Wave& w : waves)
      sum += w.amplitude * noise(sx * w.frequency + w.seed, sz * w.frequency + w.seed);
    // Dividing by the summed amplitudes makes this a weighted average: amplitudes 1 and 3 with
    // noises 0.2 and 0.6 give 2.0 / 4 = 0.5.
    return sum / amplitudes;
  });
  // Amplitudes of opposite signs can cancel to a tiny sum and blow the ratio up.
  for (float& v : map.values)
    if (!std::isfinite(v)) {
      engine::logWarning("noise map: a height is not finite; flat ground");
      // One bad height flattens the whole map, so no lone hole or spike is left.
      std::fill(map.values.begin(), map.values.end(), 0.0f);
      break;
    }
  return map;
}

HeightMap NoiseMapGeneration::GenerateNoiseMap(int mapDepth, int mapWidth, float scale) const {
  return GenerateNoiseMap(mapDepth, mapWidth, scale, 0.0f, 0.0f);
}

HeightMap NoiseMapGeneration::GenerateNoiseMap(int mapDepth, int mapWidth, float scale, float offsetX,
                                               float offsetZ) const {
  return sampleCells(mapDepth, mapWidth, scale, offsetX, offsetZ, [](double sx, double sz) { return noise(sx, sz); });
}

ENGINE_TYPE(NoiseMapGeneration) {}
