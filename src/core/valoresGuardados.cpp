/*
 * Converts float colours to bytes: non-finite channels become 0, the rest are clamped and rounded,
 * so 0.5 gives 128.
 */
#include "core/valoresGuardados.hpp"

#include <algorithm>
#include <cmath>

namespace {
uint8_t aByte(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Color32 Color32::fromColor(const engine::Color& c) { return {aByte(c.r), aByte(c.g), aByte(c.b), aByte(c.a)}; }
