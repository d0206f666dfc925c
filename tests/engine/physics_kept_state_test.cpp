// The physics step keeps what it found from one step to the next: each
// collider's place in the sweep with its bounds and flags, and the body that
// moves it. Every way those can go stale must be seen at the next step.
#include <algorithm>
#include <functional>

#include "physics_support.hpp"

using namespace engine;

// A row of still spheres fills the sweep; a trigger "probe" with a body sits
// apart at x = 100 and a solid "mark" at x = 3 touches the trigger "zone" at
// x = 2 from the first step on. Each case changes one thing between two steps.
TEST_F(PhysicsTest, TheSweepSeesEveryChangeOfAColliderAtTheNextStep) {
  struct Case {
    const char* what;
    std::function<void(World&, GameObject& probe, GameObject& zone, GameObject& mark)> change;
    Journal expected;
  };
  const Case cases[] = {
      {"the probe jumped across the whole row onto the zone",
       [](World&, GameObject& p, GameObject&, GameObject&) { p.transform().setPosition({2, 0, 0.5f}); },
       {"enter zone-probe", "enter probe-zone"}},
      {"the probe moved onto the mark and measured by a ray between the steps",
       [](World&, GameObject& p, GameObject&, GameObject&) {
         p.transform().setPosition({3.3f, 0, 0.5f});
         // The query measures the moved shape first; the step must still see it moved.
         EXPECT_TRUE(Physics::raycast({3.3f, 5, 0.5f}, {0, -1, 0}, 10.0f).has_value());
       },
       {"enter mark-probe", "enter probe-mark"}},
      {"the zone's radius grew over the probe's place",
       [](World&, GameObject& p, GameObject& z, GameObject&) {
         p.transform().setPosition({8.5f, 0, 0});
         z.getComponent<SphereCollider>()->radius = 7.5f;
       },
       {"enter zone-probe", "enter probe-zone"}},
      {"the zone's collider was removed", [](World&, GameObject&, GameObject& z,
                                             GameObject&) { z.removeComponent(z.getComponent<SphereCollider>()); },
       {"exit mark-zone"}},
      {"the mark's object was destroyed", [](World& w, GameObject&, GameObject&, GameObject& m) { w.destroy(&m); },
       {"exit zone-mark"}},
      {"the zone went to a layer that ignores the mark's",
       [](World&, GameObject&, GameObject& z, GameObject&) { z.setLayer(9); },
       {"exit zone-mark", "exit mark-zone"}},
      {"the zone's collider was switched off",
       [](World&, GameObject&, GameObject& z, GameObject&) { z.getComponent<SphereCollider>()->setEnabled(false); },
       {"exit zone-mark", "exit mark-zone"}},
      {"the zone's object was deactivated", [](World&, GameObject&, GameObject& z, GameObject&) { z.setActive(false); },
       {"exit mark-zone"}},
      {"the zone became solid: two solids make no contact",
       [](World&, GameObject&, GameObject& z, GameObject&) { z.getComponent<SphereCollider>()->isTrigger = false; },
       {"exit zone-mark", "exit mark-zone"}},
      {"the mark became a trigger: still a contact",
       [](World&, GameObject&, GameObject&, GameObject& m) { m.getComponent<SphereCollider>()->isTrigger = true; },
       {"stay zone-mark", "stay mark-zone"}},
      {"the mark lost its body", [](World&, GameObject&, GameObject&,
                                     GameObject& m) { m.removeComponent(m.getComponent<Rigidbody>()); },
       {"exit zone-mark", "exit mark-zone"}},
      {"a new trigger with a body was made on the zone",
       [](World& w, GameObject&, GameObject&, GameObject&) { ball(w, "late", {2, 0, -0.5f}, 0.5f, true, true); },
       {"enter zone-late", "enter late-zone"}},
      {"the row was spread along z, so the sweep turned to that axis",
       [](World& w, GameObject& p, GameObject&, GameObject&) {
         int k = 0;
         for (GameObject* o : w.allObjects())
           if (o->name() == "row") o->transform().setPosition({50, 0, 400.0f * static_cast<float>(k++)});
         p.transform().setPosition({2.5f, 0, 0.5f});
       },
       {"enter zone-probe", "enter probe-zone", "enter mark-probe", "enter probe-mark"}},
  };
  for (const Case& c : cases) {
    World w;
    Physics::ignoreLayerCollision(9, 0);
    for (int i = 0; i < 40; ++i) ball(w, "row", {10.0f + 2.0f * static_cast<float>(i), 0, 0}, 0.5f, false, false);
    GameObject* zone = ball(w, "zone", {2, 0, 0}, 0.75f, true, false);
    GameObject* mark = ball(w, "mark", {3, 0, 0}, 0.5f, false, true);
    GameObject* probe = ball(w, "probe", {100, 0, 0.5f}, 0.5f, true, true);
    ASSERT_EQ(stepOnce(w), (Journal{"enter zone-mark", "enter mark-zone"})) << c.what;
    ASSERT_EQ(stepOnce(w), (Journal{"stay zone-mark", "stay mark-zone"})) << c.what;
    // A change that ends a contact at once (a removed collider) is heard before the step.
    ContactLog::journal().clear();
    c.change(w, *probe, *zone, *mark);
    w.flushDestroyed();
    w.step(0.02);
    Journal got = ContactLog::journal();
    std::erase_if(got, [](const std::string& s) { return s == "stay zone-mark" || s == "stay mark-zone"; });
    Journal want = c.expected;
    std::erase_if(want, [](const std::string& s) { return s == "stay zone-mark" || s == "stay mark-zone"; });
    EXPECT_EQ(got, want) << c.what;
  }
}

