#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "physics_support.hpp"

using namespace engine;

namespace {
bool near(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) { return glm::all(glm::epsilonEqual(a, b, eps)); }
}  // namespace

TEST_F(PhysicsTest, EulerNinetyZeroThetaPointsUpAlongMinusSinZeroCos) {
  for (float theta : {0.0f, 30.0f, 90.0f, 135.0f, 180.0f, -45.0f, 271.0f}) {
    GameObject* o = world.createObject("missile");
    o->transform().setEulerAngles({90, 0, theta});
    float r = glm::radians(theta);
    EXPECT_TRUE(near(o->transform().up(), {-std::sin(r), 0, std::cos(r)})) << theta;
  }
  GameObject* o = world.createObject("side");
  o->transform().setEulerAngles({90, 90, 0});
  EXPECT_TRUE(near(o->transform().up(), {1, 0, 0}));
}

TEST_F(PhysicsTest, PositiveAngularVelocityAboutYTurnsForwardTowardPlusX) {
  GameObject* o = world.createObject("spinner");
  auto* rb = o->addComponent<Rigidbody>();
  rb->angularVelocity = {0, 1, 0};  // radians per second
  world.stepFixedFrames(25);         // 0.5 s
  EXPECT_TRUE(near(o->transform().forward(), {std::sin(0.5f), 0, std::cos(0.5f)}, 1e-3f));
  // A shot flying along its up direction keeps flying that way while it turns.
  GameObject* shot = world.createObject("shot");
  shot->transform().setEulerAngles({90, 0, 0});
  auto* srb = shot->addComponent<Rigidbody>();
  srb->velocity = shot->transform().up() * 10.0f;
  srb->angularVelocity = {0, -2, 0};
  world.step(0.02);
  EXPECT_TRUE(near(shot->transform().position(), {0, 0, 0.2f}));
  EXPECT_LT(shot->transform().up().x, 0.0f) << "a negative turn about y swings +z toward -x";
}

TEST_F(PhysicsTest, AngularVelocityIsCappedAndCanBeFrozen) {
  GameObject* o = world.createObject("fast");
  auto* rb = o->addComponent<Rigidbody>();
  rb->angularVelocity = {0, 200, 0};
  world.step(0.02);
  EXPECT_NEAR(glm::length(rb->angularVelocity), rb->maxAngularVelocity, 1e-4f);
  EXPECT_NEAR(glm::angle(o->transform().rotation()), rb->maxAngularVelocity * 0.02f, 1e-4f);
  rb->freezeRotation = true;
  glm::quat before = o->transform().rotation();
  world.step(0.02);
  EXPECT_NEAR(glm::angle(glm::inverse(before) * o->transform().rotation()), 0.0f, 1e-4f);
}

// A body that neither turns nor is pushed to turn keeps its rotation to the
// bit; any turn, or a push of any kind on a body at rest, turns it at the
// first step, about the axis pushed.
TEST_F(PhysicsTest, ABodyTurnsOnlyWhenItSpinsOrIsPushedToAndThenAtOnce) {
  struct Case {
    const char* what;
    glm::vec3 spin;
    glm::vec3 torque;
    ForceMode mode;
    bool turns;
  };
  const Case cases[] = {
      {"at rest, not pushed", {0, 0, 0}, {0, 0, 0}, ForceMode::Force, false},
      {"spinning", {0, 1, 0}, {0, 0, 0}, ForceMode::Force, true},
      {"spinning backwards about x only", {-1, 0, 0}, {0, 0, 0}, ForceMode::Force, true},
      {"at rest, a torque", {0, 0, 0}, {0, 3, 0}, ForceMode::Force, true},
      {"at rest, an acceleration", {0, 0, 0}, {0, 3, 0}, ForceMode::Acceleration, true},
      {"at rest, an impulse", {0, 0, 0}, {0, 3, 0}, ForceMode::Impulse, true},
      {"at rest, a change of spin", {0, 0, 0}, {0, 3, 0}, ForceMode::VelocityChange, true},
  };
  for (const Case& k : cases) {
    World w;
    GameObject* o = w.createObject("top");
    o->transform().setRotation(glm::quat(0.9f, 0.1f, 0.3f, -0.2f));
    const glm::quat start = o->transform().rotation();
    auto* rb = o->addComponent<Rigidbody>();
    rb->angularVelocity = k.spin;
    if (k.torque != glm::vec3(0.0f)) rb->addTorque(k.torque, k.mode);
    w.step(0.02);
    const glm::quat now = o->transform().rotation();
    if (!k.turns) {
      EXPECT_EQ(std::memcmp(&now, &start, sizeof(now)), 0) << k.what;
      EXPECT_EQ(rb->angularVelocity, glm::vec3(0.0f)) << k.what;
      continue;
    }
    EXPECT_GT(1.0f - std::fabs(glm::dot(now, start)), 1e-7f) << k.what;
    // The turn is about the axis of the spin or the push, in world space.
    const glm::quat turn = now * glm::inverse(start);
    const glm::vec3 axis = glm::normalize(glm::vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -1.0f : 1.0f));
    const glm::vec3 expected = glm::normalize(k.spin != glm::vec3(0.0f) ? k.spin : k.torque);
    EXPECT_TRUE(near(axis, expected, 1e-3f)) << k.what;
  }
}

