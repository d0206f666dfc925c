#pragma once
// Seedable random source with the conventions the game uses.
#include <cstdint>
#include <random>

#include <glm/vec3.hpp>

namespace engine {

class Random {
 public:
  static void seed(uint64_t s);
  // Integer in [lo, hi): an empty or inverted range returns lo.
  static int range(int lo, int hiExclusive);
  // Float in [lo, hi] (inclusive both ends); inverted bounds are swapped.
  static float range(float lo, float hi);
  // Float in [0, 1].
  static float value();
  // Point inside the unit sphere.
  static glm::vec3 insideUnitSphere();
  static glm::vec3 onUnitSphere();
  static std::mt19937_64& generator();
};

}  // namespace engine