// The body that moves a collider is kept between steps; each way it can
// change is seen at the next step. A trigger "hull" without a body of its own
// sits on a trigger "pickup" (no body either): contact only while the hull has
// a body on itself or a parent.
TEST_F(PhysicsTest, AColliderHearsOfEveryChangeOfTheBodyThatMovesIt) {
  struct Case {
    const char* what;
    bool bodyBefore;  // the hull starts under the "ship", which has a body
    std::function<void(World&, GameObject& ship, GameObject& dock, GameObject& hull)> change;
    bool contactAfter;
  };
  const Case cases[] = {
      {"re-parented from the dock to the ship", false,
       [](World&, GameObject& s, GameObject&, GameObject& h) { h.transform().setParent(&s.transform()); }, true},
      {"re-parented from the ship to the dock", true,
       [](World&, GameObject&, GameObject& d, GameObject& h) { h.transform().setParent(&d.transform()); }, false},
      {"taken off the ship to the top", true,
       [](World&, GameObject&, GameObject&, GameObject& h) { h.transform().setParent(nullptr); }, false},
      {"the dock it hangs from moved under the ship", false,
       [](World&, GameObject& s, GameObject& d, GameObject&) { d.transform().setParent(&s.transform()); }, true},
      {"the dock it hangs from got a body", false,
       [](World&, GameObject&, GameObject& d, GameObject&) { d.addComponent<Rigidbody>()->useGravity = false; }, true},
      {"the ship's body was removed", true,
       [](World&, GameObject& s, GameObject&, GameObject&) { s.removeComponent(s.getComponent<Rigidbody>()); },
       false},
      {"the ship's body was destroyed", true,
       [](World& w, GameObject& s, GameObject&, GameObject&) { w.destroy(s.getComponent<Rigidbody>()); }, false},
      {"the hull got a body of its own", false,
       [](World&, GameObject&, GameObject&, GameObject& h) { h.addComponent<Rigidbody>()->useGravity = false; }, true},
      {"an object was made elsewhere", true,
       [](World& w, GameObject&, GameObject&, GameObject&) { w.createObject("elsewhere"); }, true},
  };
  for (const Case& c : cases) {
    World w;
    GameObject* ship = w.createObject("ship");
    ship->addComponent<Rigidbody>()->useGravity = false;
    GameObject* dock = w.createObject("dock");
    GameObject* hull = ball(w, "hull", {0, 0, 0}, 0.5f, true, false);
    hull->transform().setParent(c.bodyBefore ? &ship->transform() : &dock->transform());
    ball(w, "pickup", {0, 0, 0.5f}, 0.5f, true, false);
    stepOnce(w);
    ASSERT_EQ(!stepOnce(w).empty(), c.bodyBefore) << c.what;
    c.change(w, *ship, *dock, *hull);
    w.flushDestroyed();
    EXPECT_EQ(hull->getComponent<SphereCollider>()->attachedRigidbody() != nullptr, c.contactAfter) << c.what;
    Journal got = stepOnce(w);
    const bool contact =
        std::count(got.begin(), got.end(), "stay hull-pickup") + std::count(got.begin(), got.end(), "enter hull-pickup") > 0;
    EXPECT_EQ(contact, c.contactAfter) << c.what;
  }
}

