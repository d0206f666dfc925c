#pragma once
// Keyframe animation driven by state machines ("animator controllers").
//
// A controller is a JSON resource, resources/animations/<name>.json:
//
//   {
//     "parameters": {"estado": {"type": "int", "default": 0},
//                    "hit": "trigger", "on": "bool", "speed": "float"},
//     "defaultState": "idle",                      // else the first state
//     "states": {
//       "idle":   {"clip": "idle"},                // a clip of "clips" below
//       "attack": {"clip": "attack", "speed": 1.5},
//       "empty":  {}                               // no clip: 1 s of time, no pose
//     },
//     "transitions": [
//       {"from": "idle", "to": "attack", "conditions": [["estado", "equals", 1]]},
//       {"from": "attack", "to": "idle", "exitTime": 1.0},      // at the clip's end
//       {"from": "any", "to": "hurt", "conditions": [["hit"]]}  // from every state
//     ],
//     "clips": {
//       "attack": {
//         "length": 2.0, "loop": true,             // length defaults to the last key / event
//         "tracks": [
//           {"path": "", "property": "position.y", "keys": [[0, 0], [1, 2], [2, 0]]},
//           {"path": "arm/hand", "property": "rotation", "keys": [[0, 0, 0, 0], [2, 0, 90, 0]]},
//           {"path": "flash", "property": "active", "keys": [[0, 0], [0.5, 1], [0.7, 0]]}
//         ],
//         "events": [{"time": 0.5, "function": "fire"}, {"time": 1, "function": "hitWith", "argument": 3}]
//       }
//     }
//   }
//
// A state's "clip" may also name a clip file ("animations/clips/attack" ->
// resources/animations/clips/attack.json) when it is not among "clips".
// Track properties: "position.x|y|z", "rotation.x|y|z" (local Euler degrees),
// "scale.x|y|z" (each a curve, see curve.hpp), or "position" / "rotation" /
// "scale" with keys [t, x, y, z] (automatic tangents), or "active" (stepped:
// a value of 0.5 or more switches the object on). Components a clip does not
// key keep the value the object had when the state was entered.
//
// Conditions: [param] for a trigger or a true bool, [param, "true"|"false"],
// [param, "equals"|"notEquals"|"greater"|"less", number]. A transition fires
// when all its conditions hold and, if it has an "exitTime" (normalised time
// of the source state: 1 = one play of the clip), once that time is reached;
// for a looping clip an exit time below 1 is reached once in every loop.
// Transitions switch at once (no blending). "any" transitions are checked
// before the current state's own, in file order; they never go to the state
// that is already playing unless "canTransitionToSelf" is true. A trigger is
// consumed by the transition that uses it; a trigger nobody uses stays set
// until it is used or reset.
//
// Each frame (after every behaviour's update, in game time scaled by
// `speed` and the state's speed, or in real time with `unscaledTime`): the
// animator takes at most one transition, advances its time, poses the object
// and its children from the clip, calls the clip events passed in that time
// (each event calls the named operation on every behaviour of the animated
// object; a name nobody has gives one log line), then the state's update hooks.
//
// Root motion: when a clip keys the animator's own object (path ""), its local
// position and rotation follow the keys; with `applyRootMotion` only the
// change from one frame to the next is added, so the object keeps moving from
// wherever it is.
//
// Switching the object off and on again restarts the animator: parameters
// return to their defaults and the default state is entered again (its enter
// hooks run on the next frame, so behaviours that register hooks in awake or
// start see it). Disabling the animator (`setEnabled(false)`) only freezes it.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/curve.hpp"
#include "engine/world.hpp"

namespace engine {

class Animator;

// One object's keys within a clip.
struct AnimationTrack {
  std::string path;  // "" = the animated object, else a child path
  std::array<std::optional<Curve>, 3> position, rotation, scale;
  std::optional<Curve> active;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  Json argument;  // null when the operation takes none
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds, always > 0
  bool loop = true;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // sorted by time

  // From the JSON above; null with the reason in `error` when malformed.
  static std::shared_ptr<const AnimationClip> parse(const Json& j, std::string name, std::string& error);
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  double defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEquals };
  int parameter = -1;  // index into the controller's parameters
  Mode mode = Mode::If;
  double threshold = 0;
};

struct AnimatorTransition {
  int from = -1;  // -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be null
  float speed = 1.0f;
  std::vector<int> transitions;  // indices of its own transitions, in file order
  float length() const { return clip ? clip->length : 1.0f; }
  bool loop() const { return clip ? clip->loop : true; }
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<int> anyStateTransitions;
  int defaultState = 0;

  int stateIndex(std::string_view name) const;
  int parameterIndex(std::string_view name) const;

