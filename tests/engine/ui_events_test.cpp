/*
 * Checks how pointer input becomes UI events, button calls and trigger calls. The tests build a
 * scene from JSON, feed Input either directly or through the fixture's press, moveTo and release,
 * and run a frame before they look at the outcome. Probes on the objects record what arrived as
 * strings such as "down@600,300", so a comparison covers both the order and the points. Input and
 * the log counts are shared by all worlds, so the scripts end with the button up and log checks
 * compare with a count taken beforehand.
 */
#include "ui_support.hpp"

using namespace engine;
using namespace engine::ui;

namespace {

// A canvas at 1280 x 720 (scale 1) with a 200 x 200 pad in the middle
// (540..740, 260..460) carrying a UiProbe.
const char* kPadScene = R"({"name":"c","components":[{"type":"Canvas"}],"children":[
  {"name":"pad","components":[{"type":"RectTransform","sizeDelta":[200,200]},{"type":"Image"},
     {"type":"UiProbe"}]}]})";

using Strings = std::vector<std::string>;

}  // namespace

// Plays small input scripts on the pad and compares the whole event list, so a missing, extra or
// misplaced event fails. In the "drag" case the move to 630 gives both a begin and a drag at that
// point, and the next move gives a drag alone. The release then gives up, click and end in that
// order; the click still comes because the pad takes the drag as well as the press.
TEST_F(UiTest, PointerScriptsGiveTheirEventSequences) {
  enum Op { Press, Move, Release, Frame };
  struct Stepper {
    // Stays at zero for Frame steps, which have no point of their own.
    Op op;
    glm::vec2 at{0.0f};
  };
  struct Case {
    const char* label;
    std::vector<Stepper> script;
    Strings expected;
  };
  const Case cases[] = {
      {"click over two frames",
       {{Press, {600, 300}}, {Frame}, {Release, {600, 300}}, {Frame}},
       {"down@600,300", "up@600,300", "click@600,300"}},
      {"press and release in one frame",
       {{Press, {600, 300}}, {Release, {600, 300}}, {Frame}},
       {"down@600,300", "up@600,300", "click@600,300"}},
      {"drag",
       {{Press, {600, 300}}, {Frame}, {Move, {630, 300}}, {Frame}, {Move, {650, 320}}, {Frame},
        {Release, {650, 320}}, {Frame}},
       {"down@600,300", "begin@630,300", "drag@630,300", "drag@650,320", "up@650,320", "click@650,320",
        "end@650,320"}},
      {"zero-length drag",
       {{Press, {600, 300}}, {Frame}, {Move, {600, 300}}, {Frame}, {Release, {600, 300}}, {Frame}},
       {"down@600,300", "up@600,300", "click@600,300"}},
      {"a wobble under the drag threshold",
       {{Press, {600, 300}}, {Frame}, {Move, {602, 301}}, {Frame}, {Release, {601, 300}}, {Frame}},
       {"down@600,300", "up@601,300", "click@601,300"}},
      {"released outside: no click",
       {{Press, {600, 300}}, {Frame}, {Move, {100, 100}}, {Release, {100, 100}}, {Frame}},
       {"down@600,300", "begin@100,100", "drag@100,100", "up@100,100", "end@100,100"}},
      {"pressed outside",
       {{Press, {100, 100}}, {Frame}, {Move, {600, 300}}, {Release, {600, 300}}, {Frame}},
       {}},
      {"drag and release inside one frame",
       {{Press, {600, 300}}, {Move, {660, 300}}, {Release, {660, 300}}, {Frame}},
       {"down@600,300", "begin@660,300", "drag@660,300", "up@660,300", "click@660,300", "end@660,300"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new World per case gives an empty probe, so events of one script can't show up in the next
    // one's list.
    World w;
    w.build(Json::parse(kPadScene));
    w.step(0);
    for (const Stepper& s : c.script) {
      // Press, Move and Release change Input and leave the World alone; the Frame steps advance
      // it. Several of them may come before one Frame, and the expected lists still hold the full
      // sequence for that frame.
      switch (s.op) {
        case Press:
          Input::setMousePosition(s.at);
          Input::setMouseButton(0, true);
          break;
        case Move: Input::setMousePosition(s.at); break;
        case Release:
          Input::setMousePosition(s.at);
          Input::setMouseButton(0, false);
          break;
        case Frame: w.step(0.02); break;
      }
    }
    // For "pressed outside" the expected list is empty: a pointer that went down off the pad gives
    // it nothing, even when it is released over it.
    EXPECT_EQ(w.find("c/pad")->getComponent<UiProbe>()->events, c.expected);
  }
}

// Two fingers rest on the same pad, and each must keep its own press. Finger 78 lifts where it
// went down, so it gives up and click with no drag. Finger 77 then moves 40 pixels and lifts
// before one frame, and still gets its full begin, drag, up, click and end, unharmed by the
// other's release.
TEST_F(UiTest, FingersAreSeparatePointers) {
  build(kPadScene);
  auto* probe = get<UiProbe>("c/pad");
  Input::touchBegin(77, {560, 280});
  Input::touchBegin(78, {700, 400});
  frame();
  Input::touchEnd(78, {700, 400});
  frame();
  Input::touchMove(77, {600, 280});
  Input::touchEnd(77, {600, 280});
  frame();
  EXPECT_EQ(probe->events, (Strings{"down@560,280", "down@700,400", "up@700,400", "click@700,400", "begin@600,280",
                                    "drag@600,280", "up@600,280", "click@600,280", "end@600,280"}));
}

TEST_F(UiTest, EventsBubbleToTheFirstParentThatTakesThem) {
  // A button on a drag panel: the button takes presses and clicks, the panel
  // (with its drag-only probe) takes the drags; a drag is then no click.
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"target","components":[{"type":"UiProbe"}]},
    {"name":"panel","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
       {"type":"Image"},{"type":"DragOnlyProbe"}],"children":[
      {"name":"button","components":[{"type":"RectTransform","sizeDelta":[100,100]},{"type":"Image"},
         {"type":"Button","onClick":[{"target":{"$ref":"/c/target"},"operation":"hit"}]}]}]}]})");
  auto* panel = get<DragOnlyProbe>("c/panel");
  auto* target = get<UiProbe>("c/target");
  auto* button = get<Button>("c/panel/button");
  click({640, 360});
  EXPECT_EQ(target->hits, 1);
  EXPECT_TRUE(panel->events.empty());
  EXPECT_TRUE(target->events.empty());

  // The button spans 590..690 by 310..410, so the release at (650,380) is still over it. That the
  // hit count stays at 1 therefore comes from the drag going to the panel, not from the pointer
  // leaving the button.
  press({640, 360});
  frame();
  EXPECT_TRUE(button->isPressed());
  moveTo({650, 380});
  frame();
  release({650, 380});
  frame();
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(target->hits, 1);
  EXPECT_EQ(panel->events, (Strings{"begin@650,380", "drag@650,380", "end@650,380"}));

  // Pressing the bare panel: nobody takes the press; the drag still works.
  panel->events.clear();
  // The three inputs come before a single frame, and (100,100) lies well away from the button.
  press({100, 100});
  moveTo({100, 200});
  release({100, 200});
  frame();
  EXPECT_EQ(panel->events, (Strings{"begin@100,200", "drag@100,200", "end@100,200"}));
}

