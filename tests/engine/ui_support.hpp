/*
 * Builds UI scenes from JSON, feeds them pointer input and records what arrives. A test calls
 * build, sets mouse state through the static Input functions, then calls frame, whose world step
 * lets the UI react; the probes' event lists and counters then show which object was reached.
 * Input set without a following frame has not yet been acted on.
 */
#pragma once
// Small behaviours and a fixture shared by the UI tests.
#include <string>
#include <vector>

#include "core_support.hpp"
#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui.hpp"

// Records the pointer events it gets, and has operations for bound calls.
class UiProbe : public engine::Behaviour, public engine::ui::PointerHandler {
 public:
  std::vector<std::string> events;
  int hits = 0;
  int lastValue = 0;
  bool destroyOnDown = false;
  std::string label;

  void onPointerDown(engine::ui::PointerEvent& e) override {
    record("down", e);
    // Recorded first, so the press that destroys the object is still in its list.
    if (destroyOnDown) engine::destroy(&gameObject());
  }
  void onPointerUp(engine::ui::PointerEvent& e) override { record("up", e); }
  void onPointerClick(engine::ui::PointerEvent& e) override { record("click", e); }
  void onBeginDrag(engine::ui::PointerEvent& e) override { record("begin", e); }
  void onDrag(engine::ui::PointerEvent& e) override { record("drag", e); }
  void onEndDrag(engine::ui::PointerEvent& e) override { record("end", e); }
  void hit() { ++hits; }
  void take(int v) { lastValue = v; }

 private:
  void record(const char* what, const engine::ui::PointerEvent& e) {
    // Coordinates are cut to whole numbers: a press at (590.7, 360) is logged as "down@590,360".
    events.push_back(std::string(what) + "@" + std::to_string(static_cast<int>(e.position.x)) + "," +
                     std::to_string(static_cast<int>(e.position.y)));
  }
};

// Takes only drags; presses and clicks go on to its parents.
class DragOnlyProbe : public UiProbe {
 public:
  bool acceptsPointer(engine::ui::PointerEventType t) const override {
    using T = engine::ui::PointerEventType;
    return t == T::BeginDrag || t == T::Drag || t == T::EndDrag;
  }
};

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(1280, 720);
  }
  void TearDown() override {
    // The size is static state that outlives the fixture, so a test that changes it must not pass
    // it on.
    engine::Screen::setSize(1280, 720);
    EngineTest::TearDown();
  }
  engine::GameObject* build(const std::string& json) {
    auto* o = world.build(engine::Json::parse(json));
    world.step(0);
    return o;
  }
  void press(glm::vec2 p) {
    engine::Input::setMousePosition(p);
    engine::Input::setMouseButton(0, true);
  }
  void moveTo(glm::vec2 p) { engine::Input::setMousePosition(p); }
  void release(glm::vec2 p) {
    engine::Input::setMousePosition(p);
    engine::Input::setMouseButton(0, false);
  }
  void frame() { world.step(0.02); }
  // Both button changes come before the single frame, so one step has to see a full press and
  // release.
  void click(glm::vec2 p) {
    press(p);
    release(p);
    frame();
  }
  engine::ui::UiSystem& ui() { return world.system<engine::ui::UiSystem>(); }
  template <class T>
  T* get(const char* path) {
    // Gives null for an unknown path as well as for an object lacking the component.
    engine::GameObject* o = world.find(path, true);
    return o ? o->getComponent<T>() : nullptr;
  }
};
