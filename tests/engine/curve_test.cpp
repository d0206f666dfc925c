#include <gtest/gtest.h>

#include "engine/curve.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"

using engine::Curve;
using engine::Keyframe;

namespace {

struct CurveHolder : engine::Behaviour {
  Curve height = Curve::linear(0, 0, 1, 1);
};

}  // namespace

ENGINE_TYPE(CurveHolder) { t.field("height", &CurveHolder::height); }

TEST(Curve, HermiteBetweenKeysAndClampedOutside) {
  // Flat tangents: a smooth step from 0 to 2 over [1, 3].
  Curve ease({Keyframe{1, 0, 0, 0}, Keyframe{3, 2, 0, 0}});
  // Sloped tangents: value 0 -> 1 over [0, 1] with out 2 and in 0.
  Curve sloped({Keyframe{0, 0, 0, 2}, Keyframe{1, 1, 0, 0}});
  struct Case {
    const Curve* c;
    float t;
    float expected;
  } cases[] = {
      {&ease, 1.0f, 0.0f},      // at a key
      {&ease, 3.0f, 2.0f},      // at a key
      {&ease, 2.0f, 1.0f},      // middle of a symmetric smooth step
      {&ease, 1.5f, 0.3125f},   // 2 * (3 s^2 - 2 s^3) at s = 0.25
      {&ease, -100.0f, 0.0f},   // before the first key
      {&ease, 1e9f, 2.0f},      // after the last key
      {&sloped, 0.5f, 0.75f},   // h10 * 2 + h01 = 0.125 * 2 + 0.5
      {&sloped, 0.0f, 0.0f},
      {&sloped, 1.0f, 1.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.c->evaluate(c.t), c.expected, 1e-6f) << "t=" << c.t;
}

TEST(Curve, AutomaticTangentsFollowTheNeighbours) {
  Curve c;
  c.addKey(2, 0);
  c.addKey(0, 0);
  c.addKey(1, 1);  // inserted between: keys stay in time order
  ASSERT_EQ(c.size(), 3u);
  EXPECT_FLOAT_EQ(c.keys()[0].time, 0.0f);
  EXPECT_FLOAT_EQ(c.keys()[1].time, 1.0f);
  // The peak is flat (slope through its neighbours), the ends take their segment's slope.
  EXPECT_FLOAT_EQ(c.keys()[1].outTangent, 0.0f);
  EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 1.0f);
  EXPECT_FLOAT_EQ(c.keys()[2].inTangent, -1.0f);
  EXPECT_NEAR(c.evaluate(0.5f), 0.625f, 1e-6f);
  EXPECT_NEAR(c.evaluate(1.5f), 0.625f, 1e-6f);

  // Two automatic keys are a straight line.
  Curve line;
  line.addKey(0, 1);
  line.addKey(4, 3);
  for (float t : {0.0f, 1.0f, 2.5f, 4.0f}) EXPECT_NEAR(line.evaluate(t), 1.0f + t * 0.5f, 1e-6f);

  // Replacing a key at the same time keeps one key there.
  line.addKey(4, 5);
  EXPECT_EQ(line.size(), 2u);
  EXPECT_NEAR(line.evaluate(2.0f), 3.0f, 1e-6f);
}

TEST(Curve, DegenerateCurves) {
  EXPECT_EQ(Curve().evaluate(0.3f), 0.0f);
  EXPECT_EQ(Curve::constant(4).evaluate(-7.0f), 4.0f);
  EXPECT_EQ(Curve::constant(4).evaluate(7.0f), 4.0f);
  // Two keys at the same time: a jump, never a division by zero.
  Curve jump({Keyframe{1, 0, 0, 0}, Keyframe{1, 5, 0, 0}, Keyframe{2, 5, 0, 0}});
  EXPECT_FLOAT_EQ(jump.evaluate(1.5f), 5.0f);
  EXPECT_TRUE(std::isfinite(jump.evaluate(1.0f)));
  EXPECT_FLOAT_EQ(Curve::linear(0, 0, 1, 1).evaluate(std::nanf("")), 0.0f);
}

TEST(Curve, SceneJsonSetsACurveField) {
  engine::World world;
  auto& h = *world.createObject("tile")->addComponent<CurveHolder>();
  struct Case {
    const char* json;
    float t;
    float expected;
  } cases[] = {
      {R"({"height": {"keys": [[0, 0, 0, 0], [1, 2, 0, 0]]}})", 0.5f, 1.0f},
      {R"({"height": [[0, 1], [2, 3]]})", 1.0f, 2.0f},
      {R"({"height": [[2, 3], [0, 1]]})", 1.0f, 2.0f},  // keys in any order
      {R"({"height": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, {"time": 1, "value": 1}]}})",
       1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::overwriteFromJson(h, c.json), "") << c.json;
    EXPECT_NEAR(h.height.evaluate(c.t), c.expected, 1e-6f) << c.json;
  }
}

TEST(Curve, MalformedCurveJsonChangesNothing) {
  engine::World world;
  auto& h = *world.createObject("tile")->addComponent<CurveHolder>();
  const char* bad[] = {
      R"({"height": {"keys": [[0]]}})",
      R"({"height": {"keys": [[0, 1, 2]]}})",
      R"({"height": {"points": []}})",
      R"({"height": [[0, "x"]]})",
      R"({"height": 3})",
      R"({"height": [{"value": 1}]})",
  };
  for (const char* j : bad) {
    EXPECT_NE(engine::overwriteFromJson(h, j), "") << j;
    EXPECT_NEAR(h.height.evaluate(0.5f), 0.5f, 1e-6f) << j;
  }
}

TEST(Curve, JsonRoundTripKeepsShape) {
  engine::World world;
  auto& a = *world.createObject("a")->addComponent<CurveHolder>();
  auto& b = *world.createObject("b")->addComponent<CurveHolder>();
  ASSERT_EQ(engine::overwriteFromJson(a, R"({"height": [[0, 0], [1, 3, 0.5, -1], [3, 1]]})"), "");
  ASSERT_EQ(engine::overwriteFromJson(b, engine::toJson(a)), "");
  for (float t = -1.0f; t <= 4.0f; t += 0.125f) EXPECT_FLOAT_EQ(a.height.evaluate(t), b.height.evaluate(t)) << t;
}
