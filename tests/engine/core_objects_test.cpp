/*
 * Exercises how a World creates, finds, clones, destroys and loads objects, and how their
 * transforms combine. Recorder behaviours write their lifecycle calls to a static journal, which
 * the fixture clears before each test, so the order of callbacks can be compared as a list of
 * strings. Destruction is observed through Ref, which turns false once its target is gone, where a
 * raw pointer would dangle. Scenes and templates come from the fixture folder, so expected names,
 * tags and counts must change along with those files.
 */
#include <glm/gtc/epsilon.hpp>

#include "core_support.hpp"

using namespace engine;

namespace {
// Compares each component on its own against an absolute tolerance, which absorbs the rounding of
// quaternion maths; it is not a distance test.
bool near(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) { return glm::all(glm::epsilonEqual(a, b, eps)); }
}  // namespace

TEST_F(EngineTest, DestroyIsDeferredIdempotentAndRefsTestFalse) {
  GameObject* o = world.createObject("thing");
  auto* r = o->addComponent<Recorder>();
  Ref<GameObject> ref(o);
  Ref<Recorder> rref(r);
  // Destroying only marks the object: lookups stop finding it at once, while its memory and its
  // Refs stay valid until the step ends.
  world.destroy(o);
  world.destroy(o);  // again: harmless
  EXPECT_TRUE(ref) << "still answers reads until the end of the step";
  EXPECT_EQ(ref->name(), "thing");
  EXPECT_EQ(world.find("thing"), nullptr) << "a doomed object is not found";
  world.step(0.02);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rref);
  // Reading through a dead Ref throws instead of touching freed memory.
  EXPECT_THROW((void)ref->name(), MissingReference);
  // The label was left at its default "?", and a single entry shows that the second destroy call
  // did not run onDestroy() again.
  EXPECT_EQ(std::count(Recorder::journal().begin(), Recorder::journal().end(), "destroy ?"), 1);
}

TEST_F(EngineTest, DelayedDestroyWaitsGameTime) {
  GameObject* o = world.createObject("late");
  Ref<GameObject> ref(o);
  world.destroy(o, 1.0);
  // One second is 50 fixed steps of 0.02 s: after 49 the object must still live, and after 51 it
  // must be gone.
  world.stepFixedFrames(49);
  EXPECT_TRUE(ref);
  world.stepFixedFrames(2);
  EXPECT_FALSE(ref);
}