// A new parent far up the chain changes the body as surely as the collider's
// own; a new parent anywhere else leaves it, while the collider moves each step.
TEST_F(PhysicsTest, AColliderMovingEveryStepHearsOfANewParentTwoLevelsUp) {
  World w;
  GameObject* ship = w.createObject("ship");
  ship->addComponent<Rigidbody>()->useGravity = false;
  GameObject* rack = w.createObject("rack");
  GameObject* dock = w.createObject("dock");
  dock->transform().setParent(&rack->transform());
  GameObject* hull = ball(w, "hull", {0, 0, 0}, 0.5f, true, false);
  hull->transform().setParent(&dock->transform());
  ball(w, "pickup", {0, 0, 0.5f}, 0.5f, true, false);
  auto touching = [](const Journal& got) {
    return std::count(got.begin(), got.end(), "stay hull-pickup") + std::count(got.begin(), got.end(), "enter hull-pickup") > 0;
  };
  float x = 0.0f;
  auto nudge = [&] {
    x = x == 0.0f ? 0.01f : 0.0f;
    rack->transform().setPosition({x, 0, 0});
  };
  for (int i = 0; i < 3; ++i) {
    nudge();
    EXPECT_FALSE(touching(stepOnce(w))) << "no body yet, step " << i;
  }
  // Elsewhere: another object takes a parent.
  w.createObject("crate")->transform().setParent(&dock->transform());
  nudge();
  EXPECT_FALSE(touching(stepOnce(w)));
  rack->transform().setParent(&ship->transform());
  nudge();
  EXPECT_TRUE(touching(stepOnce(w)));
  rack->transform().setParent(nullptr);
  nudge();
  EXPECT_FALSE(touching(stepOnce(w)));
}

// Two colliders moved by one body make no contact with each other; once one of
// them is moved by another body they do.
TEST_F(PhysicsTest, CollidersOfOneBodyMeetOnceTheyBelongToTwo) {
  World w;
  GameObject* ship = w.createObject("ship");
  ship->addComponent<Rigidbody>()->useGravity = false;
  GameObject* other = w.createObject("other");
  other->addComponent<Rigidbody>()->useGravity = false;
  GameObject* hull = ball(w, "hull", {0, 0, 0}, 0.5f, true, false);
  GameObject* wing = ball(w, "wing", {0, 0, 0.5f}, 0.5f, true, false);
  hull->transform().setParent(&ship->transform());
  wing->transform().setParent(&ship->transform());
  stepOnce(w);
  EXPECT_EQ(stepOnce(w), Journal{});
  wing->transform().setParent(&other->transform());
  EXPECT_EQ(stepOnce(w), (Journal{"enter hull-wing", "enter wing-hull"}));
}

// Twelve triggers on one spot, under two bodies in turn, so that the scan
// meets colliders of one body and of the other side by side in one test of
// four or eight entries: the contacts are exactly the pairs across the two
// bodies, through moves from one body to the other, a body taken away and a
// new one put in its place (often where the old one lay).
TEST_F(PhysicsTest, CollidersOfTwoBodiesSideBySideMeetOnlyAcross) {
  World w;
  GameObject* a = w.createObject("a");
  a->addComponent<Rigidbody>()->useGravity = false;
  GameObject* b = w.createObject("b");
  b->addComponent<Rigidbody>()->useGravity = false;
  std::vector<GameObject*> parts;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "p" + std::to_string(i);
    parts.push_back(ball(w, name.c_str(), {0.01f * static_cast<float>(i), 0, 0}, 1.0f, true, false));
  }
  auto under = [&](auto bodyOf) {
    for (int i = 0; i < 12; ++i) parts[static_cast<size_t>(i)]->transform().setParent(&bodyOf(i)->transform());
  };
  struct WideAgain {
    ~WideAgain() { Physics::wideScan = true; }
  } wideAgain;
  Physics& physics = w.system<Physics>();
  for (const bool wide : {true, false}) {
    SCOPED_TRACE(wide ? "eight-wide scan" : "four-wide scan");
    Physics::wideScan = wide;
    struct Case {
      const char* what;
      std::function<void()> change;
      size_t contacts;
    };
    const Case cases[] = {
        {"every other under a, the rest under b", [&] { under([&](int i) { return i % 2 ? a : b; }); }, 36},
        {"all under a", [&] { under([&](int) { return a; }); }, 0},
        {"the first five under b", [&] { under([&](int i) { return i < 5 ? b : a; }); }, 35},
        {"all under b", [&] { under([&](int) { return b; }); }, 0},
        {"b's body taken away: no body at all",
         [&] { b->removeComponent(b->getComponent<Rigidbody>()); }, 0},
        {"a new body on b", [&] { b->addComponent<Rigidbody>()->useGravity = false; }, 0},
        {"the last three under a", [&] { under([&](int i) { return i >= 9 ? a : b; }); }, 27},
    };
    for (const Case& c : cases) {
      c.change();
      w.flushDestroyed();
      stepOnce(w);
      EXPECT_EQ(physics.contactCount(), c.contacts) << c.what;
    }
  }
}