// The probe destroys its pad while handling the press, so the later move and release belong to a
// pointer whose object is gone. They must pass without an error being logged.
TEST_F(UiTest, AHandlerThatDestroysItsObjectEndsTheSequenceQuietly) {
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"pad","components":[{"type":"RectTransform","sizeDelta":[200,200]},{"type":"Image"},
       {"type":"UiProbe","destroyOnDown":true}]}]})");
  int errors = logCount(LogLevel::Error);
  press({640, 360});
  frame();
  EXPECT_EQ(world.find("c/pad"), nullptr);
  moveTo({700, 360});
  release({700, 360});
  // Two frames follow the release, so an error that comes up one frame late is counted too.
  frame();
  frame();
  EXPECT_EQ(logCount(LogLevel::Error), errors);
}

TEST_F(UiTest, ButtonsCallOperationsByName) {
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"target","components":[{"type":"UiProbe"}]},
    {"name":"other","components":[{"type":"UiProbe"}]},
    {"name":"b1","components":[{"type":"RectTransform","anchoredPosition":[-300,0]},{"type":"Image"},
       {"type":"Button","onClick":[
         {"target":{"$ref":"/c/target"},"operation":"hit"},
         {"target":{"$ref":"/c/target"},"component":"UiProbe","operation":"take","argument":7},
         {"target":{"$ref":"/c/other"},"operation":"setActive","argument":false}]}]},
    {"name":"b2","components":[{"type":"RectTransform","anchoredPosition":[0,0]},{"type":"Image"},
       {"type":"Button","onClick":[
         {"target":{"$ref":"/c/target"},"operation":"nobodyHasThis"},
         {"target":{"$ref":"/c/missing"},"operation":"hit"},
         {"target":{"$ref":"/c/target"},"operation":"hit"}]}]},
    {"name":"b3","components":[{"type":"RectTransform","anchoredPosition":[300,0]},{"type":"Image"},
       {"type":"Button","interactable":false,"onClick":[{"target":{"$ref":"/c/target"},"operation":"hit"}]}]}
  ]})");
  auto* target = get<UiProbe>("c/target");
  // The buttons sit at 640 - 300, 640 and 640 + 300, so the clicks land on their centres. This one
  // runs three calls from one list: a hit, a take with 7 and a setActive with false on another
  // object.
  click({340, 360});
  EXPECT_EQ(target->hits, 1);
  EXPECT_EQ(target->lastValue, 7);
  // The object has just been switched off, so the lookup passes true to reach it.
  EXPECT_FALSE(world.find("c/other", true)->activeSelf());

  // Calls naming nothing log a warning each and the rest still run.
  int warnings = logCount(LogLevel::Warning);
  // The unknown operation and the missing target add one warning each, and the valid third call
  // still raises the hits from 1 to 2.
  click({640, 360});
  EXPECT_EQ(logCount(LogLevel::Warning), warnings + 2);
  EXPECT_EQ(target->hits, 2);

  click({940, 360});  // not interactable
  EXPECT_EQ(target->hits, 2);

  // C++ listeners run after the bound calls, and removed ones no more.
  auto* button = get<Button>("c/b1");
  std::vector<int> order;
  // The listener notes the hit count it sees. It reads 3 because the bound "hit" has already
  // raised it from 2; a listener run first would have noted 2.
  int id = button->onClick.addListener([&] { order.push_back(target->hits); });
  button->press();
  EXPECT_EQ(order, (std::vector<int>{3}));
  button->onClick.removeListener(id);
  // The bound calls run again here, but the list keeps its one entry because the listener was
  // removed by its id.
  button->press();
  EXPECT_EQ(order.size(), 1u);
}

