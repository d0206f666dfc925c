// In a crowd of mixed shapes, some moving and some standing, triggers and
// solids, with and without bodies, on layers that partly ignore each other,
// the step finds exactly the contacts that testing every pair by the rules
// finds, step after step.
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "physics_support.hpp"

using namespace engine;

namespace {

// Every pair by the rules: a trigger and a body among its sides, not one
// object or one body, layers that collide, shapes that overlap.
std::set<std::pair<const Collider*, const Collider*>> everyPairTested(Physics& physics,
                                                                     const std::vector<Collider*>& all) {
  std::set<std::pair<const Collider*, const Collider*>> found;
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      const Collider* a = all[i];
      const Collider* b = all[j];
      if (!a->participates() || !b->participates()) continue;
      if (!a->isTrigger && !b->isTrigger) continue;
      Rigidbody* ba = a->attachedRigidbody();
      Rigidbody* bb = b->attachedRigidbody();
      if (!ba && !bb) continue;
      if (&a->gameObject() == &b->gameObject() || (ba && ba == bb)) continue;
      if (!physics.layersCollide(a->layer(), b->layer())) continue;
      if (!shapes::overlap(*a, a->shape(), *b, b->shape())) continue;
      found.insert(a->physicsId() < b->physicsId() ? std::pair{a, b} : std::pair{b, a});
    }
  return found;
}

// The contacts the step delivered, from the objects' logs ("enter x-y" and "stay x-y").
std::set<std::pair<std::string, std::string>> delivered(const Journal& j) {
  std::set<std::pair<std::string, std::string>> out;
  for (const std::string& line : j) {
    if (line.rfind("exit ", 0) == 0) continue;
    const size_t space = line.find(' '), dash = line.find('-', space);
    std::string a = line.substr(space + 1, dash - space - 1), b = line.substr(dash + 1);
    if (a > b) std::swap(a, b);
    out.insert({a, b});
  }
  return out;
}

// A sphere of the crowds below: a trigger or a solid, with a log of its
// contacts and a body without gravity moving at `velocity`.
Collider* movingSphere(GameObject& o, float radius, bool trigger, const glm::vec3& velocity) {
  auto* c = o.addComponent<SphereCollider>();
  c->radius = radius;
  c->isTrigger = trigger;
  o.addComponent<ContactLog>();
  auto* rb = o.addComponent<Rigidbody>();
  rb->useGravity = false;
  rb->velocity = velocity;
  return c;
}

// One step of a crowd, checked: the step keeps exactly the pairs every pair
// test finds and delivers those; the number of them.
size_t stepMeetsEveryPair(World& w, const std::vector<Collider*>& all, const std::string& what) {
  const Journal j = stepOnce(w);
  const auto expected = everyPairTested(w.system<Physics>(), all);
  EXPECT_EQ(w.system<Physics>().contactCount(), expected.size()) << what;
  std::set<std::pair<std::string, std::string>> names;
  for (const auto& [a, b] : expected) {
    std::string x = a->gameObject().name(), y = b->gameObject().name();
    if (x > y) std::swap(x, y);
    names.insert({x, y});
  }
  EXPECT_EQ(delivered(j), names) << what;
  return expected.size();
}

}  // namespace

