#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core_support.hpp"
#include "engine/input.hpp"

using namespace engine;

namespace {

// Counts what the fixed steps and the frames see of one button and one key.
class InputProbe : public Behaviour {
 public:
  std::string button = "gun";
  Key key = Key::T;
  int fixedDown = 0, fixedUp = 0, fixedHeld = 0, fixedSteps = 0;
  int frameDown = 0, frameUp = 0, frameHeld = 0;
  int fixedKeyDown = 0, frameKeyDown = 0;
  void fixedUpdate() override {
    ++fixedSteps;
    fixedDown += Input::getButtonDown(button);
    fixedUp += Input::getButtonUp(button);
    fixedHeld += Input::getButton(button);
    fixedKeyDown += Input::getKeyDown(key);
  }
  void update() override {
    frameDown += Input::getButtonDown(button);
    frameUp += Input::getButtonUp(button);
    frameHeld += Input::getButton(button);
    frameKeyDown += Input::getKeyDown(key);
  }
};

class InputTest : public EngineTest {
 protected:
  InputProbe* probe() {
    if (!probe_) {
      probe_ = world.createObject("probe")->addComponent<InputProbe>();
      world.step(0);  // start() runs; no fixed step yet
    }
    return probe_;
  }
  InputProbe* probe_ = nullptr;
};

}  // namespace

ENGINE_TYPE(InputProbe) {}