// A character controller's sweep skips the colliders of its own body; the
// body is the one it has now, not the one it had at the last step.
TEST_F(PhysicsTest, ASweepSkipsTheCollidersOfTheBodyItHasNow) {
  World w;
  GameObject* ship = w.createObject("ship");
  ship->addComponent<Rigidbody>()->useGravity = false;
  GameObject* mover = w.createObject("mover");
  auto* own = mover->addComponent<SphereCollider>();
  own->radius = 0.5f;
  GameObject* wall = w.createObject("wall");
  wall->transform().setPosition({0, 0, 3});
  wall->addComponent<BoxCollider>()->size = {4, 4, 1};
  wall->transform().setParent(&ship->transform());
  Physics& physics = w.system<Physics>();
  w.step(0.02);
  auto hit = physics.sweepQuery({0, 0, 0}, {0, 0, 0}, 0.5f, {0, 0, 1}, 10.0f, kAllLayers, TriggerQuery::Collide, own);
  ASSERT_TRUE(hit.has_value()) << "the mover has no body yet: the wall is in the way";
  EXPECT_NEAR(hit->distance, 2.0f, 1e-3f);
  mover->transform().setParent(&ship->transform());
  hit = physics.sweepQuery({0, 0, 0}, {0, 0, 0}, 0.5f, {0, 0, 1}, 10.0f, kAllLayers, TriggerQuery::Collide, own);
  EXPECT_FALSE(hit.has_value()) << "the wall now belongs to the mover's own body";
  mover->transform().setParent(nullptr);
  hit = physics.sweepQuery({0, 0, 0}, {0, 0, 0}, 0.5f, {0, 0, 1}, 10.0f, kAllLayers, TriggerQuery::Collide, own);
  EXPECT_TRUE(hit.has_value()) << "taken off the ship again";
}

// An object destroyed during a step (before the step's deletions) takes no part
// in the physics step that follows: its collider makes no contact and its body
// does not move; the world counts it as waiting until it is deleted. Whether
// some object waits is what lets the step skip asking each object.
TEST_F(PhysicsTest, AnObjectWaitingToBeDeletedTakesNoPartInTheStep) {
  struct Case {
    const char* what;
    bool underParent;  // the ball hangs below a parent, which is what is destroyed
    size_t waiting;    // objects marked for deletion
  };
  const Case cases[] = {
      {"the ball itself", false, 1},
      {"the ball's parent", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    ball(w, "zone", {0, 0, 0}, 1.0f, true, false);
    ball(w, "mark", {0.5f, 0, 0}, 0.5f, false, true);
    GameObject* moving = ball(w, "ball", {-0.5f, 0, 0}, 0.5f, false, true);
    moving->getComponent<Rigidbody>()->velocity = {0, 0, 1};
    GameObject* doomed = moving;
    if (c.underParent) {
      doomed = w.createObject("holder");
      moving->transform().setParent(&doomed->transform(), true);
    }
    ASSERT_EQ(stepOnce(w).size(), 4u) << "the zone meets the mark and the ball";
    EXPECT_EQ(w.destroysPending(), 0u);
    const glm::vec3 before = moving->transform().position();
    w.destroy(doomed);
    EXPECT_EQ(w.destroysPending(), c.waiting);
    ContactLog::journal().clear();
    w.system<Physics>().fixedStep();
    const Journal got = ContactLog::journal();
    for (const char* gone : {"stay zone-ball", "stay ball-zone", "enter zone-ball", "enter ball-zone"})
      EXPECT_EQ(std::count(got.begin(), got.end(), gone), 0) << gone;
    EXPECT_EQ(std::count(got.begin(), got.end(), std::string("stay zone-mark")), 1);
    EXPECT_EQ(moving->transform().position(), before) << "a body waiting to be deleted does not move";
    w.flushDestroyed();
    EXPECT_EQ(w.destroysPending(), 0u);
    EXPECT_EQ(stepOnce(w), (Journal{"stay zone-mark", "stay mark-zone"}));
  }
}