  // resources/animations/<name>.json, cached; null with a log line when
  // missing or malformed.
  static std::shared_ptr<const AnimatorController> load(std::string_view name);
  static std::shared_ptr<const AnimatorController> parse(const Json& j, std::string name, std::string& error);
  static void clearCache();
};

// Callbacks a behaviour registers for one state of an animator.
struct StateHooks {
  std::function<void(Animator&)> enter;
  std::function<void(Animator&)> update;  // every frame the state plays
  std::function<void(Animator&)> exit;
};

class Animator : public Behaviour {
 public:
  Animator() = default;
  Animator(const Animator&) = default;

  // Settable from scenes.
  std::string controller;  // resource name under resources/animations/
  float speed = 1.0f;
  bool applyRootMotion = false;
  bool unscaledTime = false;

  // Uses a controller directly (tests and tools); restarts in its default state.
  void setController(std::shared_ptr<const AnimatorController> c);
  const AnimatorController* controllerAsset() const { return ctrl_.get(); }

  // Switches to a state at once (its enter hooks run; no exit-time wait).
  // False with a log line when there is no such state.
  bool play(std::string_view state, float normalizedTime = 0.0f);
  // Back to the default state with default parameters.
  void restart();

  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  void setBool(std::string_view name, bool v);
  void setInteger(std::string_view name, int v);
  void setFloat(std::string_view name, float v);
  bool getBool(std::string_view name) const;
  int getInteger(std::string_view name) const;
  float getFloat(std::string_view name) const;
  bool hasParameter(std::string_view name) const;

  bool isInState(std::string_view state) const;
  const std::string& currentStateName() const;
  // Time in the current state divided by its length (1 = one play; keeps growing).
  float normalizedTime() const;
  float stateTime() const { return rt_.v.time; }

  // Hooks for the named state; they are skipped once `owner` (when given) is gone.
  void addStateHooks(std::string state, StateHooks hooks, Component* owner = nullptr);
  void clearStateHooks(Component* owner);

  // Advances by dt seconds (the animation system calls it every frame).
  void advance(double dt);

  // True once the animator's start has run (it then advances every frame).
  bool ready() const { return rt_.v.started; }

  void start() override { rt_.v.started = true; }
  void onAttach() override;
  void onActiveChanged(bool active) override;

 private:
  struct Binding {
    Ref<GameObject> target;
    glm::vec3 basePosition{0.0f}, baseEuler{0.0f}, baseScale{1.0f};
    glm::vec3 lastRootPosition{0.0f};
    glm::quat lastRootRotation{1.0f, 0.0f, 0.0f, 0.0f};
    double lastLoop = 0;
    bool rootStarted = false;
  };
  struct Runtime {
    std::vector<double> params;
    int state = -1;
    int pendingEnter = -1;  // entered, enter hooks not yet run
    double time = 0;        // seconds in the current state
    uint64_t serial = 0;    // changes at every state change
    double prevCheckTime = 0;
    bool firstAdvance = true;
    bool started = false;
    bool loadTried = false;
    std::set<std::string, std::less<>> missingPathLogged, missingEventLogged;
    std::vector<Binding> bindings;
    struct Hook {
      std::string state;
      StateHooks hooks;
      Ref<Component> owner;
      bool owned = false;
    };
    std::vector<Hook> hooks;
  };
  // Run-time state is never copied into a clone.
  template <class T>
  struct Fresh {
    T v;
    Fresh() = default;
    Fresh(const Fresh&) {}
    Fresh& operator=(const Fresh&) { return *this; }
  };

  int param(std::string_view name, AnimatorParameterType type, const char* what) const;
  void resetParameters();
  void enterState(int index, float normalizedTime, bool runHooksNow);
  void runPendingEnter();
  bool takeTransition();
  bool conditionsHold(const AnimatorTransition& t, double prevNorm, double norm) const;
  void applyPose(double clipTime);
  void fireEvents(double from, double to, uint64_t serial);
  void callHooks(int state, int which);
  void callOperation(const AnimationEvent& e);
  bool stillRunning(uint64_t serial) const;

  std::shared_ptr<const AnimatorController> ctrl_;
  Fresh<Runtime> rt_;
};

// A behaviour that hears one state of the animator on its object (or, without
// one there, the first in its children): `onStateEnter` when the state named
// `state` starts playing, `onStateExit` when the animator leaves it. The hooks
// are registered at start and go with the behaviour.
class StateBehaviour : public Behaviour {
 public:
  std::string state;
  void start() override;
  virtual void onStateEnter(Animator&) {}
  virtual void onStateExit(Animator&) {}
};

// Drives every animator once per frame, after update.
class AnimationSystem : public System {
 public:
  int order() const override { return -10; }
  void frame() override;
  void componentDestroyed(Component& c) override;
  void add(Animator* a);
  World* world = nullptr;

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
