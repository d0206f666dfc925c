// Queries among many colliders (where the physics system answers from a grid
// over the measured shapes) give what testing every collider one by one gives,
// and see shapes moved or changed a moment before.
#include <cmath>
#include <optional>

#include "physics_support.hpp"

using namespace engine;

namespace {

class CrowdQueryTest : public PhysicsTest {
 protected:
  std::vector<Collider*> all;

  // A field of mixed shapes, some rotated, some small and some large, one a
  // flat plate wider than many cells.
  void SetUp() override {
    PhysicsTest::SetUp();
    all = mixedShapes(240, 60.0f, -3.0f, 3.0f, 3.0f);
    GameObject* plate = world.createObject("plate");
    plate->transform().setPosition({0, -8, 0});
    auto* b = plate->addComponent<BoxCollider>();
    b->size = {150, 1, 150};
    all.push_back(b);
    world.step(0.02);
  }

  // The nearest hit found by asking each collider on its own.
  std::optional<RaycastHit> oneByOne(glm::vec3 o, glm::vec3 d, float maxDistance, uint32_t mask,
                                     TriggerQuery triggers) {
    std::optional<RaycastHit> best;
    for (Collider* c : all) {
      if (!c->enabled() || !(mask & layerBit(c->layer()))) continue;
      if (triggers == TriggerQuery::Ignore && c->isTrigger) continue;
      auto h = c->raycast(o, d, maxDistance);
      if (h && (!best || h->distance < best->distance ||
                (h->distance == best->distance && c->physicsId() < best->collider->physicsId())))
        best = h;
    }
    return best;
  }

  void expectSameRays(const char* when) {
    Random::seed(11);
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
      glm::vec3 o{Random::range(-80.0f, 80.0f), Random::range(-2.0f, 12.0f), Random::range(-80.0f, 80.0f)};
      glm::vec3 d = Random::onUnitSphere();
      if (i % 4 == 0) d = {d.x, 0.0f, d.z};  // along the plane
      if (i % 9 == 0) d = {0, -1, 0};          // straight down
      float maxDistance = i % 3 == 0 ? kInfinity : Random::range(1.0f, 120.0f);
      uint32_t mask = i % 5 == 0 ? layerBit(1) | layerBit(2) : kAllLayers;
      TriggerQuery triggers = i % 2 ? TriggerQuery::Ignore : TriggerQuery::Collide;
      auto got = Physics::raycast(o, d, maxDistance, mask, triggers);
      auto want = oneByOne(o, d, maxDistance, mask, triggers);
      ASSERT_EQ(got.has_value(), want.has_value()) << when << " ray " << i;
      if (!got) continue;
      ++hits;
      EXPECT_EQ(got->collider, want->collider) << when << " ray " << i;
      EXPECT_FLOAT_EQ(got->distance, want->distance) << when << " ray " << i;
    }
    EXPECT_GT(hits, 100) << when << ": the rays should hit often enough to mean something";
  }
};

TEST_F(CrowdQueryTest, RaysFindWhatTestingEachColliderFinds) {
  expectSameRays("after a step");
  expectSameRays("asked again");
}

TEST_F(CrowdQueryTest, RaysSeeShapesMovedOrChangedSinceTheLastQuery) {
  expectSameRays("first");
  // Between two queries and without a step: a move, a grown sphere, a switched-off
  // box, a new collider, a destroyed one.
  all[0]->transform().setPosition({5, 0, 5});
  static_cast<SphereCollider*>(all[3])->radius = 9.0f;
  all[4]->setEnabled(false);
  GameObject* fresh = world.createObject("fresh");
  fresh->transform().setPosition({-20, 0, 20});
  auto* s = fresh->addComponent<SphereCollider>();
  s->radius = 6.0f;
  all.push_back(s);
  expectSameRays("after the changes");
  all[4]->setEnabled(true);
  static_cast<BoxCollider*>(all[7])->size = {30, 2, 30};
  all[7]->center = {0, 3, 0};
  expectSameRays("after a box grew");
}

TEST_F(CrowdQueryTest, OverlapAndSphereCastMatchTestingEachCollider) {
  Random::seed(5);
  for (int i = 0; i < 200; ++i) {
    glm::vec3 c{Random::range(-70.0f, 70.0f), Random::range(-4.0f, 4.0f), Random::range(-70.0f, 70.0f)};
    float r = Random::range(0.1f, 8.0f);
    std::vector<Collider*> want;
    for (Collider* k : all)
      if (glm::distance(k->closestPoint(c), c) <= r + 1e-4f) want.push_back(k);
    std::sort(want.begin(), want.end(), [](Collider* a, Collider* b) { return a->physicsId() < b->physicsId(); });
    auto got = Physics::overlapSphere(c, r);
    // Shapes touching within rounding may go either way; everything else must agree.
    for (Collider* k : all) {
      float gap = glm::distance(k->closestPoint(c), c) - r;
      if (std::fabs(gap) < 1e-3f) continue;
      bool in = std::find(got.begin(), got.end(), k) != got.end();
      EXPECT_EQ(in, gap < 0.0f) << "overlap " << i << " " << k->gameObject().name();
    }
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end(),
                               [](Collider* a, Collider* b) { return a->physicsId() < b->physicsId(); }));
    if (i == 100) static_cast<SphereCollider*>(all[0])->radius = 12.0f;  // seen by the next query
  }
  // A sphere cast through the crowd stops at the first shape in its way.
  auto first = Physics::sphereCast({-90, 0, 0.5f}, 0.5f, {1, 0, 0}, 200);
  ASSERT_TRUE(first);
  float nearest = kInfinity;
  for (Collider* k : all) {
    float stepLen = 0.05f;
    for (float t = 0; t < first->distance + 1.0f && t < nearest; t += stepLen)
      if (glm::distance(k->closestPoint({-90 + t, 0, 0.5f}), glm::vec3(-90 + t, 0, 0.5f)) <= 0.5f) {
        nearest = t;
        break;
      }
  }
  EXPECT_NEAR(first->distance, nearest, 0.06f);
}

}  // namespace
