// Floats read back exactly from their shortest text, the largest ones included.
#include <cfloat>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "engine/registry.hpp"

namespace {

TEST(FloatCodec, EveryFiniteFloatReadsBackFromItsOwnText) {
  engine::CodecContext c;
  // Includes both ends of the range, the smallest subnormal, and 16777217, which a float cannot
  // hold and rounds to 16777216.
  for (float v : {FLT_MAX, -FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(), 0.1f, -0.0f, 16777217.0f,
                  3.4028233e38f}) {
    std::string texto = engine::Codec<float>::encode(v, c).dump();
    float leido = 1.0f;
    ASSERT_TRUE(engine::Codec<float>::decode(engine::Json::parse(texto), leido, c)) << texto;
    // Compares bytes because == would accept 0.0 for -0.0.
    EXPECT_EQ(std::memcmp(&leido, &v, sizeof v), 0) << texto;
  }
}

TEST(FloatCodec, NumbersBeyondTheFloatRangeAreRefused) {
  engine::CodecContext c;
  // All three fit a double, so the refusal must come from the float limit of about 3.4028e38, and
  // the target must keep its old value.
  for (const char* texto : {"3.5e38", "-1e39", "1e300"}) {
    float v = 2.0f;
    EXPECT_FALSE(engine::Codec<float>::decode(engine::Json::parse(texto), v, c)) << texto;
    EXPECT_EQ(v, 2.0f);
  }
}

}  // namespace
