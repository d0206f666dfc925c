#include <gtest/gtest.h>

#include <cmath>

#include "engine/noise.hpp"

using engine::perlinNoise;

TEST(Noise, StaysInUnitRangeAndUsesIt) {
  double lo = 1, hi = 0;
  for (int i = 0; i < 400; ++i)
    for (int j = 0; j < 400; ++j) {
      double v = perlinNoise(i * 0.073, j * 0.061);
      ASSERT_GE(v, 0.0);
      ASSERT_LE(v, 1.0);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  EXPECT_LT(lo, 0.2);
  EXPECT_GT(hi, 0.8);
}

TEST(Noise, DeterministicAndHalfOnTheLattice) {
  for (double x : {0.0, 3.0, -17.0, 1e6, -1e19, 1e300}) EXPECT_DOUBLE_EQ(perlinNoise(x, 5.0), 0.5);
  EXPECT_EQ(perlinNoise(1.25, 7.5), perlinNoise(1.25, 7.5));
  EXPECT_NE(perlinNoise(1.25, 7.5), perlinNoise(7.5, 1.25));
  EXPECT_DOUBLE_EQ(perlinNoise(NAN, 1.0), 0.5);
  EXPECT_DOUBLE_EQ(perlinNoise(1.0, INFINITY), 0.5);
}

TEST(Noise, ContinuousEverywhere) {
  // The noise has a bounded slope: a tiny step never jumps.
  for (double base : {0.0, -300.5, 1e5, 1e7}) {
    for (int i = 0; i < 2000; ++i) {
      double x = base + i * 0.0137, y = base * 0.5 + i * 0.0091;
      double d = std::fabs(perlinNoise(x + 1e-6, y) - perlinNoise(x, y)) +
                 std::fabs(perlinNoise(x, y + 1e-6) - perlinNoise(x, y));
      ASSERT_LT(d, 1e-5) << "at " << x << ", " << y;
    }
  }
}

TEST(Noise, LargeOffsetsKeepTheirDetail) {
  // The lattice repeats every 256, so far samples equal near ones with the same
  // fraction: nothing is lost to rounding at offsets of 1e5 to 1e7.
  const double offsets[] = {1e5, 2.56e5 + 12, 1e7, -1e7 + 0.5};
  for (double off : offsets) {
    double wrapped = off - 256.0 * std::floor(off / 256.0);
    for (double f : {0.1, 0.37, 0.5, 0.93}) {
      EXPECT_NEAR(perlinNoise(off + f, off * 0.25 + f), perlinNoise(wrapped + f, std::fmod(off * 0.25, 256.0) + f +
                                                                                  (off < 0 ? 256.0 : 0.0)),
                  1e-9)
          << off << " + " << f;
    }
    // Neighbouring samples 0.01 apart still differ (float coordinates would collapse here).
    int distinct = 0;
    double prev = perlinNoise(off + 0.013, off + 0.29);
    for (int i = 1; i < 50; ++i) {
      double v = perlinNoise(off + 0.013 + i * 0.01, off + 0.29);
      if (v != prev) ++distinct;
      prev = v;
    }
    EXPECT_GE(distinct, 48) << off;
  }
}