// A press made between frames reaches exactly one fixed step and exactly the
// frame right after it, whatever number of fixed steps the frames run.
TEST_F(InputTest, APressIsSeenByOneFixedStepAndTheFollowingFrame) {
  struct Case {
    const char* label;
    double frameSeconds;  // 0.01: 0 then 1 fixed step; 0.02: 1; 0.06: 3
    bool releaseBeforeFrame;
  };
  const Case cases[] = {
      {"0 fixed steps in the first frame", 0.01, false}, {"1 fixed step per frame", 0.02, false},
      {"3 fixed steps per frame", 0.06, false},          {"tap: 0 fixed steps", 0.01, true},
      {"tap: 1 fixed step", 0.02, true},                 {"tap: 3 fixed steps", 0.06, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    World w;
    auto* p = w.createObject("probe")->addComponent<InputProbe>();
    w.step(0);
    Input::pressButton("gun");
    Input::setKey(Key::T, true);
    if (c.releaseBeforeFrame) {
      Input::releaseButton("gun");
      Input::setKey(Key::T, false);
    }
    w.step(c.frameSeconds);
    EXPECT_EQ(p->frameDown, 1);
    EXPECT_EQ(p->frameKeyDown, 1);
    for (int i = 0; i < 5; ++i) w.step(c.frameSeconds);
    EXPECT_GT(p->fixedSteps, 1);
    EXPECT_EQ(p->fixedDown, 1);
    EXPECT_EQ(p->fixedKeyDown, 1);
    EXPECT_EQ(p->frameDown, 1);
    EXPECT_EQ(p->frameKeyDown, 1);
    if (c.releaseBeforeFrame) {
      // The tap still counts as held in the step that saw it, and its release
      // is seen once too.
      EXPECT_EQ(p->fixedHeld, 1);
      EXPECT_EQ(p->fixedUp, 1);
      EXPECT_EQ(p->frameUp, 1);
      EXPECT_FALSE(Input::getButton("gun"));
    } else {
      EXPECT_EQ(p->fixedHeld, p->fixedSteps);
      EXPECT_EQ(p->fixedUp, 0);
    }
  }
}

// Keys, buttons and mouse buttons pressed and let go on a schedule over many
// frames of 0 to 3 fixed steps: each step and frame sees of each exactly what
// the latching rule gives (a change shows once to the next frame and once to
// the next fixed step; a tap still shows as held there), however many sources
// change together, come back later, or change again before they are shown.
namespace {
struct LatchModel {
  bool held = false, pendingDown = false, pendingUp = false, frameDown = false, frameUp = false, fixedDown = false,
       fixedUp = false;
  void set(bool down) {
    if (down == held) return;
    held = down;
    (down ? pendingDown : pendingUp) = true;
  }
  void promote() {
    frameDown = pendingDown;
    frameUp = pendingUp;
    fixedDown = fixedDown || pendingDown;
    fixedUp = fixedUp || pendingUp;
    pendingDown = pendingUp = false;
  }
};
constexpr int kSources = 9;  // keys 0-3, buttons 4-6, mouse buttons 7-8
const Key kKeys[] = {Key::G, Key::H, Key::Z, Key::X};  // bound to no button
const char* const kButtons[] = {"gun", "turbo", "bomba"};
void setSource(int i, bool down) {
  if (i < 4) Input::setKey(kKeys[i], down);
  else if (i < 7) Input::setButton(kButtons[i - 4], down);
  else Input::setMouseButton(i - 7, down);
}
std::array<bool, 3> seen(int i) {
  if (i < 4) return {Input::getKey(kKeys[i]), Input::getKeyDown(kKeys[i]), Input::getKeyUp(kKeys[i])};
  if (i < 7) return {Input::getButton(kButtons[i - 4]), Input::getButtonDown(kButtons[i - 4]), Input::getButtonUp(kButtons[i - 4])};
  return {Input::getMouseButton(i - 7), Input::getMouseButtonDown(i - 7), Input::getMouseButtonUp(i - 7)};
}
class LatchWatcher : public Behaviour {
 public:
  std::array<LatchModel, kSources>* model = nullptr;
  int mismatches = 0, fixedSteps = 0, frames = 0;
  void check(bool fixed) {
    for (int i = 0; i < kSources; ++i) {
      const LatchModel& m = (*model)[static_cast<size_t>(i)];
      const std::array<bool, 3> want = {m.held || (fixed ? m.fixedDown : m.frameDown), fixed ? m.fixedDown : m.frameDown,
                                        fixed ? m.fixedUp : m.frameUp};
      if (seen(i) != want) ++mismatches;
    }
  }
  void fixedUpdate() override {
    ++fixedSteps;
    check(true);
    for (LatchModel& m : *model) m.fixedDown = m.fixedUp = false;
  }
  void update() override {
    ++frames;
    check(false);
  }
};
}  // namespace
ENGINE_TYPE(LatchWatcher) {}

TEST_F(InputTest, EveryLatchShowsEachChangeOnceWhateverChangesWithIt) {
  std::array<LatchModel, kSources> model;
  auto* w = world.createObject("watcher")->addComponent<LatchWatcher>();
  w->model = &model;
  world.step(0);
  uint32_t r = 12345;
  auto next = [&] { return r = r * 1103515245u + 12345u, (r >> 16) & 0x7fff; };
  for (int frame = 0; frame < 400; ++frame) {
    // Up to three changes (some of one source twice) before the frame.
    const int changes = static_cast<int>(next() % 4);
    for (int k = 0; k < changes; ++k) {
      const int i = static_cast<int>(next() % kSources);
      const bool down = next() % 2 == 0;
      setSource(i, down);
      model[static_cast<size_t>(i)].set(down);
    }
    for (LatchModel& m : model) m.promote();
    world.step(0.01 * static_cast<double>(next() % 7));  // 0 to 3 fixed steps of 20 ms
  }
  EXPECT_GT(w->fixedSteps, 300);
  EXPECT_EQ(w->frames, 401);  // with the first frame, which starts it
  EXPECT_EQ(w->mismatches, 0);
}

TEST_F(InputTest, APressWaitsForAFixedStepAcrossFramesWithoutOne) {
  auto* p = probe();
  Input::pressButton("turbo");
  p->button = "turbo";
  world.step(0.005);
  world.step(0.005);
  world.step(0.005);
  EXPECT_EQ(p->fixedSteps, 0);
  EXPECT_EQ(p->frameDown, 1);
  world.step(0.005);  // 20 ms reached: the first fixed step
  EXPECT_EQ(p->fixedSteps, 1);
  EXPECT_EQ(p->fixedDown, 1);
  world.stepFixedFrames(3);
  EXPECT_EQ(p->fixedDown, 1);
  EXPECT_EQ(p->frameDown, 1);
}

TEST_F(InputTest, TwoPressesBetweenTheSameFramesAreOnePress) {
  auto* p = probe();
  Input::pressButton("gun");
  Input::releaseButton("gun");
  Input::pressButton("gun");
  world.stepFixedFrames(3);
  EXPECT_EQ(p->fixedDown, 1);
  EXPECT_EQ(p->frameDown, 1);
  EXPECT_EQ(p->fixedHeld, 3);
}

TEST_F(InputTest, APressMadeInsideAFrameIsSeenFromTheNextStep) {
  auto* p = probe();
  world.step(0.02);
  Input::pressButton("gun");  // as a behaviour's update would
  EXPECT_FALSE(Input::getButtonDown("gun"));
  EXPECT_TRUE(Input::getButton("gun"));
  world.step(0.02);
  EXPECT_EQ(p->fixedDown, 1);
  EXPECT_EQ(p->frameDown, 1);
}

TEST_F(InputTest, ButtonsHeldBySeveralSourcesStayHeldUntilAllLetGo) {
  probe();
  Input::setKey(Key::Space, true);
  Input::pressButton("gun");
  Input::setControllerButton(ControllerButton::A, true);
  world.step(0.02);
  EXPECT_TRUE(Input::getButton("gun"));
  Input::setKey(Key::Space, false);
  Input::releaseButton("gun");
  world.step(0.02);
  EXPECT_TRUE(Input::getButton("gun"));
  EXPECT_FALSE(Input::getButtonUp("gun"));
  Input::setControllerButton(ControllerButton::A, false);
  world.step(0.02);
  EXPECT_FALSE(Input::getButton("gun"));
  EXPECT_TRUE(Input::getButtonUp("gun"));
}

TEST_F(InputTest, AxisRegistrationKeepsAndDropsVirtualValues) {
  EXPECT_FALSE(Input::axisRegistered("Horizontal"));
  Input::registerAxis("Horizontal");
  Input::setAxis("Horizontal", 0.4f);
  Input::registerAxis("Horizontal");  // a second registration is harmless
  EXPECT_TRUE(Input::axisRegistered("Horizontal"));
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.4f);
  Input::unregisterAxis("Horizontal");
  EXPECT_FALSE(Input::axisRegistered("Horizontal"));
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.0f);
  Input::unregisterAxis("Horizontal");  // and so is a second removal

  Input::setAxis("Vertical3", -0.25f);  // setting registers
  EXPECT_TRUE(Input::axisRegistered("Vertical3"));
  EXPECT_FLOAT_EQ(Input::getAxis("Vertical3"), -0.25f);
  Input::setAxis("Vertical3", std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(Input::getAxis("Vertical3"), 0.0f);
}

