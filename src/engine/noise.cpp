/*
 * Builds gradient noise from a shuffled table of 256 bytes that is worked out when the program is
 * compiled. A sample is split per axis into a lattice cell and a fraction; the table turns the
 * cell's four corners into hashes, each hash picks a gradient, and the four dot products are
 * blended by the faded fractions. The unsigned noise is the signed one moved from [-1, 1] to [0,
 * 1]. Nothing here changes at run time, so calls need no order.
 */
#include "engine/noise.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// A fixed permutation of 0..255 (Fisher-Yates with a fixed 64-bit mixer),
// doubled so lookups never need a second wrap.
struct Permutation {
  // The largest index used is 255 + 255 + 1 = 511, so 512 entries are just enough; entry 256
  // repeats entry 0, which joins cell 255 to cell 0.
  std::array<uint8_t, 512> p{};
  constexpr Permutation() {
    std::array<uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i) base[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    uint64_t state = 0x2545F4914F6CDD1DULL;
    for (int i = 255; i > 0; --i) {
      state += 0x9E3779B97F4A7C15ULL;
      uint64_t z = state;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
      z ^= z >> 31;
      int j = static_cast<int>(z % static_cast<uint64_t>(i + 1));
      uint8_t t = base[static_cast<size_t>(i)];
      base[static_cast<size_t>(i)] = base[static_cast<size_t>(j)];
      base[static_cast<size_t>(j)] = t;
    }
    for (size_t i = 0; i < 512; ++i) p[i] = base[i & 255];
  }
};
constexpr Permutation kPerm{};

// Goes from 0 to 1 with flat ends, so neighbouring cells meet without a crease; 0.5 gives 0.125 *
// 4 = 0.5.
inline double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
inline double lerp(double a, double b, double t) { return a + t * (b - a); }

// Dot product of one of eight gradients, (±1, ±1), (±1, 0), (0, ±1), with (x, y).
inline double grad(uint8_t hash, double x, double y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

// Integer lattice cell (wrapped to 0..255) and the position inside it.
inline void split(double v, int& cell, double& frac) {
  double f = std::floor(v);
  frac = v - f;  // exact in double for any |v| below 2^52
  // The bound stays below 2^63, where the cast to int64_t is still defined; larger values are
  // wrapped by fmod instead.
  if (std::fabs(f) < 4.0e18) {
    cell = static_cast<int>(static_cast<int64_t>(f) & 255);  // two's complement: -1 -> 255
  } else {
    double wrapped = std::fmod(f, 256.0);
    if (wrapped < 0) wrapped += 256.0;
    cell = static_cast<int>(wrapped) & 255;
  }
}

}  // namespace

double perlinNoiseSigned(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.0;
  int xi = 0, yi = 0;
  double xf = 0, yf = 0;
  split(x, xi, xf);
  split(y, yi, yf);
  const auto& p = kPerm.p;
  const uint8_t aa = p[static_cast<size_t>(p[static_cast<size_t>(xi)] + yi)];
  const uint8_t ab = p[static_cast<size_t>(p[static_cast<size_t>(xi)] + yi + 1)];
  const uint8_t ba = p[static_cast<size_t>(p[static_cast<size_t>(xi + 1)] + yi)];
  const uint8_t bb = p[static_cast<size_t>(p[static_cast<size_t>(xi + 1)] + yi + 1)];
  const double u = fade(xf), v = fade(yf);
  const double x1 = lerp(grad(aa, xf, yf), grad(ba, xf - 1.0, yf), u);
  const double x2 = lerp(grad(ab, xf, yf - 1.0), grad(bb, xf - 1.0, yf - 1.0), u);
  return std::clamp(lerp(x1, x2, v), -1.0, 1.0);
}

double perlinNoise(double x, double y) { return std::clamp((perlinNoiseSigned(x, y) + 1.0) * 0.5, 0.0, 1.0); }

}  // namespace engine