TEST_F(EngineTest, DestroyTakesChildrenAlong) {
  GameObject* p = world.createObject("p");
  GameObject* c = world.createObject("c");
  c->transform().setParent(&p->transform());
  Ref<GameObject> cref(c);
  world.destroy(p);
  // Carries out the pending destruction without running a step.
  world.flushDestroyed();
  EXPECT_FALSE(cref);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(EngineTest, FindByNameTagAndPathSkipsInactiveUnlessAsked) {
  ASSERT_TRUE(world.loadScene("first"));
  EXPECT_NE(world.find("A"), nullptr);
  EXPECT_NE(world.find("A/Child"), nullptr);
  EXPECT_EQ(world.find("Hidden"), nullptr);
  EXPECT_NE(world.find("Hidden", true), nullptr);
  EXPECT_EQ(world.findAllWithTag("alpha").size(), 1u);
  EXPECT_EQ(world.findAllWithTag("alpha", true).size(), 2u);
  GameObject* b = world.find("B");
  // A new tag counts from the next lookup on, so the active matches go from one to two.
  b->setTag("alpha");
  EXPECT_EQ(world.findAllWithTag("alpha").size(), 2u);
  EXPECT_EQ(world.findWithTag("alpha")->name(), "A") << "tag lookups answer in creation order";
  // Starts with three stale entries, so a version that appended instead of emptying would return
  // five objects, not two.
  std::vector<GameObject*> into{b, b, b};
  world.findAllWithTag("alpha", into);
  EXPECT_EQ(into, world.findAllWithTag("alpha")) << "the list given is emptied, then filled alike";
  world.findAllWithTag("alpha", into, true);
  EXPECT_EQ(into, world.findAllWithTag("alpha", true));
  world.findAllWithTag("no such tag", into);
  EXPECT_TRUE(into.empty());
  // A transform looks the name up from itself, while world.find above needed the path "A/Child".
  EXPECT_EQ(world.find("A")->transform().find("Child")->gameObject().name(), "Child");
}

TEST_F(EngineTest, SceneLoadWakesAllBeforeAnyStartInFileOrder) {
  ASSERT_TRUE(world.loadScene("first"));
  world.step(0.02);
  // Awake and enable come in pairs, object by object and parent before child, and no start comes
  // before the last pair. A start() may therefore count on the other active objects of the scene
  // being awake.
  std::vector<std::string> want = {"awake a",     "enable a", "awake a/child", "enable a/child", "awake b",
                                   "enable b",    "start a",  "start a/child", "start b"};
  EXPECT_EQ(Recorder::journal(), want) << "the inactive object gets nothing";
  auto* b = world.find("B")->getComponent<Recorder>();
  ASSERT_TRUE(b->peer);
  EXPECT_EQ(b->peer->name(), "Child");
}

TEST_F(EngineTest, InactiveObjectWakesWhenFirstActivated) {
  ASSERT_TRUE(world.loadScene("first"));
  world.step(0.02);
  // Drops the entries of the scene load, so the list below holds only what the activation caused.
  Recorder::journal().clear();
  GameObject* h = world.find("Hidden", true);
  h->setActive(true);
  world.step(0.02);
  std::vector<std::string> want = {"awake hidden", "enable hidden", "start hidden"};
  EXPECT_EQ(Recorder::journal(), want);
  h->setActive(false);
  // No step runs in between: onDisable() is called inside setActive(false) itself.
  EXPECT_EQ(Recorder::journal().back(), "disable hidden");
  int steps = h->getComponent<Recorder>()->fixedSteps;
  world.stepFixedFrames(3);
  EXPECT_EQ(h->getComponent<Recorder>()->fixedSteps, steps) << "inactive objects get no callbacks";
}

TEST_F(EngineTest, InstantiateTemplateWakesAtOnceWithPositionSetAndCloneName) {
  GameObject* o = world.instantiate(Template{"things/ship"}, {1, 2, 3}, eulerToQuat({0, 90, 0}));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name(), "Ship(Clone)");
  EXPECT_EQ(o->tag(), "nave");
  EXPECT_TRUE(near(o->transform().position(), {1, 2, 3}));
  // No step has run yet, so awake() was called inside instantiate.
  EXPECT_EQ(Recorder::journal().front(), "awake ship");
  auto* r = o->getComponent<Recorder>();
  EXPECT_EQ(r->count, 3);
  ASSERT_TRUE(r->peer);
  EXPECT_EQ(r->peer->name(), "Cannon");
  // A yaw of 90 degrees turns +Z into +X, so a cannon one unit ahead in local space lands at 1 + 1
  // = 2 on x.
  EXPECT_TRUE(near(r->peer->transform().position(), {2, 2, 3})) << "child follows the rotated parent";
  EXPECT_EQ(world.findWithTag("nave"), o);
}