TEST_F(PhysicsTest, ACrowdMeetsExactlyThePairsEveryPairTestFinds) {
  struct Case {
    const char* what;
    int movingEvery;  // every so many colliders has a moving body (0: none moves)
    int triggerEvery;  // every so many is a trigger
  };
  const Case cases[] = {
      {"all moving, few triggers", 1, 5},
      {"all moving, every other a trigger", 1, 2},
      {"a few moving among still ones", 7, 3},
      {"all triggers, a third moving", 3, 1},
      {"none moving", 0, 3},
  };
  World& w = world;
  std::vector<Collider*> all;
  // The scan eight entries at a time (where the processor has it) and four at a time.
  struct WideAgain {
    ~WideAgain() { Physics::wideScan = true; }
  } wideAgain;
  for (const bool wide : {true, false}) {
    Physics::wideScan = wide;
    for (const Case& k : cases) {
      SCOPED_TRACE(wide ? "eight-wide scan" : "four-wide scan");
      for (Collider* c : all) w.destroy(&c->gameObject());
      w.flushDestroyed();
      all = mixedShapes(150, 12.0f, 0.0f, 2.0f, 1.2f);
      Random::seed(11);
      for (size_t i = 0; i < all.size(); ++i) {
        Collider* c = all[i];
        c->isTrigger = i % static_cast<size_t>(k.triggerEvery) == 0;
        c->gameObject().addComponent<ContactLog>();
        const bool moving = k.movingEvery && i % static_cast<size_t>(k.movingEvery) == 0;
        // Still colliders: every third has a body standing still, the rest none.
        if (moving || i % 3 == 1) {
          auto* rb = c->gameObject().addComponent<Rigidbody>();
          if (moving) rb->velocity = {Random::range(-6.0f, 6.0f), 0.0f, Random::range(-6.0f, 6.0f)};
        }
      }
      w.system<Physics>().setIgnoreLayers(1, 2, true);
      size_t seen = 0;
      for (int s = 0; s < 30; ++s) {
        seen += stepMeetsEveryPair(w, all, concat(k.what, ", step ", s));
        if (HasFailure()) return;
      }
      EXPECT_GT(seen, 30u) << k.what << ": the crowd is meant to touch";
      w.system<Physics>().setIgnoreLayers(1, 2, false);
    }
  }
}

// Colliders going and coming between steps (a component removed, an object
// destroyed, a collider switched off and on, new ones made) leave the others'
// places in the step's sweep to be taken over: the step still finds exactly
// the pairs every pair test finds, and the colliders made later meet too.
TEST_F(PhysicsTest, ACrowdThatLosesAndGainsCollidersMeetsExactlyThePairsEveryPairTestFinds) {
  World& w = world;
  std::vector<Collider*> all = mixedShapes(120, 10.0f, 0.0f, 2.0f, 1.2f);
  Random::seed(5);
  auto join = [&](Collider* c, size_t i) {
    c->isTrigger = i % 2 == 0;
    c->gameObject().addComponent<ContactLog>();
    c->gameObject().addComponent<Rigidbody>()->velocity = {Random::range(-6.0f, 6.0f), 0.0f,
                                                           Random::range(-6.0f, 6.0f)};
  };
  for (size_t i = 0; i < all.size(); ++i) join(all[i], i);
  int made = 0;
  size_t seen = 0;
  for (int s = 0; s < 40; ++s) {
    if (s % 2 == 1 && all.size() > 20) {
      // The collider on an object near the front goes (its object stays and
      // keeps moving), an object near the back is destroyed, and one in the
      // middle is switched off (or back on).
      Collider* gone = all[static_cast<size_t>(s) % 7];
      gone->gameObject().removeComponent(gone);
      all.erase(all.begin() + static_cast<long>(static_cast<size_t>(s) % 7));
      const size_t back = all.size() - 1 - static_cast<size_t>(s) % 5;
      w.destroy(&all[back]->gameObject());
      all.erase(all.begin() + static_cast<long>(back));
      Collider* blink = all[all.size() / 2];
      blink->setEnabled(!blink->enabled());
      w.flushDestroyed();
    }
    if (s % 3 == 2) {
      // Two new ones among the crowd.
      for (int k = 0; k < 2; ++k, ++made) {
        GameObject* o = w.createObject(concat("n", made));
        o->transform().setPosition({Random::range(-10.0f, 10.0f), 1.0f, Random::range(-10.0f, 10.0f)});
        auto* c = o->addComponent<SphereCollider>();
        c->radius = 1.0f;
        all.push_back(c);
        join(c, all.size());
      }
    }
    seen += stepMeetsEveryPair(w, all, concat("step ", s));
    if (HasFailure()) return;
  }
  EXPECT_GT(seen, 40u) << "the crowd is meant to touch";
}

