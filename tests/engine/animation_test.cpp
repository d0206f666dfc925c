/*
 * Drives the animator frame by frame through a test world and checks the state it is in, the poses
 * it writes and the events it sends. Most tests parse a small JSON controller, attach it to a new
 * object through the fixture, set parameters, step the world and then read the result. Clip events
 * reach a listener component on the same object through its registered operation names, so event
 * timing is checked by counting calls. Expected numbers follow from the frame length of 0.02 s, so
 * changing a step size or a clip length means working them out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core_support.hpp"
#include "engine/animation.hpp"

using namespace engine;

namespace {

// Counts the animation events it receives.
class EventTaker : public Behaviour {
 public:
  int fired = 0;
  int lastArgument = 0;
  std::vector<float> firedAt;
  void fire() {
    // The count rises even when the object has no animator; only the time record depends on
    // finding one.
    ++fired;
    if (auto* a = gameObject().getComponent<Animator>()) firedAt.push_back(a->stateTime());
  }
  void hitWith(int n) { lastArgument = n; }
  // Called from a clip event, so the animator is switched off while it is still running its own
  // frame. It needs an Animator on the same object, since the pointer is used unchecked.
  void stopAnimator() { gameObject().getComponent<Animator>()->setEnabled(false); }
};

// Turns inline JSON into a controller. A refused text marks the test as failed with the parser's
// message, but the test goes on with a null controller.
std::shared_ptr<const AnimatorController> controllerFrom(const char* text) {
  std::string error;
  auto c = AnimatorController::parse(Json::parse(text), "test", error);
  EXPECT_TRUE(c) << error;
  return c;
}

// Shared state machine in which each way out of idle depends on a different parameter type: int,
// bool, float and trigger. State a returns to idle when estado stops being 1, and d returns on the
// same trigger that led into it, which would expose a trigger that is not used up. States b and c
// have no way out. No transition has an exit time, so a met condition acts on the next frame.
const char* kMachine = R"({
  "parameters": {"estado": {"type": "int", "default": 0}, "go": "trigger", "on": "bool",
                 "power": {"type": "float", "default": 0.5}},
  "defaultState": "idle",
  "states": {"idle": {"clip": "still"}, "a": {"clip": "still"}, "b": {"clip": "still"},
             "c": {"clip": "still"}, "d": {"clip": "still"}},
  "transitions": [
    {"from": "idle", "to": "a", "conditions": [["estado", "equals", 1]]},
    {"from": "idle", "to": "b", "conditions": [["on", "true"]]},
    {"from": "idle", "to": "c", "conditions": [["power", "greater", 2.5]]},
    {"from": "idle", "to": "d", "conditions": [["go"]]},
    {"from": "a", "to": "idle", "conditions": [["estado", "notEquals", 1]]},
    {"from": "d", "to": "idle", "conditions": [["go"]]}
  ],
  "clips": {"still": {"length": 1}}
})";

class AnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The controller cache outlives a single test, so it is emptied here to keep a controller
    // loaded by one test from being reused in the next.
    AnimatorController::clearCache();
  }
  // Builds an object with the event listener first and the animator second, then installs the
  // controller before any frame runs. Each call makes another object and points taker at the
  // newest listener; objects from earlier calls stay in the world and keep being stepped.
  Animator* makeAnimated(const char* controllerJson, GameObject** out = nullptr) {
    GameObject* o = world.createObject("boss");
    taker = o->addComponent<EventTaker>();
    Animator* a = o->addComponent<Animator>();
    a->setController(controllerFrom(controllerJson));
    if (out) *out = o;
    return a;
  }
  EventTaker* taker = nullptr;
};

}  // namespace

// Clip events find their target by these strings, so they must match the "function" values in the
// JSON of the event tests.
ENGINE_TYPE(EventTaker) {
  t.op("fire", &EventTaker::fire);
  t.op("hitWith", &EventTaker::hitWith);
  t.op("stopAnimator", &EventTaker::stopAnimator);
}

TEST_F(AnimationTest, TransitionsFollowParameters) {
  // One parameter change and the state expected a frame later. The row at 2.5 shows that "greater"
  // is strict, because equality stays in idle. Setting estado through the float setter must leave
  // the int at 0, or the machine would move to a.
  struct Case {
    const char* name;
    std::function<void(Animator&)> set;
    const char* expected;
  } cases[] = {
      {"int equals", [](Animator& a) { a.setInteger("estado", 1); }, "a"},
      {"int other value", [](Animator& a) { a.setInteger("estado", 2); }, "idle"},
      {"bool true", [](Animator& a) { a.setBool("on", true); }, "b"},
      {"float above", [](Animator& a) { a.setFloat("power", 3.0f); }, "c"},
      {"float at the bound", [](Animator& a) { a.setFloat("power", 2.5f); }, "idle"},
      {"trigger", [](Animator& a) { a.setTrigger("go"); }, "d"},
      {"wrong type is ignored", [](Animator& a) { a.setFloat("estado", 1.0f); }, "idle"},
      {"unknown parameter is ignored", [](Animator& a) { a.setInteger("nothing", 1); }, "idle"},
  };
  for (auto& c : cases) {
    Animator* a = makeAnimated(kMachine);
    // With the default parameters no condition out of idle holds, so this frame only enters the
    // default state. The assertion after it separates a bad start from a bad transition.
    world.step(0.02);
    ASSERT_TRUE(a->isInState("idle")) << c.name;
    c.set(*a);
    world.step(0.02);
    EXPECT_EQ(a->currentStateName(), c.expected) << c.name;
  }
}

TEST_F(AnimationTest, IntBackAndForthAndParameterReads) {
  Animator* a = makeAnimated(kMachine);
  EXPECT_FLOAT_EQ(a->getFloat("power"), 0.5f);  // default from the file
  // Set before the first frame, so a single step has to both start the machine in idle and take
  // the transition to a.
  a->setInteger("estado", 1);
  world.step(0.02);
  EXPECT_TRUE(a->isInState("a"));
  EXPECT_EQ(a->getInteger("estado"), 1);
  a->setInteger("estado", 0);
  world.step(0.02);
  EXPECT_TRUE(a->isInState("idle"));
}

TEST_F(AnimationTest, TriggerIsConsumedOnce) {
  Animator* a = makeAnimated(kMachine);
  world.step(0.02);
  // Set twice before a frame: one transition, and the trigger does not carry
  // on into d -> idle.
  a->setTrigger("go");
  a->setTrigger("go");
  // Five frames leave time for a leftover trigger to act: if the second set had been queued, d
  // would have gone back to idle and the check would fail.
  for (int i = 0; i < 5; ++i) world.step(0.02);
  EXPECT_TRUE(a->isInState("d"));
  a->setTrigger("go");
  world.step(0.02);
  EXPECT_TRUE(a->isInState("idle"));
  // In idle the same trigger leads to d, so an extra frame proves that the one used for d to idle
  // is spent.
  world.step(0.02);
  EXPECT_TRUE(a->isInState("idle"));
  // A trigger reset before any frame fires nothing.
  a->setTrigger("go");
  a->resetTrigger("go");
  world.step(0.02);
  EXPECT_TRUE(a->isInState("idle"));
}

// The first transition has an exit time and no conditions, so the clip's end alone causes it. The
// second needs both the half-way point and the bool. No defaultState is given, and the machine is
// expected to begin in "once".
TEST_F(AnimationTest, ExitTimeWaitsForTheClip) {
  Animator* a = makeAnimated(R"({
    "parameters": {"ready": "bool"},
    "states": {"once": {"clip": {"length": 1, "loop": false}}, "loop": {"clip": {"length": 1}},
               "next": {}, "after": {}},
    "transitions": [
      {"from": "once", "to": "loop", "exitTime": 1},
      {"from": "loop", "to": "next", "exitTime": 0.5, "conditions": [["ready", "true"]]}
    ]})");
  // 49 frames reach 0.98 s of a 1 s clip, just short of the exit time; the 50th frame reaches 1.0
  // and switches.
  for (int i = 0; i < 49; ++i) world.step(0.02);
  EXPECT_TRUE(a->isInState("once")) << a->normalizedTime();
  world.step(0.02);
  EXPECT_TRUE(a->isInState("loop"));
  // Half-way point passes with the bool off; set after it, the switch waits a loop.
  for (int i = 0; i < 30; ++i) world.step(0.02);
  a->setBool("ready", true);
  // 30 frames brought the loop to 0.6 s, past its exit point at 0.5. Another 40 reach 1.4 s, still
  // before the next exit point at 1.5, and the last 8 reach 1.56 s and cross it.
  for (int i = 0; i < 40; ++i) world.step(0.02);
  EXPECT_TRUE(a->isInState("loop")) << a->normalizedTime();
  for (int i = 0; i < 8; ++i) world.step(0.02);
  EXPECT_TRUE(a->isInState("next"));
}

// Tracks name their target by a path of child names below the animator's object, so "arm/hand"
// needs hand to be parented to arm. After a position key's time come its value and two zeros,
// while a whole rotation key lists three angles after the time.
TEST_F(AnimationTest, ClipPosesObjectAndChildrenByPath) {
  GameObject* boss = nullptr;
  Animator* a = makeAnimated(R"({
    "states": {"move": {"clip": {"length": 2, "loop": false, "tracks": [
      {"path": "arm/hand", "property": "position.y", "keys": [[0, 0, 0, 0], [2, 4, 0, 0]]},
      {"path": "arm", "property": "rotation", "keys": [[0, 0, 0, 0], [2, 0, 90, 0]]},
      {"path": "arm", "property": "scale.x", "keys": [[0, 1], [2, 3]]},
      {"path": "flash", "property": "active", "keys": [[0, 0], [0.5, 1], [1.5, 0]]}
    ]}}}})",
                             &boss);
  GameObject* arm = world.createObject("arm");
  GameObject* hand = world.createObject("hand");
  GameObject* flash = world.createObject("flash");
  arm->transform().setParent(&boss->transform(), false);
  hand->transform().setParent(&arm->transform(), false);
  flash->transform().setParent(&boss->transform(), false);
  // The x and z values are not keyed, so they must still be 5 and 7 after the clip has written y.
  hand->transform().setLocalPosition({5, 0, 7});
  a->play("move");  // binds the children made after the animator

  // At 1 s of 2 each smooth track is half-way: y from 0 to 4 gives 2, the angle from 0 to 90 gives
  // 45 and the scale from 1 to 3 gives 2. The active track is on between 0.5 and 1.5 s, so flash
  // is on here and off at the end.
  world.runFor(1.0);
  EXPECT_NEAR(a->stateTime(), 1.0f, 1e-3f);
  const glm::vec3 p = hand->transform().localPosition();
  EXPECT_NEAR(p.y, 2.0f, 1e-2f);   // half-way of a symmetric ease
  EXPECT_FLOAT_EQ(p.x, 5.0f);      // unkeyed components keep their value
  EXPECT_FLOAT_EQ(p.z, 7.0f);
  EXPECT_NEAR(arm->transform().localEulerAngles().y, 45.0f, 0.1f);
  EXPECT_NEAR(arm->transform().localScale().x, 2.0f, 1e-2f);
  EXPECT_TRUE(flash->activeSelf());
  world.runFor(2.0);  // past the end of a clip that does not loop: holds the last pose
  EXPECT_NEAR(hand->transform().localPosition().y, 4.0f, 1e-4f);
  EXPECT_FALSE(flash->activeSelf());
}

TEST_F(AnimationTest, EventsCallOperationsOncePerLoop) {
  Animator* a = makeAnimated(R"({
    "states": {"attack": {"clip": {"length": 1, "events": [
      {"time": 0, "function": "fire"}, {"time": 0.5, "function": "hitWith", "argument": 7}]}}}})");
  // The argument event at 0.5 s hands its 7 to hitWith, while fire counts the starts of the
  // passes.
  world.runFor(2.5);
  // Time-0 events fire at the start and at every loop: 0, 1, 2.
  EXPECT_EQ(taker->fired, 3);
  EXPECT_EQ(taker->lastArgument, 7);
  // Speed scales time; speed 0 and a disabled animator freeze it.
  a->speed = 0.0f;
  world.runFor(3.0);
  EXPECT_EQ(taker->fired, 3);
  // State time stood at 2.5 s. One second at double speed brings it to 4.5 s, crossing the loop
  // starts at 3 and 4, so the count goes from 3 to 5.
  a->speed = 2.0f;
  world.runFor(1.0);
  EXPECT_EQ(taker->fired, 5);
  a->setEnabled(false);
  world.runFor(3.0);
  EXPECT_EQ(taker->fired, 5);
}

// Three seconds hold six passes of the 0.5 s clip, so the unknown operation comes up six times yet
// is logged once, and fire at 0.3 s runs in all six.
TEST_F(AnimationTest, EventNobodyHandlesLogsOneLine) {
  makeAnimated(R"({"states": {"s": {"clip": {"length": 0.5, "events": [
      {"time": 0.2, "function": "noSuchOperation"}, {"time": 0.3, "function": "fire"}]}}}})");
  int before = logCount(LogLevel::Warning);
  world.runFor(3.0);
  EXPECT_EQ(logCount(LogLevel::Warning) - before, 1);
  EXPECT_EQ(taker->fired, 6);  // the next event still runs
}

// The stop at 0.2 s comes before fire at 0.3 s, so nothing may be counted, either in the rest of
// that pass or in later loops.
TEST_F(AnimationTest, AnEventCanStopTheAnimator) {
  Animator* a = makeAnimated(R"({"states": {"s": {"clip": {"length": 1, "events": [
      {"time": 0.2, "function": "stopAnimator"}, {"time": 0.3, "function": "fire"}]}}}})");
  world.runFor(2.0);
  EXPECT_FALSE(a->enabled());
  EXPECT_EQ(taker->fired, 0);
}

TEST_F(AnimationTest, StateHooksRunOnEnterUpdateExit) {
  Animator* a = makeAnimated(kMachine);
  std::vector<std::string> calls;
  GameObject* helper = world.createObject("helper");
  auto* owner = helper->addComponent<Recorder>();
  // Registered before the first frame: the default state's enter is still seen.
  a->addStateHooks("idle", {[&](Animator&) { calls.push_back("enter idle"); },
                            [&](Animator&) { calls.push_back("update idle"); },
                            [&](Animator&) { calls.push_back("exit idle"); }});
  a->addStateHooks("a", {[&](Animator&) { calls.push_back("enter a"); }, nullptr, nullptr}, owner);
  world.step(0.02);
  world.step(0.02);
  a->setInteger("estado", 1);
  // In the frame that switches, idle still gets its update before its exit and before the enter of
  // a. That accounts for three updates over three frames.
  world.step(0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter idle", "update idle", "update idle", "update idle",
                                             "exit idle", "enter a"}));
  // A hook whose owner is gone is skipped.
  calls.clear();
  // The machine is in a at this point, so idle's hooks stay quiet until estado goes back to 0. The
  // later entry into a would add "enter a" if the dead owner's hook still ran.
  world.destroy(helper);
  world.step(0.02);
  a->setInteger("estado", 0);
  world.step(0.02);
  a->setInteger("estado", 1);
  world.step(0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter idle", "update idle", "exit idle"}));
}

TEST_F(AnimationTest, SwitchingTheObjectBackOnRestartsInTheDefaultState) {
  GameObject* boss = nullptr;
  Animator* a = makeAnimated(kMachine, &boss);
  int enters = 0;
  a->addStateHooks("idle", {[&](Animator&) { ++enters; }, nullptr, nullptr});
  world.step(0.02);
  a->setInteger("estado", 1);
  world.step(0.02);
  ASSERT_TRUE(a->isInState("a"));
  boss->setActive(false);
  world.step(0.02);
  EXPECT_TRUE(a->isInState("a"));  // off: nothing runs
  // Reactivation restarts the machine at once, before any frame, and puts parameters back to their
  // defaults. Were estado still 1, the next step would leave idle again.
  boss->setActive(true);
  EXPECT_TRUE(a->isInState("idle"));
  EXPECT_EQ(a->getInteger("estado"), 0);
  world.step(0.02);
  EXPECT_TRUE(a->isInState("idle"));
  EXPECT_EQ(enters, 2);
  // One frame of 0.02 s since the restart shows that the state time also began again from zero.
  EXPECT_NEAR(a->stateTime(), 0.02f, 1e-6f);
  // Disabling only the animator keeps its state.
  a->setInteger("estado", 1);
  world.step(0.02);
  a->setEnabled(false);
  a->setEnabled(true);
  EXPECT_TRUE(a->isInState("a"));
}

// play changes state within the call, without a frame or a matching transition, and its second
// argument is the starting point as a fraction of the clip. An unknown name returns false and
// leaves the current state alone.
TEST_F(AnimationTest, PlaySwitchesAtOnce) {
  Animator* a = makeAnimated(kMachine);
  world.step(0.02);
  EXPECT_TRUE(a->play("c", 0.5f));
  EXPECT_TRUE(a->isInState("c"));
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
  EXPECT_FALSE(a->play("missing"));
  EXPECT_TRUE(a->isInState("c"));
}

// The same clip is run in both modes. Absolute keys replace the starting x of 10, whereas root
// motion adds the change between frames to it.
TEST_F(AnimationTest, RootKeysMoveTheObjectAbsolutelyOrByChange) {
  const char* json = R"({"states": {"walk": {"clip": {"length": 1, "tracks": [
      {"path": "", "property": "position.x", "keys": [[0, 0], [1, 2]]},
      {"path": "", "property": "rotation.y", "keys": [[0, 0], [1, 90]]}]}}}})";
  for (bool rootMotion : {false, true}) {
    GameObject* o = nullptr;
    Animator* a = makeAnimated(json, &o);
    o->transform().setLocalPosition({10, 0, 0});
    a->applyRootMotion = rootMotion;
    a->restart();
    world.runFor(0.5);
    float x = o->transform().localPosition().x;
    if (!rootMotion) {
      EXPECT_NEAR(x, 1.0f, 1e-3f);
    } else {
      // The first frame is at 0.02 s, where the x key reads 0.04. Only the change from there to
      // 1.0 is applied, so x ends at 10 + 0.96 = 10.96. The turn loses 90 * 0.02 = 1.8 degrees in
      // the same way.
      EXPECT_NEAR(x, 11.0f - 0.04f, 1e-3f);  // the first frame only sets the reference
    }
    // Over whole loops root motion keeps going, absolute keys start over.
    world.runFor(1.0);
    float x2 = o->transform().localPosition().x;
    // One whole pass adds 2 to x and 90 degrees to the turn under root motion, which must carry
    // across the jump from the clip's end to its start. Absolute keys read the same half-way
    // values again.
    EXPECT_NEAR(x2 - x, rootMotion ? 2.0f : 0.0f, 1e-3f) << rootMotion;
    EXPECT_NEAR(o->transform().localEulerAngles().y, rootMotion ? 45.0f - 1.8f + 90.0f : 45.0f, 0.2f);
  }
}

// Here the controller is named by a scene field and loaded from the resources, and the default
// state is already current when build returns.
TEST_F(AnimationTest, ControllerLoadsFromResourcesAndSceneFields) {
  auto* o = world.build(Json::parse(R"({"name": "ship", "components": [
      {"type": "EventTaker"}, {"type": "Animator", "controller": "cabin", "speed": 2}]})"));
  ASSERT_TRUE(o);
  auto* a = o->getComponent<Animator>();
  ASSERT_TRUE(a->controllerAsset());
  EXPECT_FLOAT_EQ(a->speed, 2.0f);
  EXPECT_TRUE(a->isInState("closed"));
  a->setTrigger("open");
  // 0.3 s at speed 2 is 0.6 s of clip time, enough to pass the event at 0.5 s; at normal speed it
  // would not have been reached.
  world.runFor(0.3);
  EXPECT_TRUE(a->isInState("opening"));
  EXPECT_EQ(o->getComponent<EventTaker>()->fired, 1);  // event at 0.5 s, doubled speed
  // The operation form used by scene controls.
  ASSERT_TRUE(a->typeInfo()->operation("play"));
  a->typeInfo()->operation("play")->call(*a, Json("closed"));
  EXPECT_TRUE(a->isInState("closed"));
}

// An animator without a controller has an empty state name, and setting a trigger or playing a
// state on it does nothing.
TEST_F(AnimationTest, MissingOrMalformedControllersAreSafe) {
  int errors = logCount(LogLevel::Error);
  auto* o = world.createObject("x");
  auto* a = o->addComponent<Animator>();
  a->controller = "does/not/exist";
  world.runFor(0.2);
  EXPECT_FALSE(a->controllerAsset());
  EXPECT_EQ(a->currentStateName(), "");
  a->setTrigger("t");
  EXPECT_FALSE(a->play("s"));
  // One error for all the frames run above means that the failed load is not tried and logged
  // again on each of them.
  EXPECT_EQ(logCount(LogLevel::Error) - errors, 1);
  // Escaping the resources folder is refused.
  EXPECT_FALSE(AnimatorController::load("../../etc/passwd"));

  // Each text is well-formed JSON that breaks a rule of the controller format, such as a default
  // or target state that does not exist, a comparison on a trigger, an int condition without one,
  // a negative clip length or an event without a function. The refusal therefore comes from the
  // controller parser, which must also fill in the error.
  const char* bad[] = {
      R"([])",
      R"({"states": {}})",
      R"({"states": {"a": {}}, "defaultState": "b"})",
      R"({"states": {"a": {}}, "transitions": [{"from": "a", "to": "zz", "conditions": []}]})",
      R"({"parameters": {"n": "int"}, "states": {"a": {}}, "transitions": [{"from": "a", "to": "a", "conditions": [["n"]]}]})",
      R"({"parameters": {"t": "trigger"}, "states": {"a": {}}, "transitions": [{"from": "a", "to": "a", "conditions": [["t", "greater", 1]]}]})",
      R"({"parameters": {"n": "wibble"}, "states": {"a": {}}})",
      R"({"states": {"a": {"clip": {"tracks": [{"property": "colour", "keys": []}]}}}})",
      R"({"states": {"a": {"clip": {"length": -1}}}})",
      R"({"states": {"a": {"clip": {"events": [{"time": 1}]}}}})",
      R"({"states": {"a": {"clip": "no/such/clip"}}})",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(AnimatorController::parse(Json::parse(text), "bad", error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}
