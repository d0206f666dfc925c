/*
 * Draws its values from one shared generator with a fixed starting seed, so the sequence repeats
 * from run to run unless seed() is called. The float helpers build on range(float, float).
 */
#include "engine/random.hpp"

#include <cmath>

namespace engine {
namespace {
std::mt19937_64& gen() {
  static std::mt19937_64 g(0x5eed1234ULL);
  return g;
}
}  // namespace

std::mt19937_64& Random::generator() { return gen(); }

void Random::seed(uint64_t s) { gen().seed(s); }

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  std::uniform_int_distribution<int64_t> d(lo, static_cast<int64_t>(hi) - 1);
  return static_cast<int>(d(gen()));
}

float Random::range(float lo, float hi) {
  if (!(lo == lo) || !(hi == hi)) return 0.0f;
  if (hi < lo) std::swap(lo, hi);
  if (hi == lo) return lo;
  // 24 random bits give a float in [0, 1] with both ends reachable.
  uint64_t bits = gen()() >> 40;
  // The divisor is the largest 24-bit value, so t can be exactly 1; rounding in the next line may
  // still pass a bound, hence the clamps.
  float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  float v = lo + (hi - lo) * t;
  if (v > hi) v = hi;
  if (v < lo) v = lo;
  return v;
}

float Random::value() { return range(0.0f, 1.0f); }

// Points of the surrounding cube are redrawn until one falls inside, which keeps the density even;
// about 52% are accepted.
glm::vec3 Random::insideUnitSphere() {
  for (;;) {
    glm::vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

glm::vec3 Random::onUnitSphere() {
  for (;;) {
    glm::vec3 p = insideUnitSphere();
    float l = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (l > 1e-4f) return p / l;
  }
}

}  // namespace engine