// movePosition and moveRotation wait for the next step and stand in for that step's own
// motion (a move for the velocity's, a turn for the spin's), each on its own; a setPosition
// or setRotation in between takes the waiting one back.
TEST_F(PhysicsTest, MovesWaitForTheNextStepAndStandInForItsOwnMotion) {
  const glm::quat facing = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  struct Case {
    const char* what;
    bool move, turn, setPositionAfter, setRotationAfter;
  };
  const Case cases[] = {
      {"a move", true, false, false, false},
      {"a turn", false, true, false, false},
      {"both", true, true, false, false},
      {"a move taken back", true, false, true, false},
      {"a turn taken back", false, true, false, true},
  };
  for (const Case& k : cases) {
    World w;
    GameObject* o = w.createObject("body");
    auto* rb = o->addComponent<Rigidbody>();
    rb->velocity = {1, 0, 0};
    rb->angularVelocity = {0, 1, 0};
    w.step(0.02);
    const glm::vec3 p0 = o->transform().position();
    const glm::quat q0 = o->transform().rotation();
    if (k.move) rb->movePosition({5, 6, 7});
    if (k.turn) rb->moveRotation(facing);
    EXPECT_EQ(o->transform().position(), p0) << k.what << ": nothing until the step";
    if (k.setPositionAfter) rb->setPosition(p0);
    if (k.setRotationAfter) rb->setRotation(q0);
    w.step(0.02);
    const glm::vec3 p1 = o->transform().position();
    const glm::quat q1 = o->transform().rotation();
    const bool moved = k.move && !k.setPositionAfter, turned = k.turn && !k.setRotationAfter;
    if (moved)
      EXPECT_EQ(p1, glm::vec3(5, 6, 7)) << k.what;
    else
      EXPECT_TRUE(near(p1, p0 + glm::vec3(0.02f, 0, 0), 1e-6f)) << k.what;
    if (turned)
      EXPECT_LT(1.0f - std::fabs(glm::dot(q1, facing)), 1e-6f) << k.what << ": the asked turn, no spin added";
    else
      EXPECT_GT(1.0f - std::fabs(glm::dot(q1, q0)), 1e-7f) << k.what << ": the spin turns it";
    // The step after goes on by the body's own motion again.
    w.step(0.02);
    EXPECT_TRUE(near(o->transform().position(), p1 + glm::vec3(0.02f, 0, 0), 1e-6f)) << k.what;
    const glm::quat q2 = o->transform().rotation();
    EXPECT_GT(1.0f - std::fabs(glm::dot(q2, q1)), 1e-7f) << k.what;
  }
}

// A sphere or a height field on its object's origin below parents is measured from the
// object's world position instead of its own world matrix: it must stand just where the
// matrix puts it, under moved, turned, scaled and mirrored parents, and so must one off its
// origin.
namespace {
// A sphere of radius 0.5 and a height field on `o`, both with this centre.
std::pair<engine::SphereCollider*, engine::HeightFieldCollider*> centredShapes(engine::GameObject& o, glm::vec3 center) {
  auto* s = o.addComponent<engine::SphereCollider>();
  s->radius = 0.5f;
  s->center = center;
  auto* field = o.addComponent<engine::HeightFieldCollider>();
  field->center = center;
  return {s, field};
}
}  // namespace

