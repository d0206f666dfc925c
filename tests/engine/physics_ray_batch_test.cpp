// Many rays cast together give, ray by ray, the very hit each would get cast
// alone: among a crowd and among a few colliders, right after a step, and after
// shapes moved, grew, were switched off, came or went without a step.
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "physics_support.hpp"

using namespace engine;

namespace {

class RayBatchTest : public PhysicsTest {
 protected:
  std::vector<Collider*> all;

  // `n` mixed shapes, a height field under them and a wide plate lower down.
  void field(int n) {
    all = mixedShapes(n, 30.0f, -1.0f, 4.0f, 2.5f);
    GameObject* tile = world.createObject("tile");
    tile->transform().setPosition({-20, -3, -20});
    auto* f = tile->addComponent<HeightFieldCollider>();
    std::vector<float> h;
    for (int z = 0; z < 9; ++z)
      for (int x = 0; x < 9; ++x) h.push_back(std::sin(0.7f * static_cast<float>(x)) + 0.5f * static_cast<float>(z % 3));
    EXPECT_TRUE(f->setHeights(9, 9, h));
    f->cellSize = {5, 5};
    all.push_back(f);
    GameObject* plate = world.createObject("plate");
    plate->transform().setPosition({0, -8, 0});
    auto* b = plate->addComponent<BoxCollider>();
    b->size = {100, 1, 100};
    all.push_back(b);
    world.step(0.02);
  }

  // The rays of one batch: a grid looking down, slanted and level ones, one
  // starting inside a shape, one of no direction.
  static std::vector<Ray> rays(glm::vec3 around) {
    std::vector<Ray> r;
    for (float dx : {-8.0f, -5.0f, -2.5f, 0.0f, 2.5f, 5.0f, 8.0f})
      for (float dz : {-1.5f, 0.0f, 2.0f, 4.5f, 7.5f}) r.emplace_back(around + glm::vec3(dx, 60.0f, dz), glm::vec3(0, -1, 0));
    r.emplace_back(around + glm::vec3(0, 10, 0), glm::vec3(0.3f, -1.0f, 0.2f));
    r.emplace_back(around + glm::vec3(-40, 1, 0), glm::vec3(1, 0, 0));
    r.emplace_back(glm::vec3(0, -8, 0), glm::vec3(0, 1, 0));  // from inside the plate
    Ray none;
    none.origin = around;
    none.direction = glm::vec3(0.0f);
    r.push_back(none);
    return r;
  }

  // Every batch answer against the ray cast alone, field by field and to the bit.
  int expectSame(const char* when, float maxDistance, uint32_t mask, TriggerQuery triggers) {
    int hits = 0;
    for (glm::vec3 around : {glm::vec3(0, 0, 0), glm::vec3(-12, 0, 7), glm::vec3(18, 0, -15)}) {
      const std::vector<Ray> rs = rays(around);
      std::vector<std::optional<RaycastHit>> got(rs.size() + 1);  // one more than asked: left as it was
      got.back() = RaycastHit{};
      Physics::raycastAll(rs, got, maxDistance, mask, triggers);
      EXPECT_TRUE(got.back().has_value() && got.back()->collider == nullptr) << when;
      for (size_t i = 0; i < rs.size(); ++i) {
        const auto want = Physics::raycast(rs[i].origin, rs[i].direction, maxDistance, mask, triggers);
        EXPECT_EQ(got[i].has_value(), want.has_value()) << when << " ray " << i;
        if (!want || !got[i]) continue;
        ++hits;
        EXPECT_EQ(got[i]->collider, want->collider) << when << " ray " << i;
        EXPECT_EQ(0, std::memcmp(&got[i]->distance, &want->distance, sizeof(float))) << when << " ray " << i;
        EXPECT_EQ(got[i]->point, want->point) << when << " ray " << i;
        EXPECT_EQ(got[i]->normal, want->normal) << when << " ray " << i;
      }
    }
    return hits;
  }

  void expectSameEveryWay(const char* when) {
    int hits = expectSame(when, 120.0f, kAllLayers, TriggerQuery::Ignore);
    hits += expectSame(when, 120.0f, kAllLayers, TriggerQuery::Collide);
    hits += expectSame(when, kInfinity, kAllLayers, TriggerQuery::Collide);
    hits += expectSame(when, 61.0f, layerBit(1) | layerBit(2), TriggerQuery::Collide);
    EXPECT_GT(hits, 150) << when << ": the rays should hit often enough to mean something";
    // A negative reach finds nothing, as for a ray alone.
    const std::vector<Ray> rs = rays({});
    std::vector<std::optional<RaycastHit>> got(rs.size());
    Physics::raycastAll(rs, got, -1.0f);
    for (const auto& h : got) EXPECT_FALSE(h.has_value()) << when;
  }
};

}  // namespace

TEST_F(RayBatchTest, EachRayGetsTheHitItGetsAloneAmongACrowd) {
  field(240);
  expectSameEveryWay("after a step");
  expectSameEveryWay("asked again");
}

TEST_F(RayBatchTest, EachRayGetsTheHitItGetsAloneAmongAFew) {
  field(12);
  expectSameEveryWay("after a step");
  expectSameEveryWay("asked again");
}

TEST_F(RayBatchTest, RaysCastTogetherSeeEveryChangeSinceTheLastQuery) {
  field(240);
  struct Case {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"a shape moved under the rays", [this] { all[0]->transform().setPosition({0, 20, 2}); }},
      {"a parent moved", [this] {
         GameObject* p = world.createObject("parent");
         all[1]->transform().setParent(&p->transform(), true);
         p->transform().setPosition({-12, 15, 7});
       }},
      {"a sphere grew", [this] { static_cast<SphereCollider*>(all[3])->radius = 9.0f; }},
      {"a box grew and its centre rose", [this] {
         static_cast<BoxCollider*>(all[7])->size = {30, 2, 30};
         all[7]->center = {0, 3, 0};
       }},
      {"a shape switched off", [this] { all[4]->setEnabled(false); }},
      {"a shape switched on again", [this] { all[4]->setEnabled(true); }},
      {"an object deactivated", [this] { all[6]->gameObject().setActive(false); }},
      {"a shape turned into a trigger", [this] { all[9]->isTrigger = true; }},
      {"a layer changed", [this] { all[10]->gameObject().setLayer(5); }},
      {"a new shape right under the rays", [this] {
         GameObject* o = world.createObject("fresh");
         o->transform().setPosition({18, 10, -15});
         auto* s = o->addComponent<SphereCollider>();
         s->radius = 6.0f;
         all.push_back(s);
       }},
      {"a shape destroyed", [this] { world.destroy(&all[12]->gameObject()); }},
      {"the height field raised", [this] {
         world.find("tile")->transform().setPosition({-20, 2, -20});
       }},
  };
  expectSameEveryWay("first");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    expectSameEveryWay(c.name);
  }
}