TEST_F(UiTest, EventTriggersBindPointerEventsToOperations) {
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"target","components":[{"type":"UiProbe"}]},
    {"name":"zone","components":[{"type":"RectTransform","sizeDelta":[200,200]},{"type":"Image"},
       {"type":"EventTrigger","triggers":[
         {"eventID":"PointerDown","calls":[{"target":{"$ref":"/c/target"},"operation":"hit"}]},
         {"eventID":"EndDrag","calls":[{"target":{"$ref":"/c/target"},"operation":"take","argument":3}]}]}]}
  ]})");
  auto* target = get<UiProbe>("c/target");
  auto* trigger = get<EventTrigger>("c/zone");
  std::vector<glm::vec2> drags;
  // Drag has no entry in the JSON triggers, so this listener alone hears it, while the bound
  // PointerDown and EndDrag calls go on working beside it.
  trigger->addListener(PointerEventType::Drag, [&](PointerEvent& e) { drags.push_back(e.position); });
  press({640, 360});
  frame();
  EXPECT_EQ(target->hits, 1);
  moveTo({700, 360});
  frame();
  moveTo({720, 370});
  // The last move and the release share a frame, yet the drag to (720,370) must be reported and
  // the EndDrag call must run as well.
  release({720, 370});
  frame();
  EXPECT_EQ(drags, (std::vector<glm::vec2>{{700, 360}, {720, 370}}));
  EXPECT_EQ(target->lastValue, 3);
  EXPECT_EQ(target->hits, 1);
  // A bad event name in a scene is a warning, not a crash.
  int warnings = logCount(LogLevel::Warning);
  build(R"({"name":"bad","components":[{"type":"EventTrigger","triggers":[{"eventID":"Wiggle"}]}]})");
  EXPECT_GT(logCount(LogLevel::Warning), warnings);
}

TEST_F(UiTest, PointerEventsReachBehavioursThatFeedVirtualButtons) {
  // An on-screen fire button: held while pressed, seen by the same frame's
  // fixed step as a press.
  class FireButton : public Behaviour, public PointerHandler {
   public:
    // The button takes just the press and the release, the two events it turns into the virtual
    // button's state.
    bool acceptsPointer(PointerEventType t) const override {
      return t == PointerEventType::PointerDown || t == PointerEventType::PointerUp;
    }
    void onPointerDown(PointerEvent&) override { Input::pressButton("gun"); }
    void onPointerUp(PointerEvent&) override { Input::releaseButton("gun"); }
  };
  class Gunner : public Behaviour {
   public:
    // Both count fixed steps: shots those in which "gun" went down, held those in which it was
    // down. The expected numbers rely on one fixed step per frame.
    int shots = 0, held = 0;
    void fixedUpdate() override {
      shots += Input::getButtonDown("gun");
      held += Input::getButton("gun");
    }
  };
  build(kPadScene);
  world.find("c/pad")->addComponent<FireButton>();
  auto* gunner = world.createObject("g")->addComponent<Gunner>();
  frame();
  press({640, 360});
  frame();
  EXPECT_EQ(gunner->shots, 1);
  frame();
  // Two frames with the button down give 2. The frame of the release must add nothing, which shows
  // that pointer events are handled before that frame's fixed step.
  EXPECT_EQ(gunner->held, 2);
  release({640, 360});
  frame();
  EXPECT_EQ(gunner->held, 2);
  EXPECT_FALSE(Input::getButton("gun"));
}