// A crowd that starts strung out along x and ends strung out along z: the
// sweep's axis follows the spread some steps behind, and every step still
// finds exactly the pairs every pair test finds.
TEST_F(PhysicsTest, ACrowdWhoseSpreadTurnsAxisMeetsExactlyThePairsEveryPairTestFinds) {
  std::vector<Collider*> all;
  for (int i = 0; i < 80; ++i) {
    GameObject* o = world.createObject(concat("s", i));
    const float x = static_cast<float>(i) * 0.7f - 28.0f;
    o->transform().setPosition({x, 0.0f, static_cast<float>(i % 5) * 0.3f});
    // Drawn in along x, sent out along z, crossing one another on the way.
    all.push_back(movingSphere(*o, 0.6f, i % 2 == 0, {-x * 0.9f, 0.0f, static_cast<float>((i * 37) % 80 - 40) * 0.9f}));
  }
  size_t seen = 0;
  for (int s = 0; s < 60; ++s) {
    seen += stepMeetsEveryPair(world, all, concat("step ", s));
    if (HasFailure()) return;
  }
  EXPECT_GT(seen, 60u) << "the crowd is meant to touch";
}

// A crowd strung out along each axis in turn (the sweep then runs along it,
// and its entries hold the axes in that order), moving along that axis and
// across it: every step finds exactly the pairs every pair test finds.
TEST_F(PhysicsTest, ACrowdStrungOutAlongEachAxisMeetsExactlyThePairsEveryPairTestFinds) {
  for (const int axis : {0, 1, 2}) {
    SCOPED_TRACE(concat("strung out along axis ", axis));
    World w;
    // Every third sphere is below a turned and scaled parent, the others roots.
    GameObject* carrier = w.createObject("carrier");
    carrier->transform().setPosition({0.5f, -0.25f, 0.75f});
    carrier->transform().setEulerAngles({0.0f, 90.0f * static_cast<float>(axis), 30.0f});
    carrier->transform().setLocalScale(glm::vec3(1.25f));
    std::vector<Collider*> all;
    for (int i = 0; i < 60; ++i) {
      GameObject* o = w.createObject(concat("s", i));
      if (i % 3 == 0) o->transform().setParent(&carrier->transform());
      glm::vec3 at(0.0f), velocity(0.0f);
      at[axis] = static_cast<float>(i) * 0.8f - 24.0f;
      at[(axis + 1) % 3] = static_cast<float>(i % 4) * 0.4f;
      at[(axis + 2) % 3] = static_cast<float>(i % 3) * -0.5f;
      velocity[axis] = static_cast<float>((i * 29) % 60 - 30) * 0.5f;
      velocity[(axis + 1) % 3] = static_cast<float>(i % 7 - 3) * 0.4f;
      o->transform().setPosition(at);
      all.push_back(movingSphere(*o, 0.5f + static_cast<float>(i % 3) * 0.1f, i % 2 == 0, velocity));
    }
    size_t seen = 0;
    for (int s = 0; s < 40; ++s) {
      seen += stepMeetsEveryPair(w, all, concat("step ", s));
      if (HasFailure()) return;
    }
    EXPECT_GT(seen, 40u) << "the crowd is meant to touch";
  }
}

// Each group of contacts comes in the order of the colliders' creation (by the
// first-made side, then the other), however many there are and wherever the
// colliders stand: here spheres made in a shuffled order along a line, each
// touching its two neighbours, for a few contacts and for hundreds.
TEST_F(PhysicsTest, ManyContactsComeInTheOrderOfTheCollidersCreation) {
  std::vector<GameObject*> objects;
  for (const int n : {12, 80, 300}) {
    SCOPED_TRACE(concat(n, " spheres"));
    for (GameObject* o : objects) world.destroy(o);
    world.flushDestroyed();
    objects.clear();
    std::map<std::string, int> made;  // name -> order of creation
    for (int i = 0; i < n; ++i) {
      const std::string name = concat("s", i);
      // Made in an order apart from their places (7919 is a prime none of
      // the counts share a factor with); neighbours 1.5 apart touch.
      const float x = 1.5f * static_cast<float>((i * 7919) % n);
      objects.push_back(sphere(name, {x, 0.0f, 0.0f}, 1.0f, true, true));
      made[name] = i;
    }
    const Journal j = step();
    std::vector<std::pair<int, int>> order;  // each contact once, as delivered
    for (const std::string& line : j) {
      ASSERT_EQ(line.rfind("enter ", 0), 0u) << line;
      const size_t dash = line.find('-');
      const int a = made.at(line.substr(6, dash - 6)), b = made.at(line.substr(dash + 1));
      const std::pair<int, int> contact{std::min(a, b), std::max(a, b)};
      if (order.empty() || order.back() != contact) order.push_back(contact);
    }
    EXPECT_EQ(order.size(), static_cast<size_t>(n - 1));
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
  }
}

