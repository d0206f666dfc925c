// A contact between two colliders that both stood still since the last step
// is carried over from that step instead of being looked for again, and a
// height field is measured again only when it moved or was rebuilt. Each way
// such a kept pair or shape can go stale must be seen at the next step.
#include <functional>
#include <optional>

#include "physics_support.hpp"

using namespace engine;

namespace {

// Turns a collider off and on again when its own object's contact starts.
class Blinker : public Behaviour {
 public:
  Collider* target = nullptr;
  bool armed = false;
  void onTriggerEnter(Collider&) override {
    if (!armed || !target) return;
    armed = false;
    target->setEnabled(false);
    target->setEnabled(true);
  }
};

// Removes a collider when its own object's contact starts.
class Remover : public Behaviour {
 public:
  Component* target = nullptr;
  bool armed = false;
  void onTriggerEnter(Collider&) override {
    if (!armed || !target) return;
    armed = false;
    target->gameObject().removeComponent(target);
    target = nullptr;
  }
};

}  // namespace

// A trigger "zone" without a body hangs under a "frame" (no body either) and
// touches a solid "mark" with a body; a row of still spheres and a moving
// "drifter" far away keep the sweep busy, so the step always has colliders
// that moved and colliders that did not. Both sides of the zone-mark contact
// stand still for two steps before each change.
TEST_F(PhysicsTest, AContactCarriedFromTheLastStepSeesEveryChangeOfItsSides) {
  struct Scene {
    World* w;
    GameObject *frame, *zone, *mark, *drifter;
  };
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    Journal expected;  // the contacts of the zone and the mark at the next step
    std::optional<Journal> then = std::nullopt;  // and at the one after, where it tells
  };
  const Case cases[] = {
      {"nothing changed", [](Scene&) {}, {"stay zone-mark", "stay mark-zone"}},
      {"the mark moved away",
       [](Scene& s) { s.mark->transform().setPosition({30, 0, 0}); },
       {"exit zone-mark", "exit mark-zone"}},
      {"the zone's parent moved away",
       [](Scene& s) { s.frame->transform().setPosition({0, 40, 0}); },
       {"exit zone-mark", "exit mark-zone"}},
      {"the zone was re-parented under the mark, onto the same body",
       [](Scene& s) { s.zone->transform().setParent(&s.mark->transform()); },
       {"exit zone-mark", "exit mark-zone"}},
      {"the zone's parent shrank it away from the mark",
       [](Scene& s) { s.frame->transform().setLocalScale(glm::vec3(0.1f)); },
       {"exit zone-mark", "exit mark-zone"}},
      {"the zone's radius shrank", [](Scene& s) { s.zone->getComponent<SphereCollider>()->radius = 0.1f; },
       {"exit zone-mark", "exit mark-zone"}},
      {"the zone's centre moved off", [](Scene& s) { s.zone->getComponent<SphereCollider>()->center = {0, 9, 0}; },
       {"exit zone-mark", "exit mark-zone"}},
      {"the drifter's radius was written: the zone and the mark are as they were",
       [](Scene& s) { s.drifter->getComponent<SphereCollider>()->radius = 0.25f; }, {"stay zone-mark", "stay mark-zone"}},
      {"the drifter's radius and then the mark's were written",
       [](Scene& s) {
         s.drifter->getComponent<SphereCollider>()->radius = 0.25f;
         s.mark->getComponent<SphereCollider>()->radius = 0.1f;
       },
       {"exit zone-mark", "exit mark-zone"}},
      {"the mark's collider was switched off",
       [](Scene& s) { s.mark->getComponent<SphereCollider>()->setEnabled(false); },
       {"exit zone-mark", "exit mark-zone"}},
      {"the mark's collider was switched off and on again",
       [](Scene& s) {
         auto* c = s.mark->getComponent<SphereCollider>();
         c->setEnabled(false);
         c->setEnabled(true);
       },
       {"enter zone-mark", "enter mark-zone", "exit zone-mark", "exit mark-zone"}},
      {"the zone's object was deactivated and activated again",
       [](Scene& s) {
         s.zone->setActive(false);
         s.zone->setActive(true);
       },
       {"enter zone-mark", "enter mark-zone", "exit zone-mark", "exit mark-zone"}},
      {"the mark went to a layer that ignores the zone's", [](Scene& s) { s.mark->setLayer(9); },
       {"exit zone-mark", "exit mark-zone"}},
      {"the layers of both were told to ignore each other",
       [](Scene& s) { s.w->system<Physics>().setIgnoreLayers(0, 0, true); }, {"exit zone-mark", "exit mark-zone"}},
      {"the zone stopped being a trigger", [](Scene& s) { s.zone->getComponent<SphereCollider>()->isTrigger = false; },
       {"exit zone-mark", "exit mark-zone"}},
      {"the mark lost its body", [](Scene& s) { s.mark->removeComponent(s.mark->getComponent<Rigidbody>()); },
       {"exit zone-mark", "exit mark-zone"}},
      {"the zone's parent got the mark's kind of body: two bodies still meet",
       [](Scene& s) { s.frame->addComponent<Rigidbody>()->useGravity = false; }, {"stay zone-mark", "stay mark-zone"}},
      {"the mark's collider was switched off and on by the drifter's contact",
       [](Scene& s) {
         auto* b = s.drifter->addComponent<Blinker>();
         b->target = s.mark->getComponent<SphereCollider>();
         b->armed = true;
         s.drifter->transform().setPosition({-50, 0, 0.2f});  // onto the "buoy"
       },
       // The enters go out before the stays: the mark is on again for its stay.
       {"stay zone-mark", "stay mark-zone"},
       Journal{"enter zone-mark", "enter mark-zone", "exit zone-mark", "exit mark-zone"}},
      {"the mark's collider was removed by the drifter's contact",
       [](Scene& s) {
         auto* r = s.drifter->addComponent<Remover>();
         r->target = s.mark->getComponent<SphereCollider>();
         r->armed = true;
         s.drifter->transform().setPosition({-50, 0, 0.2f});
       },
       // The removal waits for the end of the step; then the zone hears the exit.
       {"stay zone-mark", "stay mark-zone", "exit zone-mark"}, Journal{}},
  };
  for (const Case& c : cases) {
    World w;
    Physics::ignoreLayerCollision(9, 0);
    for (int i = 0; i < 40; ++i) ball(w, "row", {10.0f + 2.0f * static_cast<float>(i), 0, 0}, 0.5f, false, false);
    ball(w, "buoy", {-50, 0, 0}, 0.5f, true, false);
    GameObject* frame = w.createObject("frame");
    GameObject* zone = ball(w, "zone", {2, 0, 0}, 0.75f, true, false);
    zone->transform().setParent(&frame->transform());
    GameObject* mark = ball(w, "mark", {3, 0, 0}, 0.5f, false, true);
    GameObject* drifter = ball(w, "drifter", {-80, 0, 0}, 0.5f, false, true);
    drifter->getComponent<Rigidbody>()->velocity = {0, 0, 1};
    Scene s{&w, frame, zone, mark, drifter};
    auto ours = [](Journal j) {
      std::erase_if(j, [](const std::string& e) {
        return e.find("zone") == std::string::npos && e.find("mark") == std::string::npos;
      });
      return j;
    };
    ASSERT_EQ(ours(stepOnce(w)), (Journal{"enter zone-mark", "enter mark-zone"})) << c.what;
    ASSERT_EQ(ours(stepOnce(w)), (Journal{"stay zone-mark", "stay mark-zone"})) << c.what;
    ASSERT_EQ(ours(stepOnce(w)), (Journal{"stay zone-mark", "stay mark-zone"})) << c.what;
    ContactLog::journal().clear();
    c.change(s);
    w.flushDestroyed();
    w.step(0.02);
    EXPECT_EQ(ours(ContactLog::journal()), c.expected) << c.what;
    if (c.then) {
      EXPECT_EQ(ours(stepOnce(w)), *c.then) << c.what << ", the step after";
    }
  }
}

