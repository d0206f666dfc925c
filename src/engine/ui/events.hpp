#pragma once
// Scene-bound calls (a control's "onClick" naming an operation of a behaviour),
// UI events holding such calls plus C++ listeners, and the pointer handler
// interface that behaviours implement to receive pointer events.
//
// A bound call in scene JSON:
//   {"target": {"$ref": "/HUD/pausa"}, "operation": "validarMenuSpecial"}
//   {"target": {"$ref": "panel"}, "operation": "setActive", "argument": false}
//   {"target": ..., "component": "class_nave", "operation": "setVelocidad", "argument": 3}
// The operation runs on the first component of the target that registers it
// (of the named type when "component" is given). "setActive" with a boolean
// argument switches the target object itself. A call whose target or operation
// is missing writes a warning and does nothing else.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/registry.hpp"
#include "engine/world.hpp"

namespace engine::ui {

struct UiCall {
  Ref<GameObject> target;
  std::string component;  // registered type name; empty: any component
  std::string operation;
  Json argument;  // null: the event's own value (slider value, toggle state, ...)
};

// Runs one bound call; false (with a warning naming the source) when nothing ran.
bool invokeCall(const UiCall& call, const Json& eventValue, const Component* source);

template <class T>
Json eventValueJson(const T& v) {
  if constexpr (std::is_same_v<T, glm::vec2>)
    return Json::array({v.x, v.y});
  else
    return Json(v);
}

// An event with scene-bound calls (copied with the component) and C++
// listeners (not copied: they belong to whoever added them).
template <class... Args>
class UiEvent {
  static_assert(sizeof...(Args) <= 1, "UI events carry at most one value");

 public:
  using Listener = std::function<void(Args...)>;
  std::vector<UiCall> calls;

  UiEvent() = default;
  UiEvent(const UiEvent& o) : calls(o.calls) {}
  UiEvent& operator=(const UiEvent& o) {
    calls = o.calls;
    return *this;
  }

  // Returns an id for removeListener.
  int addListener(Listener fn) {
    listeners_.push_back({++nextId_, std::move(fn)});
    return nextId_;
  }
  void removeListener(int id) { std::erase_if(listeners_, [id](const auto& l) { return l.first == id; }); }
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // Bound calls first, in order, then the listeners. Exceptions are logged
  // against the source and do not stop the others.
  void invoke(Component* source, Args... args) {
    Json value;
    if constexpr (sizeof...(Args) == 1) value = eventValueJson(args...);
    auto callsNow = calls;
    for (const UiCall& c : callsNow) invokeCall(c, value, source);
    auto listenersNow = listeners_;
    for (auto& l : listenersNow) {
      if (!l.second) continue;
      if (World::exists() && source)
        World::current().safeCall(source, "UI listener", [&] { l.second(args...); });
      else
        l.second(args...);
    }
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};

// --- Pointer events ----------------------------------------------------------------

enum class PointerEventType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };
const char* pointerEventName(PointerEventType t);

struct PointerEvent {
  PointerEventType type = PointerEventType::PointerDown;
  int pointerId = 0;                // 0 the mouse, 1... fingers (as Touch::fingerId)
  glm::vec2 position{0.0f};         // screen pixels, bottom-left origin
  glm::vec2 delta{0.0f};            // since the previous event of this pointer
  glm::vec2 pressPosition{0.0f};    // where the pointer went down
  bool dragging = false;
  Ref<GameObject> hit;              // the object under the pointer (may be null)
  Ref<GameObject> pressTarget;      // the object that took the press
};

// Implemented by behaviours (and widgets) that want pointer events on their
// object or its children. acceptsPointer narrows which events the object takes
// (the others go on to its parents); the default takes them all.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool acceptsPointer(PointerEventType) const { return true; }
  virtual void onPointerDown(PointerEvent&) {}
  virtual void onPointerUp(PointerEvent&) {}
  virtual void onPointerClick(PointerEvent&) {}
  virtual void onBeginDrag(PointerEvent&) {}
  virtual void onDrag(PointerEvent&) {}
  virtual void onEndDrag(PointerEvent&) {}
};

// Calls the handler method for e.type on every accepting handler of the object
// (enabled behaviours on an active object). Returns how many took it.
int sendPointerEvent(GameObject& target, PointerEvent& e);
// First object from `from` up through its parents with a handler accepting the type.
GameObject* findPointerTarget(GameObject* from, PointerEventType type);

}  // namespace engine::ui

ENGINE_STRUCT(engine::ui::UiCall, target, component, operation, argument)

namespace engine {

template <class... Args>
struct Codec<ui::UiEvent<Args...>> {
  static Json encode(const ui::UiEvent<Args...>& e, CodecContext& c) { return Codec<std::vector<ui::UiCall>>::encode(e.calls, c); }
  // An array of calls, or {"calls": [...]}.
  static bool decode(const Json& j, ui::UiEvent<Args...>& e, CodecContext& c) {
    const Json& list = j.is_object() && j.contains("calls") ? j["calls"] : j;
    return Codec<std::vector<ui::UiCall>>::decode(list, e.calls, c);
  }
};

// Pointer event types by name ("PointerDown", "Drag", ...) or number.
template <>
struct Codec<ui::PointerEventType> {
  static Json encode(const ui::PointerEventType& t, CodecContext&) { return ui::pointerEventName(t); }
  static bool decode(const Json& j, ui::PointerEventType& t, CodecContext& c);
};

}  // namespace engine
