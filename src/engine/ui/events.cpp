/*
 * Runs the calls bound to UI controls and delivers pointer events to components. findPointerTarget
 * climbs from an object to the nearest one with a willing handler, while sendPointerEvent calls
 * the willing handlers on one object without climbing; both judge willingness through handles().
 * Operations and handlers run inside the world's safeCall. One name table, indexed by enum value,
 * serves both display and decoding.
 */
#include "engine/ui/events.hpp"

#include "engine/log.hpp"

namespace engine::ui {

namespace {

// The order must follow PointerEventType's values, since both lookups below cast between index and
// enum.
const char* kEventNames[] = {"PointerDown", "PointerUp", "PointerClick", "BeginDrag", "Drag", "EndDrag"};

std::string sourceName(const Component* source) {
  if (!source) return "a control";
  const GameObject& o = source->gameObject();
  std::string type = source->typeName();
  return type.empty() ? o.name() : o.name() + "." + type;
}

// `out` can be non-null even when the result is false, so use it only after true. Handlers that
// are not Behaviours skip the enabled test.
bool handles(Component& c, PointerEventType type, PointerHandler*& out) {
  out = dynamic_cast<PointerHandler*>(&c);
  if (!out) return false;
  if (c.isBehaviour() && !static_cast<Behaviour&>(c).isActiveAndEnabled()) return false;
  return out->acceptsPointer(type);
}

}  // namespace

const char* pointerEventName(PointerEventType t) {
  auto i = static_cast<size_t>(t);
  return i < std::size(kEventNames) ? kEventNames[i] : "?";
}

bool invokeCall(const UiCall& call, const Json& eventValue, const Component* source) {
  GameObject* target = call.target.get();
  if (!target || target->destroyPending()) {
    logWarning(sourceName(source), ": the call to \"", call.operation, "\" has no target");
    return false;
  }
  // A stored argument wins over the event's value; only null lets the latter through, so a stored
  // false or 0 still counts.
  const Json& arg = call.argument.is_null() ? eventValue : call.argument;
  if (call.operation == "setActive" && call.component.empty()) {
    if (!arg.is_boolean()) {
      logWarning(sourceName(source), ": setActive on ", target->name(), " needs true or false");
      return false;
    }
    target->setActive(arg.get<bool>());
    return true;
  }
  Component* chosen = nullptr;
  const Operation* op = nullptr;
  if (!call.component.empty()) {
    chosen = target->getComponent(call.component);
    if (chosen && chosen->typeInfo()) op = chosen->typeInfo()->operation(call.operation);
  } else {
    // With no component named, the first one in component order whose type has the operation takes
    // the call.
    for (auto& c : target->components())
      if (c->typeInfo() && (op = c->typeInfo()->operation(call.operation))) {
        chosen = c.get();
        break;
      }
  }
  if (chosen && op) {
    target->world().safeCall(chosen, call.operation.c_str(), [&] { op->call(*chosen, arg); });
    return true;
  }
  std::string where = call.component.empty() ? target->name() : target->name() + " (" + call.component + ")";
  logWarning(sourceName(source), ": no operation \"", call.operation, "\" on ", where);
  return false;
}

int sendPointerEvent(GameObject& target, PointerEvent& e) {
  // A handler may destroy the target or add components, so `keep` and the size are checked again
  // on each pass, and an index is used because an iterator could be invalidated.
  Ref<GameObject> keep(&target);
  int taken = 0;
  for (size_t i = 0; keep && i < target.components().size(); ++i) {
    Component* c = target.components()[i].get();
    PointerHandler* h = nullptr;
    if (!handles(*c, e.type, h)) continue;
    ++taken;
    target.world().safeCall(c, pointerEventName(e.type), [&] {
      switch (e.type) {
        case PointerEventType::PointerDown: h->onPointerDown(e); break;
        case PointerEventType::PointerUp: h->onPointerUp(e); break;
        case PointerEventType::PointerClick: h->onPointerClick(e); break;
        case PointerEventType::BeginDrag: h->onBeginDrag(e); break;
        case PointerEventType::Drag: h->onDrag(e); break;
        case PointerEventType::EndDrag: h->onEndDrag(e); break;
      }
    });
  }
  return taken;
}

GameObject* findPointerTarget(GameObject* from, PointerEventType type) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    GameObject& o = t->gameObject();
    // An inactive or dying object is passed over without ending the climb, so its parents still
    // get their turn.
    if (o.destroyPending() || !o.activeInHierarchy()) continue;
    for (auto& c : o.components()) {
      PointerHandler* h = nullptr;
      if (handles(*c, type, h)) return &o;
    }
  }
  return nullptr;
}

}  // namespace engine::ui

namespace engine {

bool Codec<ui::PointerEventType>::decode(const Json& j, ui::PointerEventType& t, CodecContext& c) {
  if (j.is_string()) {
    std::string name = j.get<std::string>();
    for (size_t i = 0; i < std::size(ui::kEventNames); ++i)
      if (name == ui::kEventNames[i]) {
        t = static_cast<ui::PointerEventType>(i);
        return true;
      }
    return c.error = "unknown pointer event \"" + name + "\"", false;
  }
  // Numbers are table indices: 2 gives the same event as "PointerClick", while 6 is out of range.
  // On failure `t` keeps its old value.
  int v = 0;
  if (!Codec<int>::decode(j, v, c)) return false;
  if (v < 0 || v >= static_cast<int>(std::size(ui::kEventNames))) return c.error = "pointer event out of range", false;
  t = static_cast<ui::PointerEventType>(v);
  return true;
}

}  // namespace engine
