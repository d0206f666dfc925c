#include <glm/gtc/epsilon.hpp>

#include "physics_support.hpp"

using namespace engine;

namespace {
// A 3 x 3 vertex field, 2 units per cell, rising along x: heights 0, 1, 2.
HeightFieldCollider* slope(World& world, const char* name = "tile") {
  GameObject* o = world.createObject(name);
  auto* f = o->addComponent<HeightFieldCollider>();
  EXPECT_TRUE(f->setHeights(3, 3, {0, 1, 2, 0, 1, 2, 0, 1, 2}));
  f->cellSize = {2, 2};
  return f;
}
}  // namespace

TEST_F(PhysicsTest, RaysMeetTheHeightFieldSurfaceFromAbove) {
  HeightFieldCollider* f = slope(world);
  struct Case {
    glm::vec3 origin, dir;
    bool hit;
    float y;  // surface height where it lands
  };
  const Case cases[] = {
      {{1, 10, 1}, {0, -1, 0}, true, 0.5f},
      {{3, 10, 3}, {0, -1, 0}, true, 1.5f},
      {{4, 10, 4}, {0, -1, 0}, true, 2.0f},
      {{-1, 10, 1}, {0, -1, 0}, false, 0},   // beside the grid
      {{1, -3, 1}, {0, 1, 0}, false, 0},     // from below
      {{1, 10, 1}, {0, 1, 0}, false, 0},     // away from it
      {{-5, 1, 1}, {1, 0, 0}, true, 1.0f},   // level ray into the rising slope hits at x 2
  };
  for (const Case& c : cases) {
    auto h = Physics::raycast(c.origin, c.dir, 100);
    ASSERT_EQ(h.has_value(), c.hit) << c.origin.x << "," << c.origin.y << "," << c.origin.z;
    if (!h) continue;
    EXPECT_EQ(h->collider, f);
    EXPECT_NEAR(h->point.y, c.y, 1e-3f);
    EXPECT_GT(h->normal.y, 0.8f);
    EXPECT_LT(h->normal.x, 0.0f) << "the slope faces -x";
  }
  auto side = Physics::raycast({-5, 1, 1}, {1, 0, 0}, 100);
  ASSERT_TRUE(side);
  EXPECT_NEAR(side->point.x, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, HeightFieldFollowsItsTransformAndIsRebuiltAtRunTime) {
  HeightFieldCollider* f = slope(world);
  f->transform().setPosition({100, -5, 0});
  f->transform().setLocalScale({1, 2, 1});  // heights doubled
  auto h = Physics::raycast({103, 10, 1}, {0, -1, 0}, 100);
  ASSERT_TRUE(h);
  EXPECT_NEAR(h->point.y, -5 + 2 * 1.5f, 1e-3f);
  EXPECT_TRUE(f->setHeights(2, 2, {4, 4, 4, 4}));
  h = Physics::raycast({101, 10, 1}, {0, -1, 0}, 100);
  ASSERT_TRUE(h);
  EXPECT_NEAR(h->point.y, 3.0f, 1e-3f);
  auto s = f->surfacePoint({101.5f, 50, 0.5f});
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->y, 3.0f, 1e-3f);
  // A malformed array keeps the field as it was.
  EXPECT_FALSE(f->setHeights(3, 3, {1, 2, 3}));
  EXPECT_FALSE(f->setHeights(2, 2, {0, 0, 0, std::nanf("")}));
  EXPECT_EQ(f->columns, 2);
  EXPECT_TRUE(Physics::raycast({101, 10, 1}, {0, -1, 0}, 100));
  // Heights set field by field (as a scene file would) with the wrong count: collides with nothing.
  f->heights = {1, 2, 3};
  EXPECT_FALSE(Physics::raycast({101, 10, 1}, {0, -1, 0}, 100));
}

TEST_F(PhysicsTest, SpheresAndBoxesTouchTheHeightFieldNearItsSurface) {
  HeightFieldCollider* f = slope(world);
  struct Case {
    const char* what;
    glm::vec3 at;
    float radius;
    bool touching;
  };
  const Case cases[] = {
      {"just above the surface", {1, 0.5f + 0.4f, 1}, 0.5f, true},
      {"clear of the surface", {1, 0.5f + 0.7f, 1}, 0.5f, false},
      {"buried in the solid", {1, -0.5f, 1}, 0.1f, true},
      {"under the solid", {1, -3.0f, 1}, 0.5f, false},
      {"beside the grid", {-1, 0, 1}, 0.5f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!Physics::overlapSphere(c.at, c.radius).empty(), c.touching) << c.what;

  // Trigger contacts: a terrain tile trigger and the ship's box with a body.
  f->isTrigger = true;
  f->gameObject().addComponent<ContactLog>();
  GameObject* ship = world.createObject("ship");
  ship->transform().setPosition({3, 3, 2});
  ship->addComponent<BoxCollider>();
  auto* rb = ship->addComponent<Rigidbody>();
  ship->addComponent<ContactLog>();
  EXPECT_EQ(step(), Journal{});
  rb->movePosition({3, 1.8f, 2});  // bottom at 1.3, surface 1.5 there
  EXPECT_EQ(step(), (Journal{"enter tile-ship", "enter ship-tile"}));
  // A capsule lying across the slope.
  GameObject* log = world.createObject("log");
  log->transform().setPosition({2, 1.4f, 3});
  auto* cap = log->addComponent<CapsuleCollider>();
  cap->direction = 0;
  cap->height = 3;
  cap->radius = 0.3f;
  log->addComponent<Rigidbody>()->isKinematic = true;
  EXPECT_EQ(step(), (Journal{"enter tile-log", "stay tile-ship", "stay ship-tile"}));
}