TEST_F(InputTest, AnAxisReadsItsStrongestSource) {
  Input::setAxis("Horizontal", 0.3f);
  Input::setKey(Key::Left, true);
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -1.0f);
  EXPECT_FLOAT_EQ(Input::getKeyboardAxis("Horizontal"), -1.0f);
  Input::setKey(Key::Right, true);  // both arrows cancel
  EXPECT_FLOAT_EQ(Input::getKeyboardAxis("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.3f);
  Input::setKey(Key::Left, false);
  Input::setKey(Key::Right, false);
  Input::setControllerAxis(ControllerAxis::LeftX, -0.6f);
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -0.6f);
  Input::setControllerAxis(ControllerAxis::LeftX, 0.1f);  // inside the dead zone
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.3f);
  // The virtual value of the on-screen stick is not shown as keyboard input.
  EXPECT_FLOAT_EQ(Input::getKeyboardAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, DefaultKeyBindingsFeedTheStageAndMapControls) {
  struct Case {
    Key key;
    const char* name;
    float axis;  // 0: a button
  };
  const Case cases[] = {
      {Key::Left, "Horizontal", -1},  {Key::Right, "Horizontal", 1}, {Key::A, "Horizontal", -1},
      {Key::D, "Horizontal", 1},      {Key::Up, "Vertical", 1},      {Key::Down, "Vertical", -1},
      {Key::W, "Vertical", 1},        {Key::S, "Vertical", -1},      {Key::Space, "gun", 0},
      {Key::T, "turbo", 0},           {Key::B, "bomba", 0},          {Key::M, "misil", 0},
      {Key::P, "pausa", 0},           {Key::S, "special", 0},        {Key::Escape, "pausa", 0},
      {Key::Return, "entrarMundo", 0}, {Key::Up, "Vertical3", 1},
      {Key::Left, "Horizontal3", -1}, {Key::Q, "arriba", 0},         {Key::A, "abajo", 0},
      {Key::LeftShift, "acelerar", 0}, {Key::T, "acelerar", 0},     {Key::C, "SeleccionarCamara", 0},
      {Key::Escape, "menuPausa", 0},
  };
  probe();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(keyName(c.key)) + " -> " + c.name);
    Input::setKey(c.key, true);
    world.step(0.02);
    if (c.axis == 0) {
      EXPECT_TRUE(Input::getButtonDown(c.name));
      EXPECT_TRUE(Input::getButton(c.name));
    } else {
      EXPECT_FLOAT_EQ(Input::getAxis(c.name), c.axis);
    }
    Input::setKey(c.key, false);
    world.step(0.02);
    if (c.axis == 0) {
      EXPECT_TRUE(Input::getButtonUp(c.name));
      EXPECT_FALSE(Input::getButton(c.name));
    } else {
      EXPECT_FLOAT_EQ(Input::getAxis(c.name), 0.0f);
    }
  }
}

