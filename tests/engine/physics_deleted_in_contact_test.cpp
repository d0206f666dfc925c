// A contact's callback may delete colliders at once (unloading a scene does):
// the contacts still to come in that step, or in the exits a removal sends,
// pass over the deleted ones and reach every collider still there.
#include "physics_support.hpp"

using namespace engine;

namespace {

// Unloads a scene at its object's first contact of the given kind.
class SceneDropper : public Behaviour {
 public:
  Scene* scene = nullptr;
  bool onEnter = false, onExit = false;
  void onTriggerEnter(Collider&) override {
    if (onEnter) drop();
  }
  void onTriggerExit(Collider&) override {
    if (onExit) drop();
  }

 private:
  void drop() {
    if (!scene) return;
    Scene* s = scene;
    scene = nullptr;
    gameObject().world().unloadScene(s);
  }
};

// A trigger ball of radius 1 (see ball), in `scene` when one is given.
GameObject* ballIn(World& w, const char* name, glm::vec3 at, Scene* scene, bool body) {
  GameObject* o = ball(w, name, at, 1.0f, true, body);
  if (scene) w.moveToScene(o, scene);
  return o;
}

// A second scene, "level", beside the active one the other objects go to.
Scene* levelBeside(World& w) {
  w.setActiveScene(w.createScene("main"));
  Scene* level = w.createScene("level");
  w.setActiveScene(w.sceneByName("main"));
  return level;
}

}  // namespace

// Each row: which of the three targets (made after the shot, so the shot's
// contacts come in the order a, b, c), and whether the shot itself, sits in
// the scene the shot unloads at its first enter. The first enter reaches the shot's own log before the
// unload; a target gone sends its exit to the shot at once and hears nothing
// more; the targets left get both sides of their enters.
TEST_F(PhysicsTest, CollidersDeletedByAnEarlierContactOfTheStepAreLeftOut) {
  struct Case {
    const char* what;
    bool inLevel[3];
    Journal expected;
    bool shotInLevel = false;
  };
  const Case cases[] = {
      {"all three go", {true, true, true}, {"enter shot-a", "exit shot-a", "exit shot-b", "exit shot-c"}},
      {"the first stays", {false, true, true},
       {"enter shot-a", "exit shot-b", "exit shot-c", "enter a-shot"}},
      {"the middle one stays", {true, false, true},
       {"enter shot-a", "exit shot-a", "exit shot-c", "enter shot-b", "enter b-shot"}},
      {"the last stays", {true, true, false},
       {"enter shot-a", "exit shot-a", "exit shot-b", "enter shot-c", "enter c-shot"}},
      // The shot goes in its own callback: the targets left hear its exit,
      // those going with it nothing.
      {"the shot goes with them", {true, true, true}, {"enter shot-a"}, true},
      {"the shot goes with the first", {true, false, false}, {"enter shot-a", "exit b-shot", "exit c-shot"}, true},
      {"the shot goes alone", {false, false, false}, {"enter shot-a", "exit a-shot", "exit b-shot", "exit c-shot"},
       true},
  };
  for (const Case& k : cases) {
    World w;
    Scene* level = levelBeside(w);
    GameObject* shot = ballIn(w, "shot", {0, 0, 0}, k.shotInLevel ? level : nullptr, true);
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) ballIn(w, names[i], {0.5f * static_cast<float>(i), 0, 0}, k.inLevel[i] ? level : nullptr, false);
    auto* dropper = shot->addComponent<SceneDropper>();
    dropper->scene = level;
    dropper->onEnter = true;
    EXPECT_EQ(stepOnce(w), k.expected) << k.what;
    Journal next;
    for (int i = 0; i < 3 && !k.shotInLevel; ++i)
      if (!k.inLevel[i]) {
        next.push_back(std::string("stay shot-") + names[i]);
        next.push_back(std::string("stay ") + names[i] + "-shot");
      }
    EXPECT_EQ(stepOnce(w), next) << k.what;
  }
}

// A collider removed sends exits to each side it touched, one after the
// other; when one of those exits deletes another side still to be told (here
// by unloading its scene), that side is told by its own removal and not again.
TEST_F(PhysicsTest, AnExitThatDeletesAnotherSideOfTheRemovedColliderSkipsIt) {
  World w;
  Scene* level = levelBeside(w);
  GameObject* hub = ballIn(w, "hub", {0, 0, 0}, nullptr, true);
  GameObject* x = ballIn(w, "x", {0.5f, 0, 0}, nullptr, false);
  ballIn(w, "y", {-0.5f, 0, 0}, level, false);
  auto* dropper = x->addComponent<SceneDropper>();
  dropper->scene = level;
  dropper->onExit = true;
  stepOnce(w);
  stepOnce(w);
  ContactLog::journal().clear();
  hub->removeComponent(hub->getComponent<SphereCollider>());
  w.flushDestroyed();
  EXPECT_EQ(ContactLog::journal(), (Journal{"exit x-hub"}));
  EXPECT_EQ(w.system<Physics>().contactCount(), 0u);
  EXPECT_TRUE(stepOnce(w).empty());
}
