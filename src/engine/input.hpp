#pragma once
// Input: keyboard, mouse, touches, game controller and the virtual layer of
// named axes and buttons that game code reads.
//
// What the window front end calls (between frames, before World::step):
//   Input::setKey(Key, down)                  keyboard (see keyFromName for names)
//   Input::addText(utf8)                      text typed (SDL_TEXTINPUT), for input fields
//   Input::setMousePosition({x, y})           screen pixels, origin bottom-left, y up
//   Input::setMouseButton(0, down)            0 left, 1 right, 2 middle; the left button
//                                             also acts as touch 0 and as UI pointer 0
//   Input::addMouseMotion({dx, dy})           relative motion (axes "Mouse X", "Mouse Y")
//   Input::addMouseWheel(notches)             wheel, positive away from the user (scroll views)
//   Input::touchBegin/touchMove/touchEnd(id, {x, y})   fingers (ids of the device)
//   Input::setControllerAxis(axis, value), Input::setControllerButton(button, down)
//   Screen::setSize(width, height)            window size in pixels (engine/screen.hpp)
// Nothing else is needed: the state is taken in at the start of the next step.
//
// Latching: a press (or release) of a key or button made between two steps is
// seen by exactly one fixed step (the first that runs after it, even when the
// frame that follows runs none: it waits for the next one) and by the frame
// that follows it (update, lateUpdate, onGui). Inside that fixed step and that
// frame the button also counts as held, so a press and release between two
// frames is still one whole press. Two presses between the same two frames are
// one press.
//
// Axes and buttons are fed by several sources at once: the virtual layer
// (on-screen controls, setAxis / setButton), the keyboard and the controller
// through the binding tables. A button is held while any source holds it; an
// axis reads the value of largest magnitude among its sources.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/world.hpp"

namespace engine {

enum class Key : uint16_t {
  None = 0,
  Space, Return, Escape, Backspace, Tab, Delete, Home, End,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Up, Down, Left, Right,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// "Space", "Return", "Escape", "Up", "A", "0", "F11", ... ; Key::None when unknown.
Key keyFromName(std::string_view name);
std::string_view keyName(Key key);

enum class ControllerButton : uint8_t {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
// Sticks in [-1, 1] with y up; triggers in [0, 1].
enum class ControllerAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;  // 0 is the mouse; fingers get 1, 2, ... in the order they land
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// One key (or key pair) feeding a virtual button or axis.
struct KeyBinding {
  std::string name;  // virtual button or axis
  Key key = Key::None;
  float axis = 0.0f;  // 0: a button; +1 / -1: the key pushes the axis that way
};

// One controller input feeding a virtual button or axis.
struct ControllerBinding {
  std::string name;
  bool isAxis = false;
  ControllerButton button = ControllerButton::A;  // when !isAxis
  ControllerAxis axis = ControllerAxis::LeftX;    // when isAxis
  float scale = 1.0f;                             // axis value multiplier (or button -> axis value)
  bool buttonToAxis = false;                      // a button pushing an axis by `scale`
};

// Raw pointer activity (mouse left button and fingers) in arrival order; the
// UI system turns it into pointer events on widgets.
enum class PointerAction { Down, Move, Up };
struct PointerSample {
  int pointerId = 0;  // same ids as Touch::fingerId
  PointerAction action = PointerAction::Move;
  glm::vec2 position{0.0f};
};

class InputSystem;

// The input of the current world (World::current()).
struct Input {
  // --- Virtual axes -----------------------------------------------------------
  // Registering an existing axis keeps it (and its value); unregistering drops
  // its virtual value. Setting an unregistered axis registers it.
  static void registerAxis(std::string_view name);
  static void unregisterAxis(std::string_view name);
  static bool axisRegistered(std::string_view name);
  static void setAxis(std::string_view name, float value);
  static void setAxisZero(std::string_view name) { setAxis(name, 0.0f); }
  // Combined value of every source, in [-1, 1] for keys and sticks.
  static float getAxis(std::string_view name);
  // Only the keys bound to the axis (-1, 0 or 1).
  static float getKeyboardAxis(std::string_view name);

  // --- Virtual buttons --------------------------------------------------------
  static void setButton(std::string_view name, bool down);
  static void pressButton(std::string_view name) { setButton(name, true); }
  static void releaseButton(std::string_view name) { setButton(name, false); }
  static bool getButton(std::string_view name);      // held
  static bool getButtonDown(std::string_view name);  // pressed (latched, see above)
  static bool getButtonUp(std::string_view name);    // released (latched)

  // --- Keyboard ---------------------------------------------------------------
  static void setKey(Key key, bool down);
  static bool getKey(Key key);
  static bool getKeyDown(Key key);
  static bool getKeyUp(Key key);
  static bool anyKey();
  // Text typed since the previous frame (UTF-8), for the frame that follows.
  static void addText(std::string_view utf8);
  static const std::string& textThisFrame();

  // --- Mouse ------------------------------------------------------------------
  static void setMousePosition(glm::vec2 screen);
  static glm::vec2 mousePosition();
  static void setMouseButton(int button, bool down);
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static void addMouseMotion(glm::vec2 delta);
  static void addMouseWheel(float notches);
  // Wheel notches since the previous frame, for the frame that follows.
  static float mouseScrollDelta();