TEST_F(EngineTest, InstantiateLiveObjectCopiesFieldsAndRemapsInnerRefs) {
  GameObject* o = world.instantiate(Template{"things/ship"}, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  auto* r = o->getComponent<Recorder>();
  // Values set after creation: finding 42 and {1, 2} in the copy proves the live object was read,
  // not the template it came from.
  r->count = 42;
  r->slots = {1, 2};
  GameObject* copy = world.instantiate(*o, {9, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Ship(Clone)(Clone)");
  auto* rc = copy->getComponent<Recorder>();
  EXPECT_EQ(rc->count, 42);
  EXPECT_EQ(rc->slots, (std::vector<int>{1, 2}));
  ASSERT_TRUE(rc->peer);
  // Without remapping, peer would still point at the original's cannon, which has the same name;
  // only the address tells them apart.
  EXPECT_EQ(&rc->peer->transform(), copy->transform().child(0)) << "points at the copy's own child";
}

TEST_F(EngineTest, MissingOrSelfContainingTemplateIsALogLineNotACrash) {
  // A missing file, a template that contains itself and a path that climbs out of the resources
  // folder all give a null pointer, so callers must check the result.
  EXPECT_EQ(world.instantiate(Template{"things/none"}, {}, glm::quat(1, 0, 0, 0)), nullptr);
  EXPECT_EQ(world.instantiate(Template{"things/loop"}, {}, glm::quat(1, 0, 0, 0)), nullptr);
  EXPECT_EQ(world.instantiate(Template{"../../etc/passwd"}, {}, glm::quat(1, 0, 0, 0)), nullptr);
}

TEST_F(EngineTest, GetComponentInSelfChildrenParents) {
  GameObject* p = world.createObject("p");
  GameObject* c = world.createObject("c");
  c->transform().setParent(&p->transform());
  auto* r = c->addComponent<Recorder>();
  // getComponent looks at the object alone, while the children and parent searches begin with the
  // object itself: c finds its own recorder through getComponentInParent. Neither search goes the
  // other way, so p finds nothing upwards.
  EXPECT_EQ(p->getComponent<Recorder>(), nullptr);
  EXPECT_EQ(p->getComponentInChildren<Recorder>(), r);
  EXPECT_EQ(c->getComponentInParent<Recorder>(), r);
  EXPECT_EQ(p->getComponentInParent<Recorder>(), nullptr);
  EXPECT_EQ(p->getComponent("Recorder"), nullptr);
  EXPECT_EQ(c->getComponent("Recorder"), r);
  c->setActive(false);
  EXPECT_EQ(p->getComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(p->getComponentInChildren<Recorder>(true), r);
}

TEST_F(EngineTest, KeptObjectsSurviveSceneLoads) {
  ASSERT_TRUE(world.loadScene("first"));
  GameObject* keep = world.createObject("carrier");
  world.dontDestroyOnLoad(keep);
  Ref<GameObject> a(world.find("A"));
  ASSERT_TRUE(world.loadScene("second"));
  // The old scene's objects are gone as soon as loadScene returns, with no step needed.
  EXPECT_FALSE(a);
  EXPECT_EQ(world.find("carrier"), keep);
  EXPECT_NE(world.find("S"), nullptr);
  EXPECT_EQ(world.activeScene()->name(), "second");
  EXPECT_FALSE(world.loadScene("nowhere"));
  // Scenes can also be loaded by build index; 0 is "first" here, as finding A shows.
  EXPECT_TRUE(world.loadScene(0));
  EXPECT_NE(world.find("A"), nullptr);
}

TEST_F(EngineTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  AsyncOperation* op = world.loadSceneAsync("second");
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
  // Many more frames than the load should need, so what holds it back is the flag and not
  // unfinished work.
  for (int i = 0; i < 30; ++i) world.step(0.02);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world.find("S"), nullptr);
  op->allowSceneActivation = true;
  world.step(0.02);
  // The operation is still read after the load has finished, so it must outlive its own
  // completion.
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(world.find("S"), nullptr);
  EXPECT_EQ(world.loadSceneAsync("nowhere"), nullptr);
}

// An additive background load keeps the running scene; the loaded scene can
// then be made the active one and receive a root object.
TEST_F(EngineTest, AdditiveLoadBesideTheRunningSceneCanBecomeTheActiveOne) {
  ASSERT_TRUE(world.loadScene("first"));
  Scene* first = world.activeScene();
  EXPECT_EQ(world.sceneByBuildIndex(1), nullptr) << "scene number 1 is not loaded yet";
  AsyncOperation* op = world.loadSceneAsync(1, true);
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) world.step(0.02);
  EXPECT_EQ(world.sceneByBuildIndex(1), nullptr) << "held at 90 %";
  op->allowSceneActivation = true;
  world.step(0.02);
  Scene* second = world.sceneByBuildIndex(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name(), "second");
  EXPECT_EQ(world.sceneByBuildIndex(0), first);
  EXPECT_EQ(world.activeScene(), first) << "an additive load leaves the active scene";
  EXPECT_NE(world.find("A"), nullptr);
  EXPECT_NE(world.find("S"), nullptr);
  EXPECT_TRUE(world.setActiveScene(second));
  EXPECT_EQ(world.activeScene(), second);
  EXPECT_FALSE(world.setActiveScene(nullptr));
  EXPECT_EQ(world.activeScene(), second);
  EXPECT_EQ(world.sceneByBuildIndex(-1), nullptr);
  EXPECT_EQ(world.sceneByBuildIndex(7), nullptr);

  // A root object moved into the first scene goes when that scene is unloaded;
  // its child goes along; a child alone does not move.
  GameObject* root = world.createObject("moved");
  GameObject* child = world.createObject("movedChild");
  child->transform().setParent(&root->transform());
  // New objects join the active scene, which is "second" since the switch above.
  EXPECT_EQ(root->scene(), second);
  // Only roots can move, since a child has to stay in its parent's scene; a refused move changes
  // nothing.
  EXPECT_FALSE(world.moveToScene(child, first));
  EXPECT_EQ(child->scene(), second);
  EXPECT_FALSE(world.moveToScene(nullptr, first));
  EXPECT_FALSE(world.moveToScene(root, nullptr));
  ASSERT_TRUE(world.moveToScene(root, first));
  EXPECT_EQ(root->scene(), first);
  EXPECT_EQ(child->scene(), first);
  Ref<GameObject> rootRef(root), childRef(child);
  world.unloadScene(first);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(world.activeScene(), second);
}

TEST_F(EngineTest, OperationsByName) {
  GameObject* o = world.createObject("o");
  auto* r = o->addComponent<Recorder>();
  r->label = "x";
  // Names resolve through the operations registered for the type. invoke tells whether the name
  // was found, sendMessage how many components answered, and each successful call leaves one "ping
  // x".
  EXPECT_TRUE(r->invoke("ping"));
  EXPECT_FALSE(r->invoke("nobodyHasThis"));
  EXPECT_EQ(o->sendMessage("ping"), 1);
  EXPECT_EQ(std::count(Recorder::journal().begin(), Recorder::journal().end(), "ping x"), 2);
}

TEST_F(EngineTest, RotationConventions) {
  for (float theta : {0.0f, 30.0f, 90.0f, 200.0f}) {
    // Roll is applied first, then pitch, then yaw. A pitch of 90 lays the up vector along +Z, and
    // the roll swings it in the ground plane: theta 90 gives (-1, 0, 0).
    glm::quat q = eulerToQuat({90, 0, theta});
    float t = glm::radians(theta);
    EXPECT_TRUE(near(q * glm::vec3(0, 1, 0), {-std::sin(t), 0, std::cos(t)})) << theta;
  }
  EXPECT_TRUE(near(eulerToQuat({90, 90, 0}) * glm::vec3(0, 1, 0), {1, 0, 0}));
  EXPECT_TRUE(near(eulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
  // Several angle triples can describe one rotation, above all at a pitch of 90, so the test
  // compares a rotated vector and not the angles.
  for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(90, 0, 45), glm::vec3(300, 170, 5)}) {
    glm::quat back = eulerToQuat(quatToEuler(eulerToQuat(e)));
    EXPECT_TRUE(near(back * glm::vec3(1, 2, 3), eulerToQuat(e) * glm::vec3(1, 2, 3), 1e-3f));
  }
}

TEST_F(EngineTest, TransformWorldAndLocal) {
  GameObject* p = world.createObject("p");
  GameObject* c = world.createObject("c");
  p->transform().setPosition({10, 0, 0});
  p->transform().setLocalScale({2, 2, 2});
  // Passing false keeps the local values. The child then sits at 10 + 2 * 1 = 12, since the
  // parent's scale stretches its offset.
  c->transform().setParent(&p->transform(), false);
  c->transform().setLocalPosition({1, 0, 0});
  EXPECT_TRUE(near(c->transform().position(), {12, 0, 0}));
  // Passing true keeps the world pose, so the parent's scale of 2 moves into the child's own local
  // scale.
  c->transform().setParent(nullptr, true);
  EXPECT_TRUE(near(c->transform().position(), {12, 0, 0}));
  EXPECT_TRUE(near(c->transform().localScale(), {2, 2, 2}));
}