// No key both enters a map place and toggles the map's turbo.
TEST_F(InputTest, NoKeyBothEntersAndTogglesTheTurbo) {
  for (const KeyBinding& a : Input::defaultKeyBindings()) {
    if (a.name != "entrarMundo") continue;
    for (const KeyBinding& b : Input::defaultKeyBindings())
      EXPECT_FALSE(b.key == a.key && b.name == "acelerar") << keyName(a.key) << " enters and toggles the turbo";
  }
  probe();
  Input::setKey(Key::Space, true);
  world.step(0.02);
  EXPECT_FALSE(Input::getButton("entrarMundo"));
  Input::setKey(Key::Space, false);
  world.step(0.02);
}

TEST_F(InputTest, KeyNamesRoundTrip) {
  for (Key k : {Key::Space, Key::Return, Key::Escape, Key::F11, Key::Up, Key::Q, Key::Num7}) {
    EXPECT_EQ(keyFromName(keyName(k)), k);
  }
  EXPECT_EQ(keyFromName("7"), Key::Num7);
  EXPECT_EQ(keyFromName("nonsense"), Key::None);
  Input::setKey(Key::None, true);  // ignored
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, ReplacedKeyBindingsLetGoOfWhatTheOldOnesHeld) {
  probe();
  Input::setKey(Key::Space, true);
  world.step(0.02);
  EXPECT_TRUE(Input::getButton("gun"));
  Input::setKeyBindings({{"gun", Key::G, 0}, {"Horizontal", Key::H, 1}});
  world.step(0.02);
  EXPECT_FALSE(Input::getButton("gun"));
  EXPECT_TRUE(Input::getButtonUp("gun"));
  Input::setKey(Key::G, true);
  Input::setKey(Key::H, true);
  EXPECT_TRUE(Input::getButton("gun"));
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1.0f);
  Input::setKeyBindings(Input::defaultKeyBindings());
  EXPECT_TRUE(Input::getButton("gun"));  // Space is still down
}

TEST_F(InputTest, ThePressedMouseIsTouchZero) {
  probe();
  EXPECT_EQ(Input::touchCount(), 0);
  Input::setMousePosition({100, 50});
  world.step(0.02);
  EXPECT_EQ(Input::touchCount(), 0);  // hovering is no touch

  struct Expect {
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
  };
  Input::setMouseButton(0, true);
  world.step(0.02);
  std::vector<Expect> seen;
  auto look = [&] {
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::getTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    seen.push_back({t.phase, t.position, t.deltaPosition});
  };
  look();
  Input::setMousePosition({130, 90});
  world.step(0.02);
  look();
  world.step(0.02);
  look();
  Input::setMouseButton(0, false);
  world.step(0.02);
  look();
  world.step(0.02);
  EXPECT_EQ(Input::touchCount(), 0);

  const Expect want[] = {{TouchPhase::Began, {100, 50}, {0, 0}},
                         {TouchPhase::Moved, {130, 90}, {30, 40}},
                         {TouchPhase::Stationary, {130, 90}, {0, 0}},
                         {TouchPhase::Ended, {130, 90}, {0, 0}}};
  ASSERT_EQ(seen.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].phase, want[i].phase);
    EXPECT_EQ(seen[i].position, want[i].position);
    EXPECT_EQ(seen[i].delta, want[i].delta);
  }
}

TEST_F(InputTest, AQuickClickShowsBeganThenEnded) {
  probe();
  Input::setMousePosition({10, 10});
  Input::setMouseButton(0, true);
  Input::setMouseButton(0, false);
  world.step(0.02);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  world.step(0.02);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  world.step(0.02);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::getTouch(5).phase, TouchPhase::Ended);  // a bad index is a lifted touch
}