  // --- Touches ----------------------------------------------------------------
  static void touchBegin(int64_t deviceId, glm::vec2 screen);
  static void touchMove(int64_t deviceId, glm::vec2 screen);
  static void touchEnd(int64_t deviceId, glm::vec2 screen);
  // This frame's touches; the pressed mouse comes first as finger 0.
  static int touchCount();
  static Touch getTouch(int index);  // a default (ended) touch for a bad index
  static const std::vector<Touch>& touches();

  // --- Game controller --------------------------------------------------------
  static void setControllerAxis(ControllerAxis axis, float value);
  static void setControllerButton(ControllerButton button, bool down);
  static float controllerAxis(ControllerAxis axis);
  static bool controllerButton(ControllerButton button);

  // --- Binding tables ---------------------------------------------------------
  static const std::vector<KeyBinding>& defaultKeyBindings();
  static const std::vector<ControllerBinding>& defaultControllerBindings();
  static void setKeyBindings(std::vector<KeyBinding> bindings);
  static void setControllerBindings(std::vector<ControllerBinding> bindings);

  // Every key, button, axis and touch back to rest (scene tools and tests).
  static void resetAll();

  static InputSystem& system();
};

// The state behind Input, one per world; latches at the start of every step
// and after every fixed step.
class InputSystem : public System {
 public:
  InputSystem();
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;
  InputSystem& operator=(InputSystem&&) = default;
  int order() const override { return -100; }
  void beginStep() override;
  void fixedStep() override;

  // Pointer samples that arrived since the previous step (read by the UI
  // system, which runs its beginStep before this one).
  const std::vector<PointerSample>& pendingPointerSamples() const { return pointerQueue_; }
  float pendingWheel() const { return pendingWheel_; }

 private:
  friend struct Input;
  struct Latch {
    bool held = false;
    bool pendingDown = false, pendingUp = false;
    bool frameDown = false, frameUp = false;
    bool fixedDown = false, fixedUp = false;
    // Whether a press or release now waits to be shown.
    bool set(bool down);
    void promote();
    void consumeFixed() { fixedDown = fixedUp = false; }
    // A press or release still shows (or waits to): the others' promote and
    // consumeFixed change nothing.
    bool showing() const { return pendingDown || pendingUp || frameDown || frameUp || fixedDown || fixedUp; }
    bool listed = false;  // in lively_
    bool isHeld(bool fixed) const { return held || (fixed ? fixedDown : frameDown); }
    bool isDown(bool fixed) const { return fixed ? fixedDown : frameDown; }
    bool isUp(bool fixed) const { return fixed ? fixedUp : frameUp; }
  };
  enum Source : uint8_t { Virtual = 1, Keyboard = 2, Controller = 4 };
  struct Button {
    uint8_t sources = 0;
    Latch latch;
  };
  struct Axis {
    bool registered = false;
    float virtualValue = 0.0f;
  };
  struct Finger {
    int id = 0;
    int64_t deviceId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 lastStepPosition{0.0f};
    bool reported = false;  // its Began was shown
    bool up = false;
    bool endedShown = false;
  };

  Button& button(std::string_view name);
  const Button* findButton(std::string_view name) const;
  Axis& axis(std::string_view name);
  // The keys pushing one axis (the bindings with a nonzero axis, in table order).
  struct AxisKey {
    Key key;
    float axis;
  };
  struct AxisKeys {
    std::string name;
    std::vector<AxisKey> keys;
  };
  void setKeyTable(std::vector<KeyBinding> bindings);
  void setSource(std::string_view name, Source src, bool down);
  void refreshKeyBindingsFor(Key key);
  void refreshControllerButtons();
  float keyboardAxis(std::string_view name) const;
  float controllerAxisFor(std::string_view name) const;
  Finger* finger(int64_t deviceId, bool mouse);
  void beginFinger(int64_t deviceId, bool mouse, glm::vec2 pos);
  void moveFinger(int64_t deviceId, bool mouse, glm::vec2 pos);
  void endFinger(int64_t deviceId, bool mouse, glm::vec2 pos);
  void rebuildTouches();

  // (A deque: lively_ holds its latches' addresses while buttons are added.)
  std::deque<std::pair<std::string, Button>> buttons_;
  std::vector<std::pair<std::string, Axis>> axes_;
  Latch keys_[static_cast<size_t>(Key::Count)];
  Latch mouseButtons_[3];
  // The latches a press or release went to and that still show it: the only
  // ones a step's promote and consumeFixed change.
  std::vector<Latch*> lively_;
  void setLatch(Latch& l, bool down) {
    if (l.set(down) && !l.listed) {
      l.listed = true;
      lively_.push_back(&l);
    }
  }
  bool controllerButtons_[static_cast<size_t>(ControllerButton::Count)] = {};
  float controllerAxes_[static_cast<size_t>(ControllerAxis::Count)] = {};
  std::vector<KeyBinding> keyBindings_;
  std::vector<AxisKeys> axisKeys_;  // from keyBindings_, one entry a name
  std::vector<ControllerBinding> controllerBindings_;
  glm::vec2 mousePosition_{0.0f};
  glm::vec2 pendingMotion_{0.0f};
  glm::vec2 frameMotion_{0.0f};
  float pendingWheel_ = 0.0f;
  float frameWheel_ = 0.0f;
  std::string pendingText_;
  std::string frameText_;
  std::vector<Finger> fingers_;  // mouse finger (id 0) first when present
  std::vector<Touch> touches_;
  std::vector<PointerSample> pointerQueue_;
  int nextFingerId_ = 1;
};

}  // namespace engine
