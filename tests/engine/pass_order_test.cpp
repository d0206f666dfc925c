// The world's passes call each object's behaviours in component order, other
// components between them or not, and follow behaviours added, removed,
// disabled or given more passes while a pass runs.
#include <functional>
#include <string>
#include <vector>

#include "core_support.hpp"
#include "engine/physics/physics.hpp"

using namespace engine;

namespace {

std::vector<std::string>& calls() {
  static std::vector<std::string> l;
  return l;
}

// Says its name in update and fixedUpdate, and runs what it is given once.
class Caller : public Behaviour {
 public:
  std::string name;
  std::function<void()> onUpdate;
  void update() override {
    calls().push_back(name);
    if (auto f = std::move(onUpdate)) f();
  }
  void fixedUpdate() override { calls().push_back("fixed " + name); }
};

// Overrides no pass of its own, so it is in none until given one.
class Silent : public Behaviour {
 public:
  void onGui() override {}
};

class Late : public Behaviour {
 public:
  void update() override { calls().push_back("late one"); }
};

}  // namespace

TEST_F(EngineTest, PassesFollowTheBehavioursOfAnObjectInOrder) {
  struct Case {
    const char* what;
    // Given the object and its behaviours a, b, c; run inside a's first update.
    std::function<void(GameObject&, Caller&, Caller&, Caller&)> during;
    std::vector<std::string> thisFrame;  // update calls in the frame of the change
    std::vector<std::string> nextFrame;  // update calls in the frame after it
  };
  const Case cases[] = {
      {"nothing changes", [](GameObject&, Caller&, Caller&, Caller&) {}, {"a", "b", "c"}, {"a", "b", "c"}},
      {"b removed: still called this frame, gone after",
       [](GameObject& o, Caller&, Caller& b, Caller&) { o.removeComponent(&b); }, {"a", "b", "c"}, {"a", "c"}},
      {"b disabled: skipped at once", [](GameObject&, Caller&, Caller& b, Caller&) { b.setEnabled(false); },
       {"a", "c"}, {"a", "c"}},
      {"a removes itself: the others go on", [](GameObject& o, Caller& a, Caller&, Caller&) { o.removeComponent(&a); },
       {"a", "b", "c"}, {"b", "c"}},
      {"one added: waits for its start, then comes last",
       [](GameObject& o, Caller&, Caller&, Caller&) { o.addComponent<Late>(); }, {"a", "b", "c"},
       {"a", "b", "c", "late one"}},
      {"the object switched off: nothing more this frame",
       [](GameObject& o, Caller&, Caller&, Caller&) { o.setActive(false); }, {"a"}, {}},
      {"b removed and a collider added between: order kept",
       [](GameObject& o, Caller&, Caller& b, Caller&) {
         o.addComponent<SphereCollider>();
         o.removeComponent(&b);
       },
       {"a", "b", "c"}, {"a", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* o = world.createObject("holder");
    o->addComponent<BoxCollider>();
    auto* a = o->addComponent<Caller>();
    a->name = "a";
    o->addComponent<Silent>();
    auto* b = o->addComponent<Caller>();
    b->name = "b";
    o->addComponent<SphereCollider>();
    auto* cc = o->addComponent<Caller>();
    cc->name = "c";
    world.step(0.0);  // starts them
    calls().clear();
    a->onUpdate = [&] { c.during(*o, *a, *b, *cc); };
    world.step(0.0);
    EXPECT_EQ(calls(), c.thisFrame);
    calls().clear();
    world.step(0.0);
    EXPECT_EQ(calls(), c.nextFrame);
    world.destroy(o);
    world.flushDestroyed();
    calls().clear();
  }
}

TEST_F(EngineTest, ABehaviourGivenAPassLaterJoinsIt) {
  GameObject* o = world.createObject("holder");
  auto* s = o->addComponent<Caller>();
  s->name = "s";
  s->setHooks(hooks::FixedUpdate);  // update left out
  world.stepFixedFrames(1);
  EXPECT_EQ(calls(), std::vector<std::string>{"fixed s"});
  calls().clear();
  s->setHooks(hooks::FixedUpdate | hooks::Update);
  world.stepFixedFrames(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"fixed s", "s"}));
  calls().clear();
  // Another object made later whose behaviour is given the pass afterwards
  // comes after the first in it.
  GameObject* later = world.createObject("later");
  auto* t = later->addComponent<Silent>();
  (void)t;
  auto* u = later->addComponent<Caller>();
  u->name = "u";
  u->setHooks(0);
  world.stepFixedFrames(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"fixed s", "s"}));
  calls().clear();
  u->setHooks(hooks::Update);
  world.stepFixedFrames(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"fixed s", "s", "u"}));
  calls().clear();
}