// Colliders switched off and on in many ways between steps: whole groups under
// one parent going inactive and coming back (the terrain's tiles do), single
// colliders switched, colliders removed and objects destroyed while switched
// off or just switched on, and new ones made under a group that is off. Every
// step still finds exactly the pairs every pair test finds.
TEST_F(PhysicsTest, ACrowdSwitchedOffAndOnByGroupsMeetsExactlyThePairsEveryPairTestFinds) {
  World& w = world;
  std::vector<GameObject*> groups;
  std::vector<Collider*> all;
  Random::seed(9);
  int made = 0;
  auto member = [&](GameObject& group, bool trigger) {
    GameObject* o = w.createObject(concat("m", made++));
    o->transform().setParent(&group.transform(), false);
    o->transform().setLocalPosition({Random::range(-3.0f, 3.0f), 0.0f, Random::range(-3.0f, 3.0f)});
    all.push_back(movingSphere(*o, Random::range(0.4f, 1.1f), trigger,
                               {Random::range(-4.0f, 4.0f), 0.0f, Random::range(-4.0f, 4.0f)}));
  };
  for (int g = 0; g < 8; ++g) {
    GameObject* group = w.createObject(concat("g", g));
    group->transform().setPosition({static_cast<float>(g % 4) * 4.0f - 6.0f, 0.0f, static_cast<float>(g / 4) * 4.0f});
    groups.push_back(group);
    for (int k = 0; k < 12; ++k) member(*group, k % 2 == 0);
  }
  auto forget = [&](Collider* c) { std::erase(all, c); };
  size_t seen = 0;
  for (int s = 0; s < 48; ++s) {
    // Groups go off and come back in turn; some steps two at once.
    groups[static_cast<size_t>(s) % groups.size()]->setActive(s % 3 != 0);
    if (s % 4 == 1) groups[static_cast<size_t>(s + 3) % groups.size()]->setActive(false);
    if (s % 4 == 3) groups[static_cast<size_t>(s + 1) % groups.size()]->setActive(true);
    // A single collider switched, another switched twice (it ends as it was).
    Collider* blink = all[static_cast<size_t>(s * 7) % all.size()];
    blink->setEnabled(!blink->enabled());
    Collider* twice = all[static_cast<size_t>(s * 11 + 3) % all.size()];
    twice->setEnabled(!twice->enabled());
    twice->setEnabled(!twice->enabled());
    if (s % 5 == 2) {
      // One removed right after being switched; an object destroyed whatever its state.
      Collider* gone = all[static_cast<size_t>(s * 13) % all.size()];
      gone->setEnabled(!gone->enabled());
      forget(gone);
      gone->gameObject().removeComponent(gone);
      Collider* doomed = all[static_cast<size_t>(s * 17 + 5) % all.size()];
      forget(doomed);
      w.destroy(&doomed->gameObject());
      w.flushDestroyed();
    }
    // New ones under a group, which may be off.
    if (s % 6 == 4) member(*groups[static_cast<size_t>(s) % groups.size()], s % 12 == 4);
    seen += stepMeetsEveryPair(w, all, concat("step ", s));
    if (HasFailure()) return;
  }
  EXPECT_GT(seen, 48u) << "the crowd is meant to touch";
}