// Switched off and on again while the step delivered: the contact that was
// carried over ends at the next step and starts again (the side's generation
// moved on though it never moved).
TEST_F(PhysicsTest, ACarriedContactWhoseSideBlinkedDuringTheStepStartsAgain) {
  World w;
  ball(w, "zone", {2, 0, 0}, 0.75f, true, false);
  GameObject* mark = ball(w, "mark", {3, 0, 0}, 0.5f, false, true);
  ball(w, "buoy", {-50, 0, 0}, 0.5f, true, false);
  GameObject* drifter = ball(w, "drifter", {-80, 0, 0}, 0.5f, false, true);
  auto* b = drifter->addComponent<Blinker>();
  b->target = mark->getComponent<SphereCollider>();
  EXPECT_EQ(stepOnce(w), (Journal{"enter zone-mark", "enter mark-zone"}));
  EXPECT_EQ(stepOnce(w), (Journal{"stay zone-mark", "stay mark-zone"}));
  b->armed = true;
  drifter->transform().setPosition({-50, 0, 0.2f});
  EXPECT_EQ(stepOnce(w), (Journal{"enter buoy-drifter", "enter drifter-buoy", "stay zone-mark", "stay mark-zone"}));
  EXPECT_FALSE(b->armed);
  EXPECT_EQ(stepOnce(w), (Journal{"enter zone-mark", "enter mark-zone", "stay buoy-drifter", "stay drifter-buoy",
                                  "exit zone-mark", "exit mark-zone"}));
  EXPECT_EQ(stepOnce(w), (Journal{"stay zone-mark", "stay mark-zone", "stay buoy-drifter", "stay drifter-buoy"}));
}