// The same for an object with no parent, turned, scaled or mirrored, on and off
// its origin; a scale that is not a number leaves the centre as the matrix does.
TEST_F(PhysicsTest, ASphereOrAFieldOnARootStandsWhereItsWorldMatrixPutsIt) {
  using namespace engine;
  struct Case {
    const char* what;
    glm::vec3 euler, scale, center;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"on its origin", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
      {"on its origin, turned and scaled", {17, 31, 43}, {2, 3, 0.5f}, {0, 0, 0}},
      {"on its origin, mirrored", {0, 90, 0}, {-1, 2, 1}, {0, 0, 0}},
      {"off its origin, turned and scaled", {17, 31, 43}, {2, 3, 0.5f}, {0.25f, -1, 2}},
      {"on its origin, a scale that is not a number", {0, 31, 0}, {nan, 1, 1}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* root = world.createObject("root");
    root->transform().setPosition({3.7f, -1.1f, 12.3f});
    root->transform().setEulerAngles(c.euler);
    root->transform().setLocalScale(c.scale);
    auto [s, field] = centredShapes(*root, c.center);
    for (int move = 0; move < 3; ++move) {
      root->transform().setPosition(root->transform().position() + glm::vec3(0, 0, -0.37f));
      const glm::vec3 expected = glm::vec3(root->transform().localToWorldMatrix() * glm::vec4(c.center, 1.0f));
      // Off its origin the turn and scale are applied to the offset, not the
      // matrix built from them: the same point to rounding.
      const auto same = [&](const glm::vec3& v) {
        if (c.center != glm::vec3(0.0f)) return near(v, expected);
        for (int i = 0; i < 3; ++i)
          if (!(v[i] == expected[i] || (std::isnan(v[i]) && std::isnan(expected[i])))) return false;
        return true;
      };
      WorldShape shape;
      s->measure(shape);
      EXPECT_TRUE(same(shape.a) && same(shape.b)) << "move " << move;
      WorldShape fieldShape;
      field->measure(fieldShape);
      EXPECT_TRUE(same(fieldShape.center)) << "the field, move " << move;
    }
    world.destroy(root);
    world.step(0.02);
  }
}

TEST_F(PhysicsTest, ASphereOrAFieldBelowParentsStandsWhereItsWorldMatrixPutsIt) {
  using namespace engine;
  struct Case {
    const char* what;
    glm::vec3 rootScale, midScale;
    glm::vec3 center;
  };
  const Case cases[] = {
      {"on its origin", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}},
      {"on its origin, scaled parents", {2, 2, 2}, {1, 3, 0.5f}, {0, 0, 0}},
      {"on its origin, a mirrored parent", {-1, 1, 1}, {1, -2, 1}, {0, 0, 0}},
      {"off its origin", {2, 2, 2}, {1, 3, 0.5f}, {0.25f, -1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* root = world.createObject("root");
    root->transform().setPosition({3.7f, -1.1f, 12.3f});
    root->transform().setEulerAngles({0, 31, 0});
    root->transform().setLocalScale(c.rootScale);
    GameObject* mid = world.createObject("mid");
    mid->transform().setParent(&root->transform(), false);
    mid->transform().setLocalPosition({0.4f, 2.2f, -5.1f});
    mid->transform().setLocalEulerAngles({17, 0, 43});
    mid->transform().setLocalScale(c.midScale);
    GameObject* leaf = world.createObject("leaf");
    leaf->transform().setParent(&mid->transform(), false);
    leaf->transform().setLocalPosition({-0.9f, 0.3f, 1.7f});
    auto [s, field] = centredShapes(*leaf, c.center);
    for (int move = 0; move < 3; ++move) {
      root->transform().setPosition(root->transform().position() + glm::vec3(0, 0, -0.37f));
      WorldShape shape;
      s->measure(shape);
      const glm::vec3 expected = leaf->transform().transformPoint(c.center);
      EXPECT_EQ(shape.a, expected) << "move " << move;
      EXPECT_EQ(shape.b, expected) << "move " << move;
      const glm::vec3 scale = glm::abs(leaf->transform().lossyScale());
      EXPECT_EQ(shape.radius, 0.5f * std::max({scale.x, scale.y, scale.z}));
      WorldShape fieldShape;
      field->measure(fieldShape);
      EXPECT_EQ(fieldShape.center, expected) << "the field, move " << move;
    }
    world.destroy(root);
    world.step(0.02);
  }
}

// The step measures the colliders below one parent from one reading of it,
// colliders of other parents and roots in between: every sphere's and height
// field's measured shape must be what measuring it alone gives, to the bit, as
// parents move, turn and scale, a child moves on its own, and a child changes
// parent.
TEST_F(PhysicsTest, TheStepMeasuresShapesBelowSharedParentsAsEachAloneWouldBe) {
  using namespace engine;
  GameObject* parents[3];
  std::vector<Collider*> shapes;
  auto addSphere = [&](GameObject* parent, glm::vec3 at, glm::vec3 center) {
    GameObject* o = world.createObject("s");
    if (parent) o->transform().setParent(&parent->transform(), false);
    o->transform().setLocalPosition(at);
    auto* c = o->addComponent<SphereCollider>();
    c->radius = 0.3f;
    c->center = center;
    shapes.push_back(c);
    // Every third one has a height field too.
    if (shapes.size() % 3 == 1) {
      auto* field = o->addComponent<HeightFieldCollider>();
      field->center = center;
      shapes.push_back(field);
    }
    o->addComponent<Rigidbody>()->isKinematic = true;
  };
  for (int p = 0; p < 3; ++p) {
    parents[p] = world.createObject("parent");
    parents[p]->transform().setPosition({3.7f * static_cast<float>(p), -1.1f, 12.3f});
    parents[p]->transform().setEulerAngles({0, 31.0f * static_cast<float>(p), 17});
    parents[p]->transform().setLocalScale({1.0f + static_cast<float>(p), 2, 0.5f});
  }
  GameObject* mid = world.createObject("mid");
  mid->transform().setParent(&parents[2]->transform(), false);
  mid->transform().setLocalPosition({0.4f, 2.2f, -5.1f});
  // Children of one parent one after the other, then those of two parents in
  // turn, a root between them, children of a child, and some off their origin.
  for (int i = 0; i < 4; ++i) addSphere(parents[0], {0.7f * static_cast<float>(i), 0.1f, -0.3f}, {0, 0, 0});
  for (int i = 0; i < 4; ++i) {
    addSphere(parents[i % 2], {-0.9f, 0.3f * static_cast<float>(i), 1.7f}, {0, 0, 0});
    if (i == 2) addSphere(nullptr, {5, 5, 5}, {0, 0, 0});
  }
  for (int i = 0; i < 3; ++i) addSphere(mid, {0.2f, 0.1f * static_cast<float>(i), 0.9f}, i == 1 ? glm::vec3(0.25f, -1, 2) : glm::vec3(0));
  addSphere(parents[1], {1.5f, 0, 0}, {0.5f, 0, 0});
  // The last one below the parent of the first: the next pass reads it anew.
  addSphere(parents[0], {0, -0.6f, 0.2f}, {0, 0, 0});
  const std::function<void(int)> changes[] = {
      [&](int) {},
      [&](int s) { parents[0]->transform().setPosition(parents[0]->transform().position() + glm::vec3(0, 0, -0.37f * s)); },
      [&](int s) { parents[1]->transform().setEulerAngles({0, 13.0f * static_cast<float>(s), 0}); },
      [&](int s) { parents[2]->transform().setLocalScale({1.5f, 0.25f * static_cast<float>(s + 1), 3}); },
      [&](int s) { shapes[1]->transform().setLocalPosition({0.1f * static_cast<float>(s), 2, 0}); },
      [&](int s) { shapes[3]->transform().setParent(&parents[s % 3]->transform(), true); },
      [&](int s) { mid->transform().setLocalEulerAngles({7.0f * static_cast<float>(s), 0, 43}); },
  };
  for (int round = 0; round < 3; ++round)
    for (size_t k = 0; k < std::size(changes); ++k) {
      SCOPED_TRACE("change " + std::to_string(k) + ", round " + std::to_string(round));
      changes[k](round + 1);
      world.step(0.02);
      for (size_t i = 0; i < shapes.size(); ++i) {
        WorldShape alone;
        shapes[i]->measure(alone);
        const WorldShape& stepped = shapes[i]->shape();
        const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        EXPECT_TRUE(same(stepped.center, alone.center)) << "shape " << i;
        EXPECT_TRUE(same(stepped.radius, alone.radius)) << "shape " << i;
        EXPECT_TRUE(same(stepped.half, alone.half)) << "shape " << i;
        EXPECT_TRUE(same(stepped.axes, alone.axes)) << "shape " << i;
        EXPECT_EQ(stepped.bounds.min(), alone.bounds.min()) << "shape " << i;
        EXPECT_EQ(stepped.bounds.max(), alone.bounds.max()) << "shape " << i;
      }
    }
}
