/*
 * Collects raw keyboard, mouse, touch and controller changes between steps and turns them into
 * named axes, named buttons and per-frame touches. Setters write live state and pending edges;
 * beginStep then moves the pending edges, motion, wheel and text into the values that one frame
 * reads. Key and controller changes also run through the binding tables into named buttons, where
 * several sources share one latch. Axes are not latched as a whole: getAxis combines their sources
 * on demand. Facade calls reach the current world's state through Input::system, which caches the
 * last lookup.
 */
#include "engine/input.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.hpp"

namespace engine {

// ---- Key names ------------------------------------------------------------------

namespace {

// Indexed by the numeric value of Key, so the order must follow the enum exactly. A key added to
// the enum needs its name at the same place here, or the names after it shift by one.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "None",     "Space",      "Return",      "Escape",       "Backspace", "Tab",      "Delete", "Home",
    "End",      "LeftShift",  "RightShift",  "LeftControl",  "RightControl", "LeftAlt", "RightAlt",
    "Up",       "Down",       "Left",        "Right",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

constexpr float kStickDeadZone = 0.15f;
constexpr float kMouseAxisScale = 0.1f;  // axis units per pixel of motion

// Selects which set of edges a query sees: those held for the next fixed step, or those of the
// current frame. The same call can therefore answer differently in a fixed step and in an update.
bool inFixedStep() { return World::current().inFixedStep(); }

// The finite test comes first because std::clamp lets NaN through. Infinity also becomes 0, not 1
// or -1.
float clampUnit(float v) {
  if (!std::isfinite(v)) return 0.0f;
  return std::clamp(v, -1.0f, 1.0f);
}

// Keeps the value of larger magnitude (the first on a tie).
float stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

// Exact, case-sensitive match. The search starts at 1 because index 0 is the name of Key::None,
// which is also the answer for an unknown name.
Key keyFromName(std::string_view name) {
  for (size_t i = 1; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  return Key::None;
}

// A value outside the enum gets the name of Key::None, so the result can be used without a check.
std::string_view keyName(Key key) {
  auto i = static_cast<size_t>(key);
  return i < kKeyNames.size() ? kKeyNames[i] : kKeyNames[0];
}

// ---- Default bindings --------------------------------------------------------------

const std::vector<KeyBinding>& Input::defaultKeyBindings() {
  // The third value separates the two kinds of entry: 0 is a button, anything else the push on an
  // axis. One key may feed several names: S pushes "Vertical" by -1 and also presses "special".
  static const std::vector<KeyBinding> table = {
      // Stages: steering and the fire buttons.
      {"Horizontal", Key::Left, -1}, {"Horizontal", Key::Right, 1},
      {"Horizontal", Key::A, -1},    {"Horizontal", Key::D, 1},
      {"Vertical", Key::Down, -1},   {"Vertical", Key::Up, 1},
      {"Vertical", Key::S, -1},      {"Vertical", Key::W, 1},
      {"gun", Key::Space, 0},        {"turbo", Key::T, 0},
      {"bomba", Key::B, 0},          {"misil", Key::M, 0},
      {"pausa", Key::P, 0},          {"pausa", Key::Escape, 0},
      {"special", Key::S, 0},
      // Galaxy map: cabin flight, the planet close-up stick and the map buttons.
      {"Horizontal3", Key::Left, -1}, {"Horizontal3", Key::Right, 1},
      {"Vertical3", Key::Down, -1},   {"Vertical3", Key::Up, 1},
      {"Horizontal4", Key::J, -1},    {"Horizontal4", Key::L, 1},
      {"Vertical4", Key::K, -1},      {"Vertical4", Key::I, 1},
      // Return enters the place whose entry arrow shows; Shift or T toggles
      // the cabin's turbo (no key does both).
      {"entrarMundo", Key::Return, 0},
      {"acelerar", Key::LeftShift, 0}, {"acelerar", Key::RightShift, 0},
      {"acelerar", Key::T, 0},
      {"arriba", Key::Q, 0},          {"abajo", Key::A, 0},
      {"derecha", Key::Right, 0},     {"izquierda", Key::Left, 0},
      {"SeleccionarCamara", Key::C, 0},
      {"menuPausa", Key::Escape, 0},  {"menuPausa", Key::P, 0},
  };
  return table;
}

const std::vector<ControllerBinding>& Input::defaultControllerBindings() {
  using B = ControllerButton;
  using A = ControllerAxis;
  // Builds a stick entry; a negative scale would flip the direction of the axis.
  auto axis = [](const char* name, A a, float scale = 1.0f) {
    ControllerBinding b;
    b.name = name;
    b.isAxis = true;
    b.axis = a;
    b.scale = scale;
    return b;
  };
  auto button = [](const char* name, B btn) {
    ControllerBinding b;
    b.name = name;
    b.button = btn;
    return b;
  };
  // Several names may share one input, as "gun" and "entrarMundo" do with A. The triggers, the
  // Guide button and the stick clicks have no entry here.
  static const std::vector<ControllerBinding> table = {
      axis("Horizontal", A::LeftX),   axis("Vertical", A::LeftY),
      axis("Horizontal3", A::LeftX),  axis("Vertical3", A::LeftY),
      axis("Horizontal4", A::RightX), axis("Vertical4", A::RightY),
      axis("Mouse X", A::RightX),     axis("Mouse Y", A::RightY),
      button("gun", B::A),            button("entrarMundo", B::A),
      button("bomba", B::B),          button("misil", B::X),
      button("turbo", B::Y),          button("acelerar", B::LeftShoulder),
      button("special", B::RightShoulder),
      button("pausa", B::Start),      button("menuPausa", B::Start),
      button("SeleccionarCamara", B::Back),
      button("arriba", B::DpadUp),    button("abajo", B::DpadDown),
      button("derecha", B::DpadRight), button("izquierda", B::DpadLeft),
  };
  return table;
}

// ---- Latch ------------------------------------------------------------------------

bool InputSystem::Latch::set(bool down) {
  // Repeating the present state makes no edge, so key repeat or a second source cannot fake a new
  // press. The result tells setLatch whether the latch must be listed for promotion.
  if (down == held) return false;
  held = down;
  if (down)
    pendingDown = true;
  else
    pendingUp = true;
  return true;
}

void InputSystem::Latch::promote() {
  // Frame edges are overwritten, so they last one frame. Fixed edges accumulate instead, so a
  // press survives frames that run no fixed step until consumeFixed clears it. For a press and
  // release between two steps, held is false but frameDown is true, and isHeld still reports the
  // button as held for that frame.
  frameDown = pendingDown;
  frameUp = pendingUp;
  fixedDown = fixedDown || pendingDown;
  fixedUp = fixedUp || pendingUp;
  pendingDown = pendingUp = false;
}

// ---- InputSystem ------------------------------------------------------------------

namespace {
// The input system last asked for and its world: game code asks many times a
// step, and a world's systems only come and go with the world.
World* g_inputWorld = nullptr;
// Both pointers are set and cleared together; g_inputSystem is meaningful only while g_inputWorld
// matches the current world.
InputSystem* g_inputSystem = nullptr;
}  // namespace

// The key table goes through setKeyTable rather than the initialiser list because axisKeys_ has to
// be derived from it.
InputSystem::InputSystem() : controllerBindings_(Input::defaultControllerBindings()) {
  setKeyTable(Input::defaultKeyBindings());
}

// Drops the cache so that a later world at the same address cannot be matched to a destroyed
// system. The test on this lets the temporary in resetAll die without disturbing the cache.
InputSystem::~InputSystem() {
  if (g_inputSystem == this) {
    g_inputWorld = nullptr;
    g_inputSystem = nullptr;
  }
}

// Replaces the table and regroups its axis entries by name, so that keyboardAxis need not scan the
// button bindings. With the default table "Horizontal" becomes one entry with Left -1, Right 1, A
// -1 and D 1. Held buttons are not touched here; setKeyBindings takes care of them.
void InputSystem::setKeyTable(std::vector<KeyBinding> bindings) {
  keyBindings_ = std::move(bindings);
  axisKeys_.clear();
  for (const KeyBinding& kb : keyBindings_) {
    if (kb.axis == 0.0f) continue;
    auto it = std::find_if(axisKeys_.begin(), axisKeys_.end(), [&](const AxisKeys& a) { return a.name == kb.name; });
    if (it == axisKeys_.end()) it = axisKeys_.insert(axisKeys_.end(), AxisKeys{kb.name, {}});
    it->keys.push_back({kb.key, kb.axis});
  }
}

// Starts a new frame: what arrived since the last step becomes visible and the pending side is
// emptied for the next one. Pointer samples are dropped here, so their reader must have taken them
// before this runs.
void InputSystem::beginStep() {
  // Compacts lively_ in place: latches that still have an edge to show move to the front, and the
  // others are unlisted. Clearing listed matters, as setLatch would otherwise never list that
  // latch again and its next press would not be promoted.
  size_t kept = 0;
  for (Latch* l : lively_) {
    l->promote();
    if (l->showing())
      lively_[kept++] = l;
    else
      l->listed = false;
  }
  lively_.resize(kept);
  frameMotion_ = pendingMotion_;
  pendingMotion_ = {0.0f, 0.0f};
  frameWheel_ = pendingWheel_;
  pendingWheel_ = 0.0f;
  // A moved-from string has unspecified contents, hence the explicit clear on the next line.
  frameText_ = std::move(pendingText_);
  pendingText_.clear();
  rebuildTouches();
  pointerQueue_.clear();
}

// Clears the fixed edges after a fixed step, so a second fixed step in the same frame does not see
// the same press again. Latches stay listed until the next beginStep decides.
void InputSystem::fixedStep() {
  for (Latch* l : lively_) l->consumeFixed();
}

// Finds or creates. Adding at the end of a deque leaves references to its elements valid, which
// the latch addresses in lively_ depend on.
InputSystem::Button& InputSystem::button(std::string_view name) {
  for (auto& [n, b] : buttons_)
    if (n == name) return b;
  buttons_.emplace_back(std::string(name), Button{});
  return buttons_.back().second;
}

// Lookup for queries: asking about an unknown button returns null and adds no entry.
const InputSystem::Button* InputSystem::findButton(std::string_view name) const {
  for (auto& [n, b] : buttons_)
    if (n == name) return &b;
  return nullptr;
}

// Finds or creates. Unlike buttons, axes live in a vector, so the returned reference holds only
// until another axis is added or removed.
InputSystem::Axis& InputSystem::axis(std::string_view name) {
  for (auto& [n, a] : axes_)
    if (n == name) return a;
  axes_.emplace_back(std::string(name), Axis{});
  return axes_.back().second;
}

// Each source owns one bit, and the latch follows whether any bit is set. With keyboard (2) and
// controller (4) both down sources is 6; letting go of the key leaves 4, so the button stays held
// and no release is shown.
void InputSystem::setSource(std::string_view name, Source src, bool down) {
  Button& b = button(name);
  if (down)
    b.sources = static_cast<uint8_t>(b.sources | src);
  else
    b.sources = static_cast<uint8_t>(b.sources & ~src);
  setLatch(b.latch, b.sources != 0);
}

// Recomputes the buttons bound to one key. The inner loop looks at every key bound to the same
// name: with P and Escape both on "pausa", releasing P while Escape is down keeps it held. The
// key's own latch must be updated before this call.
void InputSystem::refreshKeyBindingsFor(Key key) {
  for (const KeyBinding& kb : keyBindings_) {
    if (kb.key != key || kb.axis != 0.0f) continue;
    bool any = false;
    for (const KeyBinding& other : keyBindings_)
      if (other.axis == 0.0f && other.name == kb.name && keys_[static_cast<size_t>(other.key)].held) any = true;
    setSource(kb.name, Keyboard, any);
  }
}

// Goes through the whole table rather than one button's entries; names whose state did not change
// make no edge, because Latch::set ignores repeats.
void InputSystem::refreshControllerButtons() {
  for (const ControllerBinding& cb : controllerBindings_) {
    if (cb.isAxis || cb.buttonToAxis) continue;
    bool any = false;
    for (const ControllerBinding& other : controllerBindings_)
      if (!other.isAxis && !other.buttonToAxis && other.name == cb.name &&
          controllerButtons_[static_cast<size_t>(other.button)])
        any = true;
    setSource(cb.name, Controller, any);
  }
}

// Takes the strongest push in each direction and adds the two: Left with A gives -1, not -2, and
// Left with Right gives 0. Keys are read through the latch, so a tap between two steps still moves
// the axis for one frame and one fixed step.
float InputSystem::keyboardAxis(std::string_view name) const {
  const AxisKeys* entry = nullptr;
  for (const AxisKeys& a : axisKeys_)
    if (a.name == name) {
      entry = &a;
      break;
    }
  if (!entry) return 0.0f;
  bool fixed = inFixedStep();
  float pos = 0.0f, neg = 0.0f;
  for (const AxisKey& kb : entry->keys) {
    if (!keys_[static_cast<size_t>(kb.key)].isHeld(fixed)) continue;
    if (kb.axis > 0)
      pos = std::max(pos, kb.axis);
    else
      neg = std::min(neg, kb.axis);
  }
  return clampUnit(pos + neg);
}

// Picks the strongest of the controller inputs bound to the name. The dead zone applies to the raw
// value before scaling, so a large scale does not amplify a stick at rest. The final clamp bounds
// the effect of scales beyond 1.
float InputSystem::controllerAxisFor(std::string_view name) const {
  float v = 0.0f;
  for (const ControllerBinding& cb : controllerBindings_) {
    if (cb.name != name) continue;
    if (cb.isAxis) {
      float raw = controllerAxes_[static_cast<size_t>(cb.axis)];
      if (std::fabs(raw) < kStickDeadZone) raw = 0.0f;
      v = stronger(v, raw * cb.scale);
    } else if (cb.buttonToAxis && controllerButtons_[static_cast<size_t>(cb.button)]) {
      v = stronger(v, cb.scale);
    }
  }
  return clampUnit(v);
}

// ---- Fingers ---------------------------------------------------------------------

InputSystem::Finger* InputSystem::finger(int64_t deviceId, bool mouse) {
  for (auto& f : fingers_)
    if (!f.up && ((mouse && f.id == 0) || (!mouse && f.id != 0 && f.deviceId == deviceId))) return &f;
  return nullptr;
}

void InputSystem::beginFinger(int64_t deviceId, bool mouse, glm::vec2 pos) {
  // A second landing without a lift counts as a move, which keeps one active finger per device id.
  if (finger(deviceId, mouse)) {
    moveFinger(deviceId, mouse, pos);
    return;
  }
  Finger f;
  f.id = mouse ? 0 : nextFingerId_++;
  // Ids run from 1 to 1,000,000 and then restart at 1, never reaching 0, which marks the mouse.
  if (nextFingerId_ > 1'000'000) nextFingerId_ = 1;
  f.deviceId = deviceId;
  f.position = f.lastStepPosition = pos;
  if (mouse)
    fingers_.insert(fingers_.begin(), f);
  else
    fingers_.push_back(f);
  pointerQueue_.push_back({f.id, PointerAction::Down, pos});
}

// Every move is queued for the UI, while the finger keeps just the latest position for the next
// frame's touch.
void InputSystem::moveFinger(int64_t deviceId, bool mouse, glm::vec2 pos) {
  Finger* f = finger(deviceId, mouse);
  if (!f) return;
  f->position = pos;
  pointerQueue_.push_back({f->id, PointerAction::Move, pos});
}

// Marks the finger as lifted but keeps it in the list, since rebuildTouches still has to show its
// end.
void InputSystem::endFinger(int64_t deviceId, bool mouse, glm::vec2 pos) {
  Finger* f = finger(deviceId, mouse);
  if (!f) return;
  f->position = pos;
  f->up = true;
  pointerQueue_.push_back({f->id, PointerAction::Up, pos});
}

// A finger is shown as Began in the first frame after it lands and as Ended in
// the first frame after it lifts (the frame after its Began when both happen
// between the same two frames); it is dropped the frame after that.
void InputSystem::rebuildTouches() {
  std::erase_if(fingers_, [](const Finger& f) { return f.endedShown; });
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // Net motion since the last rebuild: a finger that moved away and came back between two frames
    // has a delta of 0 and reads as Stationary.
    t.deltaPosition = f.position - f.lastStepPosition;
    // Tested before up, so a quick tap shows its start first and its end one frame later.
    if (!f.reported) {
      t.phase = TouchPhase::Began;
      f.reported = true;
    } else if (f.up) {
      t.phase = TouchPhase::Ended;
      f.endedShown = true;
    } else {
      t.phase = t.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    f.lastStepPosition = f.position;
    touches_.push_back(t);
  }
}

// ---- Input facade -------------------------------------------------------------------

InputSystem& Input::system() {
  World& w = World::current();
  if (&w == g_inputWorld) return *g_inputSystem;
  InputSystem& s = w.system<InputSystem>();
  g_inputWorld = &w;
  g_inputSystem = &s;
  return s;
}

void Input::registerAxis(std::string_view name) { system().axis(name).registered = true; }

// Removes just the virtual entry; keys and sticks bound to the name keep feeding getAxis.
void Input::unregisterAxis(std::string_view name) {
  auto& axes = system().axes_;
  std::erase_if(axes, [&](const auto& p) { return p.first == name; });
}

bool Input::axisRegistered(std::string_view name) {
  for (auto& [n, a] : system().axes_)
    if (n == name) return a.registered;
  return false;
}

// The value stays until it is set again; no step resets it. NaN and infinity are stored as 0.
void Input::setAxis(std::string_view name, float value) {
  InputSystem::Axis& a = system().axis(name);
  a.registered = true;
  a.virtualValue = std::isfinite(value) ? value : 0.0f;
}

// Starts from the virtual value and lets a source replace it only when strictly larger in
// magnitude, so at equal strength the virtual layer wins. Mouse motion is not clamped: 25 pixels
// in a frame give 2.5.
float Input::getAxis(std::string_view name) {
  InputSystem& s = system();
  float v = 0.0f;
  for (auto& [n, a] : s.axes_)
    if (n == name) v = a.virtualValue;
  v = stronger(v, s.keyboardAxis(name));
  v = stronger(v, s.controllerAxisFor(name));
  if (name == "Mouse X") v = stronger(v, s.frameMotion_.x * kMouseAxisScale);
  if (name == "Mouse Y") v = stronger(v, s.frameMotion_.y * kMouseAxisScale);
  return v;
}

float Input::getKeyboardAxis(std::string_view name) { return system().keyboardAxis(name); }

void Input::setButton(std::string_view name, bool down) { system().setSource(name, InputSystem::Virtual, down); }

bool Input::getButton(std::string_view name) {
  const auto* b = system().findButton(name);
  return b && b->latch.isHeld(inFixedStep());
}

bool Input::getButtonDown(std::string_view name) {
  const auto* b = system().findButton(name);
  return b && b->latch.isDown(inFixedStep());
}

bool Input::getButtonUp(std::string_view name) {
  const auto* b = system().findButton(name);
  return b && b->latch.isUp(inFixedStep());
}

// Key::None is refused, so the latch at index 0 never becomes held. The latch is set before the
// bindings are refreshed because the refresh reads held.
void Input::setKey(Key key, bool down) {
  auto i = static_cast<size_t>(key);
  if (key == Key::None || i >= static_cast<size_t>(Key::Count)) return;
  InputSystem& s = system();
  if (s.keys_[i].held == down) return;
  s.setLatch(s.keys_[i], down);
  s.refreshKeyBindingsFor(key);
}

bool Input::getKey(Key key) {
  auto i = static_cast<size_t>(key);
  return i < static_cast<size_t>(Key::Count) && system().keys_[i].isHeld(inFixedStep());
}

bool Input::getKeyDown(Key key) {
  auto i = static_cast<size_t>(key);
  return i < static_cast<size_t>(Key::Count) && system().keys_[i].isDown(inFixedStep());
}

bool Input::getKeyUp(Key key) {
  auto i = static_cast<size_t>(key);
  return i < static_cast<size_t>(Key::Count) && system().keys_[i].isUp(inFixedStep());
}

bool Input::anyKey() {
  bool fixed = inFixedStep();
  for (auto& k : system().keys_)
    if (k.isHeld(fixed)) return true;
  return false;
}

void Input::addText(std::string_view utf8) { system().pendingText_.append(utf8); }
const std::string& Input::textThisFrame() { return system().frameText_; }

// Moves the mouse finger only while the left button is down; hovering changes the stored position
// but queues no pointer sample.
void Input::setMousePosition(glm::vec2 screen) {
  if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return;
  InputSystem& s = system();
  if (s.mousePosition_ == screen) return;
  s.mousePosition_ = screen;
  if (s.mouseButtons_[0].held) s.moveFinger(0, true, screen);
}

glm::vec2 Input::mousePosition() { return system().mousePosition_; }

// The left button also lands or lifts finger 0 at the last known position, so the position must be
// set before the button when both change.
void Input::setMouseButton(int button, bool down) {
  if (button < 0 || button > 2) return;
  InputSystem& s = system();
  if (s.mouseButtons_[button].held == down) return;
  s.setLatch(s.mouseButtons_[button], down);
  if (button == 0) {
    if (down)
      s.beginFinger(0, true, s.mousePosition_);
    else
      s.endFinger(0, true, s.mousePosition_);
  }
}

bool Input::getMouseButton(int button) {
  return button >= 0 && button <= 2 && system().mouseButtons_[button].isHeld(inFixedStep());
}
bool Input::getMouseButtonDown(int button) {
  return button >= 0 && button <= 2 && system().mouseButtons_[button].isDown(inFixedStep());
}
bool Input::getMouseButtonUp(int button) {
  return button >= 0 && button <= 2 && system().mouseButtons_[button].isUp(inFixedStep());
}

// Adds up between steps; a single NaN would spoil the whole sum, so non-finite motion is dropped.
void Input::addMouseMotion(glm::vec2 delta) {
  if (std::isfinite(delta.x) && std::isfinite(delta.y)) system().pendingMotion_ += delta;
}

void Input::addMouseWheel(float notches) {
  if (std::isfinite(notches)) system().pendingWheel_ += notches;
}

float Input::mouseScrollDelta() { return system().frameWheel_; }

void Input::touchBegin(int64_t deviceId, glm::vec2 screen) { system().beginFinger(deviceId, false, screen); }
void Input::touchMove(int64_t deviceId, glm::vec2 screen) { system().moveFinger(deviceId, false, screen); }
void Input::touchEnd(int64_t deviceId, glm::vec2 screen) { system().endFinger(deviceId, false, screen); }

int Input::touchCount() { return static_cast<int>(system().touches_.size()); }

// The placeholder for a bad index has finger id 0, the same as the mouse, so its Ended phase is
// what tells a caller there is nothing to follow.
Touch Input::getTouch(int index) {
  const auto& t = system().touches_;
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Touch none;
    none.phase = TouchPhase::Ended;
    return none;
  }
  return t[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return system().touches_; }

// Stores the clamped value without the dead zone, so controllerAxis still reports small
// deflections that getAxis ignores.
void Input::setControllerAxis(ControllerAxis axis, float value) {
  auto i = static_cast<size_t>(axis);
  if (i >= static_cast<size_t>(ControllerAxis::Count)) return;
  system().controllerAxes_[i] = clampUnit(value);
}

void Input::setControllerButton(ControllerButton button, bool down) {
  auto i = static_cast<size_t>(button);
  if (i >= static_cast<size_t>(ControllerButton::Count)) return;
  InputSystem& s = system();
  if (s.controllerButtons_[i] == down) return;
  s.controllerButtons_[i] = down;
  s.refreshControllerButtons();
}

float Input::controllerAxis(ControllerAxis axis) {
  auto i = static_cast<size_t>(axis);
  return i < static_cast<size_t>(ControllerAxis::Count) ? system().controllerAxes_[i] : 0.0f;
}

// Reads the live state with no latch: a press and release between two steps is not seen here, but
// it is seen through a button bound to it.
bool Input::controllerButton(ControllerButton button) {
  auto i = static_cast<size_t>(button);
  return i < static_cast<size_t>(ControllerButton::Count) && system().controllerButtons_[i];
}

void Input::setKeyBindings(std::vector<KeyBinding> bindings) {
  InputSystem& s = system();
  // The refresh code uses the key as an index into keys_ without a check, so entries outside the
  // enum must go before the table is installed.
  std::erase_if(bindings, [](const KeyBinding& b) {
    return b.key == Key::None || static_cast<size_t>(b.key) >= static_cast<size_t>(Key::Count);
  });
  // Buttons held through the old table are let go first.
  for (auto& [name, b] : s.buttons_)
    if (b.sources & InputSystem::Keyboard) s.setSource(name, InputSystem::Keyboard, false);
  // After the swap, keys still down press the buttons of the new table. A button held through both
  // tables therefore shows a release and a new press in the next frame.
  s.setKeyTable(std::move(bindings));
  for (size_t i = 1; i < static_cast<size_t>(Key::Count); ++i)
    if (s.keys_[i].held) s.refreshKeyBindingsFor(static_cast<Key>(i));
}

// Lets go of controller-held buttons before the swap; one missing from the new table would
// otherwise stay held with nothing left to release it.
void Input::setControllerBindings(std::vector<ControllerBinding> bindings) {
  InputSystem& s = system();
  for (auto& [name, b] : s.buttons_)
    if (b.sources & InputSystem::Controller) s.setSource(name, InputSystem::Controller, false);
  s.controllerBindings_ = std::move(bindings);
  s.refreshControllerButtons();
}

// Replaces the state with a fresh system while keeping the current bindings. They are moved out
// first because the assignment would overwrite them with the defaults, and the keys return through
// setKeyTable so that axisKeys_ matches them. Registered axes are dropped too, and buttons go
// without showing a release.
void Input::resetAll() {
  InputSystem& s = system();
  auto keys = std::move(s.keyBindings_);
  auto pads = std::move(s.controllerBindings_);
  s = InputSystem();
  s.setKeyTable(std::move(keys));
  s.controllerBindings_ = std::move(pads);
}

}  // namespace engine