// A still trigger height field and a still sphere with a body resting in it:
// the field's measured shape is kept while neither its transform nor its
// fields change. Each way it can change shows at the next step.
TEST_F(PhysicsTest, AStillHeightFieldIsMeasuredAgainWhenItMovesOrIsRebuilt) {
  struct Case {
    const char* what;
    std::function<void(HeightFieldCollider&)> change;
    bool contactAfter;
  };
  const Case cases[] = {
      {"nothing changed", [](HeightFieldCollider&) {}, true},
      {"another collider's fields were written",
       [](HeightFieldCollider& f) { f.gameObject().world().find("ball")->getComponent<SphereCollider>()->radius = 0.6f; },
       true},
      {"moved down", [](HeightFieldCollider& f) { f.transform().setPosition({0, -20, 0}); }, false},
      {"its parent moved down",
       [](HeightFieldCollider& f) { f.transform().parent()->setPosition({0, -20, 0}); }, false},
      {"flattened by its scale", [](HeightFieldCollider& f) { f.transform().setLocalScale({1, 0.01f, 1}); }, false},
      {"turned over, away from the ball", [](HeightFieldCollider& f) { f.transform().setLocalEulerAngles({180, 0, 0}); },
       false},
      {"its parent turned it over", [](HeightFieldCollider& f) { f.transform().parent()->setEulerAngles({180, 0, 0}); },
       false},
      {"lowered through setHeights", [](HeightFieldCollider& f) { f.setHeights(3, 3, std::vector<float>(9, -20)); },
       false},
      {"heights written in place, then rebuilt",
       [](HeightFieldCollider& f) {
         for (float& h : f.heights) h = -20;
         f.rebuild();
       },
       false},
      {"heights array resized without a rebuild (measured as an empty field)",
       [](HeightFieldCollider& f) { f.heights.push_back(0); }, false},
      {"its cells shrank away under the ball", [](HeightFieldCollider& f) { f.cellSize = {0.1f, 0.1f}; }, false},
      {"thinner, its solid no longer reaching the ball below the surface",
       [](HeightFieldCollider& f) { f.thickness = 0.0f; }, false},
  };
  for (const Case& c : cases) {
    World w;
    GameObject* ground = w.createObject("ground");
    GameObject* tile = w.createObject("tile");
    tile->transform().setParent(&ground->transform());
    auto* f = tile->addComponent<HeightFieldCollider>();
    ASSERT_TRUE(f->setHeights(3, 3, std::vector<float>(9, 4.0f)));
    f->cellSize = {2, 2};
    f->thickness = 10.0f;
    f->isTrigger = true;
    tile->addComponent<ContactLog>();
    // Inside the solid part, two units under the surface at (3, 2, 3).
    ball(w, "ball", {3, 2, 3}, 0.5f, false, true);
    ASSERT_EQ(stepOnce(w), (Journal{"enter tile-ball", "enter ball-tile"})) << c.what;
    ASSERT_EQ(stepOnce(w), (Journal{"stay tile-ball", "stay ball-tile"})) << c.what;
    c.change(*f);
    Journal got = stepOnce(w);
    const bool contact = std::find(got.begin(), got.end(), "stay tile-ball") != got.end() ||
                         std::find(got.begin(), got.end(), "enter tile-ball") != got.end();
    EXPECT_EQ(contact, c.contactAfter) << c.what;
  }
}