TEST_F(InputTest, FingersFollowTheMouseAndKeepTheirIds) {
  probe();
  Input::touchBegin(9001, {300, 300});
  world.step(0.02);
  Input::setMousePosition({5, 5});
  Input::setMouseButton(0, true);
  Input::touchBegin(42, {600, 100});
  world.step(0.02);
  ASSERT_EQ(Input::touchCount(), 3);
  EXPECT_EQ(Input::getTouch(0).fingerId, 0);
  EXPECT_EQ(Input::getTouch(1).fingerId, 1);
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::getTouch(2).fingerId, 2);
  EXPECT_EQ(Input::getTouch(2).phase, TouchPhase::Began);
  Input::touchEnd(9001, {310, 300});
  Input::touchMove(42, {610, 100});
  world.step(0.02);
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::getTouch(2).phase, TouchPhase::Moved);
  world.step(0.02);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(1).fingerId, 2);
}

TEST_F(InputTest, MouseMotionIsAnAxisForOneFrame) {
  probe();
  Input::addMouseMotion({20, -10});
  Input::addMouseMotion({10, 0});
  world.step(0.02);
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), -1.0f);
  world.step(0.02);
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, TypedTextIsShownToTheFrameThatFollows) {
  probe();
  Input::addText("ñá");
  Input::addText("¿");
  world.step(0.02);
  EXPECT_EQ(Input::textThisFrame(), "ñá¿");
  world.step(0.02);
  EXPECT_EQ(Input::textThisFrame(), "");
}

// An axis asked again after its keys were rebound reads the new table: a row
// for a key moved, an axis dropped, a new axis, a button that became an axis
// and a binding whose push is not a number.
TEST_F(InputTest, AnAxisAskedAfterItsKeysChangedReadsTheNewTable) {
  struct Case {
    const char* what;
    std::vector<KeyBinding> table;
    Key key;
    const char* name;
    float expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"key moved", {{"Horizontal", Key::H, 1}}, Key::H, "Horizontal", 1.0f},
      {"old key let go", {{"Horizontal", Key::H, 1}}, Key::Right, "Horizontal", 0.0f},
      {"axis dropped", {{"gun", Key::Space, 0}}, Key::Left, "Horizontal", 0.0f},
      {"new axis", {{"Rudder", Key::Z, -1}}, Key::Z, "Rudder", -1.0f},
      {"button now an axis", {{"gun", Key::G, 1}}, Key::G, "gun", 1.0f},
      {"axis now a button", {{"Horizontal", Key::Left, 0}}, Key::Left, "Horizontal", 0.0f},
      {"no number", {{"Horizontal", Key::H, nan}, {"Horizontal", Key::J, 1}}, Key::H, "Horizontal", 0.0f},
      {"two keys, one axis", {{"Horizontal", Key::J, 1}, {"Vertical", Key::J, -1}}, Key::J, "Vertical", -1.0f},
  };
  probe();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Read once with the default table, so any answer kept from it is stale.
    EXPECT_FLOAT_EQ(Input::getKeyboardAxis(c.name), 0.0f);
    Input::setKeyBindings(c.table);
    Input::setKey(c.key, true);
    EXPECT_FLOAT_EQ(Input::getKeyboardAxis(c.name), c.expected);
    EXPECT_FLOAT_EQ(Input::getAxis(c.name), c.expected);
    Input::setKey(c.key, false);
    EXPECT_FLOAT_EQ(Input::getKeyboardAxis(c.name), 0.0f);
    Input::setKeyBindings(Input::defaultKeyBindings());
  }
  // Setting everything back to rest keeps a table that was set.
  Input::setKeyBindings({{"Rudder", Key::Z, 1}});
  Input::resetAll();
  Input::setKey(Key::Z, true);
  EXPECT_FLOAT_EQ(Input::getAxis("Rudder"), 1.0f);
  Input::resetAll();
  Input::setKeyBindings(Input::defaultKeyBindings());
}

// Input belongs to the current world: a world made later has its own, the
// older one's comes back when the later one goes, and a world made in the
// place of a gone one starts at rest.
TEST_F(InputTest, InputFollowsTheCurrentWorld) {
  Input::setButton("gun", true);
  Input::setKey(Key::Left, true);
  {
    World later;
    EXPECT_FALSE(Input::getButton("gun"));
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.0f);
    Input::setKey(Key::Right, true);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1.0f);
  }
  EXPECT_TRUE(Input::getButton("gun"));
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -1.0f);
  for (int i = 0; i < 3; ++i) {
    auto w = std::make_unique<World>();
    EXPECT_FALSE(Input::getButton("gun")) << "world " << i;
    Input::setButton("gun", true);
    EXPECT_TRUE(Input::getButton("gun"));
  }
  Input::setButton("gun", false);
  Input::setKey(Key::Left, false);
}
