#pragma once
// Scene objects, transforms, components, behaviours and safe references.
//
// Ownership: the World owns every GameObject; a GameObject owns its components.
// Links between objects are kept as Ref<T>, which tests false once its target
// is destroyed and never dangles.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

class World;
class Scene;
class GameObject;
class Transform;
class Collider;
class ComponentIndex;
struct TypeInfo;

// Liveness shared between an object and every Ref to it.
struct LifeToken {
  bool alive = true;
};

// Base of everything a Ref can point at.
class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  Object(const Object&) : life_(std::make_shared<LifeToken>()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { life_->alive = false; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

 private:
  std::shared_ptr<LifeToken> life_;
};

// Thrown when a dead Ref is dereferenced; the world logs it and goes on.
struct MissingReference : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) throw MissingReference(std::string("missing reference to ") + typeid(T).name());
    return p;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

// Change counters the physics queries use to know when a measured shape is
// still where it was: the placement count moves with every change of a
// transform, a parent or the set of objects; the hierarchy count with every
// change of a parent or of the set of objects and components.
namespace changes {
inline uint64_t placement = 1;
inline uint64_t hierarchy = 1;
inline uint64_t activity = 1;  // any object switched on or off, re-parented, made or deleted
inline void activityChanged() { ++activity; }
inline uint64_t moves = 0;  // the last stamp given to a moved transform
inline uint64_t turns = 0;  // the last stamp given to a transform whose rotation or parent changed
inline uint64_t scalings = 0;  // the last stamp given to a transform whose scale or parent changed
inline uint64_t parents = 1;  // every change of a transform's parent (setParent)
inline uint64_t layers = 1;   // every change of an object's layer
inline void placementChanged() { ++placement; }
// Stores v in dst and counts a placement change when the bits differ.
template <class V>
inline void place(V& dst, const V& v) {
  if (std::memcmp(&dst, &v, sizeof(V)) == 0) return;
  dst = v;
  ++placement;
}
inline void hierarchyChanged() {
  ++hierarchy;
  ++placement;
  ++activity;
}
}  // namespace changes

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // Local values, relative to the parent.
  glm::vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(const glm::vec3& p) { place(localPosition_, p); }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(const glm::quat& q);
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s) { place(localScale_, s); }
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

  // World values (a root's are its local ones, answered here; below a parent
  // they are kept until it or a parent changes).
  glm::vec3 position() const { return parent_ ? positionBelowParent() : localPosition_; }
  void setPosition(const glm::vec3& p) {
    if (parent_)
      setPositionBelowParent(p);
    else
      place(localPosition_, p);
  }
  glm::quat rotation() const { return parent_ ? rotationBelowParent() : localRotation_; }
  void setRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const { return parent_ ? lossyScaleBelowParent() : localScale_; }

  glm::vec3 forward() const;  // +z
  glm::vec3 up() const;       // +y
  glm::vec3 right() const;    // +x

  glm::mat4 localToWorldMatrix() const;
  // The kept world matrix itself: good until this transform or a parent changes.
  const glm::mat4& keptWorldMatrix() const { return worldMatrix(); }
  glm::mat4 worldToLocalMatrix() const;
  // A number that moves on whenever this transform's world pose may have
  // changed (its own local pose or parent link, or those of a parent).
  uint64_t worldStamp() const {
    uint64_t s = movedAt_;
    for (const Transform* t = parent_; t; t = t->parent_) s = t->movedAt_ > s ? t->movedAt_ : s;
    return s;
  }
  // Whether this transform or one above it took a new parent after the count
  // of parent changes (changes::parents) stood at `at`.
  bool relinkedSince(uint64_t at) const {
    for (const Transform* t = this; t; t = t->parent_)
      if (t->linkedAt_ > at) return true;
    return false;
  }
  // The same, given the parent's world stamp (for a walk that has it).
  uint64_t worldStampBelow(uint64_t parentStamp) const { return movedAt_ > parentStamp ? movedAt_ : parentStamp; }
  // The world position and scale below a parent of this world matrix and
  // scale: what position() and lossyScale() work out from the parent's.
  glm::vec3 positionBelow(const glm::mat4& parentWorld) const {
    return glm::vec3(parentWorld * glm::vec4(localPosition_, 1.0f));
  }
  glm::vec3 lossyScaleBelow(const glm::vec3& parentScale) const { return parentScale * localScale_; }
  glm::vec3 transformPoint(const glm::vec3& p) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 transformDirection(const glm::vec3& d) const;
  glm::vec3 inverseTransformDirection(const glm::vec3& d) const;

  void translate(const glm::vec3& delta, bool worldSpace = false);
  void rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
  void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  void lookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

  // Hierarchy.
  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  size_t childCount() const { return children_.size(); }
  Transform* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  // Child path "a/b/c" below this transform (inactive children included).
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling();
  bool isChildOf(const Transform& other) const;

  // The layout mark of the UI: set when this transform is placed, given a new
  // parent or a new child, or its object gains or loses a component, and on
  // every parent up to the first marked one (so a marked transform has marked
  // parents). A UI layout pass walks only marked branches and clears them.
  bool layoutMarked() const { return layoutMarked_; }
  void markLayout() {
    if (!layoutMarked_) markLayoutUp();
  }
  // Marks this transform and its parents up to the first marked one, even when
  // this one is marked already (after a change of parent).
  void markLayoutUp();
  void clearLayoutMark() { layoutMarked_ = false; }
  // What the last layout pass gave the children (their parent's layout size
  // and pivot); true when it is the same as before, and keeps the new one.
  bool sameLayoutGiven(glm::vec2 size, glm::vec2 pivot) {
    const bool same = layoutGivenKnown_ && layoutGivenSize_ == size && layoutGivenPivot_ == pivot;
    layoutGivenSize_ = size;
    layoutGivenPivot_ = pivot;
    layoutGivenKnown_ = true;
    return same;
  }

 private:
  friend class World;
  friend class GameObject;
  // Stores v in dst, counting a placement change and marking the layout when the bits differ.
  template <class V>
  void place(V& dst, const V& v) {
    if (std::memcmp(&dst, &v, sizeof(V)) == 0) return;
    dst = v;
    ++changes::placement;
    markLayout();
    const void* at = &dst;
    poseChanged(at == &localPosition_ ? kMoved : at == &localRotation_ ? kMoved | kTurned : kMoved | kScaled);
  }
  // What a change of the local pose touches: the position alone, the
  // rotation (and so the world rotations below) or the scale (the world
  // scales below). A new parent touches all three.
  enum : uint8_t { kMoved = 1, kTurned = 2, kScaled = 4, kAllChanged = 7 };
  // After a change of this transform's local pose or parent: its stamps move
  // on and the world values kept here are dropped. The children are not
  // visited: each finds out when asked (see keptValues, rotationKept and
  // scaleKept).
  void poseChanged(uint8_t what = kAllChanged) {
    movedAt_ = ++changes::moves;
    kept_ = 0;
    localKept_ = false;
    if (what & (kTurned | kScaled)) turnColumnsKept_ = false;
    if (what & kTurned) {
      turnedAt_ = ++changes::turns;
      rotationKept_ = false;
    }
    if (what & kScaled) {
      scaledAt_ = ++changes::scalings;
      scaleKept_ = false;
    }
  }
  // The world values kept here (bits of kWorld*), once those worked out before
  // a move of this transform or of a parent since are dropped.
  uint8_t keptValues() const {
    if (keptAt_ != changes::moves) {
      // Something moved somewhere since keptAt_: were they here or above?
      if (kept_ && worldStamp() > keptAt_) kept_ = 0;
      keptAt_ = changes::moves;
    }
    return kept_;
  }
  // Whether the kept world rotation still holds: it is worked out from the
  // rotations up the parents alone, so only a change of one of them or of a
  // parent link here or above drops it (a move of a position does not).
  bool rotationKept() const { return keptThrough(rotationKept_, rotationKeptAt_, changes::turns, &Transform::turnedAt_); }
  // The same for the world scale, worked out from the scales up the parents.
  bool scaleKept() const { return keptThrough(scaleKept_, scaleKeptAt_, changes::scalings, &Transform::scaledAt_); }
  // A kept world value last known right at count `at` still holds while no
  // transform here or above changed the part it is made of (`changedAt`)
  // since; `now` is the world's count of such changes.
  bool keptThrough(bool& kept, uint64_t& at, uint64_t now, uint64_t Transform::*changedAt) const {
    if (at != now) {
      if (kept) {
        uint64_t s = this->*changedAt;
        for (const Transform* t = parent_; t; t = t->parent_) s = t->*changedAt > s ? t->*changedAt : s;
        if (s > at) kept = false;
      }
      at = now;
    }
    return kept;
  }
  glm::vec3 positionBelowParent() const;
  void setPositionBelowParent(const glm::vec3& p);
  glm::quat rotationBelowParent() const;
  glm::vec3 lossyScaleBelowParent() const;
  enum : uint8_t { kWorldMatrix = 1, kWorldInverse = 2, kWorldPosition = 8 };
  // The kept world matrix (worked out when it is not kept).
  const glm::mat4& worldMatrix() const;
  // What every move and every physics step read of it fills its first cache
  // line (the transform starts one: see GameObject): the switches, the move
  // stamp, the parent link and the local pose. The other stamps and links,
  // the kept world values and the matrices follow.
  mutable uint8_t kept_ = 0;
  mutable bool localKept_ = false;
  mutable bool rotationKept_ = false;
  mutable bool scaleKept_ = false;
  // The local matrix's first three columns (in localMatrix_ below a parent,
  // in worldMatrix_ for a root) are the turn times the scale as they stand:
  // a move of the position alone leaves them as they are.
  mutable bool turnColumnsKept_ = false;
  bool layoutMarked_ = true;
  bool layoutGivenKnown_ = false;
  uint64_t movedAt_ = 0;
  Transform* parent_ = nullptr;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // The move count at which the kept values were last known to be right.
  mutable uint64_t keptAt_ = 0;
  // The stamps of the last change of this transform's rotation or parent and
  // of its scale or parent, and the counts at which the kept world rotation and
  // scale were last known to be right.
  uint64_t turnedAt_ = 0;
  uint64_t scaledAt_ = 0;
  GameObject* owner_;
  mutable uint64_t rotationKeptAt_ = 0;
  mutable uint64_t scaleKeptAt_ = 0;
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 worldPosition_{0.0f};  // kept below a parent only: a root answers its local values
  mutable glm::vec3 worldScale_{1.0f};
  std::vector<Transform*> children_;
  glm::vec2 layoutGivenSize_{0.0f};
  glm::vec2 layoutGivenPivot_{0.0f};
  mutable glm::mat4 worldMatrix_{1.0f};
  mutable glm::mat4 worldInverse_{1.0f};
  // Below a parent, the matrix of the local pose alone, kept until this
  // transform's own pose changes (a parent's move leaves it as it is).
  mutable glm::mat4 localMatrix_{1.0f};
  // Below a parent: the world matrix's first three columns are the product of
  // the parent's matrix of move stamp productParentAt_ and the local turn
  // columns as they stand (dropped when those are worked out again).
  mutable bool productColumnsKept_ = false;
  mutable uint64_t productParentAt_ = 0;
  // changes::parents just after this transform last took a new parent.
  uint64_t linkedAt_ = 0;
};

// Euler angles in degrees as the game uses them: z, then x, then y.
glm::quat eulerToQuat(const glm::vec3& degrees);
glm::vec3 quatToEuler(const glm::quat& q);  // each angle in [0, 360)

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = default;
  ~Component() override = default;
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& tag() const;
  bool compareTag(std::string_view tag) const;
  // Type information of the registered type (null for unregistered ones).
  const TypeInfo* typeInfo() const { return typeInfo_; }
  // The registered type name ("" when unregistered).
  const std::string& typeName() const;
  virtual bool isBehaviour() const { return false; }
  // Called by the world when the owning object becomes active / inactive or is destroyed.
  virtual void onAttach() {}
  virtual void onActiveChanged(bool /*active*/) {}
  virtual void onRemoved() {}
  // Non-behaviour components with an on/off switch of their own (colliders,
  // renderers) override these, so scene files ("enabled": false) and clones keep
  // the switch. restoreEnabledFlag runs while the object is built: no side effects.
  virtual bool hasEnabledFlag() const { return false; }
  virtual bool enabledFlag() const { return true; }
  virtual void restoreEnabledFlag(bool /*enabled*/) {}

 protected:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;

 private:
  friend class ComponentIndex;
  const TypeInfo* typeInfo_ = nullptr;
  // Where the world's index by type files this component (see component_index.hpp).
  void* indexBucket_ = nullptr;
  uint64_t indexSeq_ = 0;
};

class SequenceRunner;
class Sequence;
class Behaviour;

// The lifecycle operations the world calls in its passes, as bits: a behaviour
// type that does not override one is left out of that pass.
namespace hooks {
enum : uint16_t {
  FixedUpdate = 1 << 0,
  Update = 1 << 1,
  LateUpdate = 1 << 2,
  OnGui = 1 << 3,
  Triggers = 1 << 4,  // any of the three below
  TriggerEnter = 1 << 5,
  TriggerStay = 1 << 6,
  TriggerExit = 1 << 7,
  All = 0xFFFF,
};
}  // namespace hooks

// A scripted component with lifecycle callbacks.
//
// Order, documented once: when an object is created (scene load or instantiate)
// every behaviour on it and its children gets awake() (only when active in the
// hierarchy; an object created inactive wakes when first activated), then
// onEnable(). start() runs once before the behaviour's first fixedUpdate/update.
// Each fixed step (0.02 s of game time): fixedUpdate() on every enabled behaviour
// of active objects, then physics, then onTriggerEnter/Stay/Exit, then sequences
// waiting for the fixed step. Each frame: update(), then sequences waiting for a
// frame or for seconds, then lateUpdate(), then onGui(). Destroys requested
// during a step or frame take effect at its end, with onDisable() and onDestroy().
// Inactive objects get no callbacks; disabled behaviours get only trigger calls.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&);
  ~Behaviour() override;

  // Called when the object is created (or first activated), after its position is set.
  virtual void awake() {}
  // Called when the behaviour becomes enabled on an object active in the hierarchy.
  virtual void onEnable() {}
  // Called when it stops being enabled and active (also before onDestroy).
  virtual void onDisable() {}
  // Called once, before the first fixedUpdate or update.
  virtual void start() {}
  // Called at each fixed step of game time, before physics.
  virtual void fixedUpdate() {}
  // Called once a frame.
  virtual void update() {}
  // Called once a frame, after every update and the frame's sequences.
  virtual void lateUpdate() {}
  // Called once a frame, last, to draw the immediate-mode label.
  virtual void onGui() {}
  // Called in the fixed step when another collider starts touching this object's.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  // Called in each later fixed step while the two still touch.
  virtual void onTriggerStay(Collider& /*other*/) {}
  // Called in the fixed step when they stop touching.
  virtual void onTriggerExit(Collider& /*other*/) {}
  // Called when the object or the behaviour is destroyed (at the end of the step or frame).
  virtual void onDestroy() {}

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool isBehaviour() const override { return true; }
  // The passes this behaviour takes part in (hooks::*); every one unless its
  // type is known (added by type, made by the registry or copied from one).
  uint16_t hooks() const { return hooks_; }
  void setHooks(uint16_t h);
  template <class T>
  static constexpr uint16_t hooksOf();

  // Timed sequences (coroutines); stopped when the object is disabled or destroyed.
  void startSequence(Sequence seq);
  void stopAllSequences();
  size_t runningSequences() const;

  // Calls a registered operation of this behaviour by name; false when none.
  bool invoke(std::string_view operation);
  // Calls the named operation after a delay in game seconds (like a timer).
  void invokeLater(std::string_view operation, float seconds);

  void onActiveChanged(bool active) override;
  void onRemoved() override;

 private:
  friend class World;
  friend class GameObject;
  void enableCallbacks();
  void disableCallbacks();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable delivered and onDisable not yet
  uint16_t hooks_ = hooks::All;
  std::vector<std::unique_ptr<SequenceRunner>> sequences_;
};

template <class S>
using BehaviourHook = S Behaviour::*;
// A hook counts as overridden when a class between Behaviour and T declares it
// (or when it cannot be seen from here, to be safe).
#define ENGINE_HOOK_OVERRIDDEN(T, name, Sig)                                       \
  ([] {                                                                          \
    if constexpr (requires { &T::name; })                                        \
      return !std::is_same_v<decltype(&T::name), BehaviourHook<Sig>>;            \
    else                                                                         \
      return true;                                                               \
  }())
template <class T>
constexpr uint16_t Behaviour::hooksOf() {
  uint16_t h = 0;
  if (ENGINE_HOOK_OVERRIDDEN(T, fixedUpdate, void())) h |= hooks::FixedUpdate;
  if (ENGINE_HOOK_OVERRIDDEN(T, update, void())) h |= hooks::Update;
  if (ENGINE_HOOK_OVERRIDDEN(T, lateUpdate, void())) h |= hooks::LateUpdate;
  if (ENGINE_HOOK_OVERRIDDEN(T, onGui, void())) h |= hooks::OnGui;
  if (ENGINE_HOOK_OVERRIDDEN(T, onTriggerEnter, void(Collider&))) h |= hooks::Triggers | hooks::TriggerEnter;
  if (ENGINE_HOOK_OVERRIDDEN(T, onTriggerStay, void(Collider&))) h |= hooks::Triggers | hooks::TriggerStay;
  if (ENGINE_HOOK_OVERRIDDEN(T, onTriggerExit, void(Collider&))) h |= hooks::Triggers | hooks::TriggerExit;
  return h;
}
#undef ENGINE_HOOK_OVERRIDDEN

class alignas(64) GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(const std::string& tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) {
    if (layer != layer_) ++changes::layers;
    layer_ = layer;
  }

  bool activeSelf() const { return activeSelf_; }
  // Kept until an object is switched, re-parented, made or deleted anywhere.
  bool activeInHierarchy() const {
    if (activeAt_ != changes::activity) {
      activeCache_ = activeUpTheParents();
      activeAt_ = changes::activity;
    }
    return activeCache_;
  }
  // The passes some behaviour of this object takes part in (hooks::*; may
  // still list a pass after its behaviour went).
  uint16_t behaviourHooks() const { return hooks_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  World& world() const { return *world_; }
  // True once destroy() was asked for (the object still answers reads until it goes).
  bool destroyPending() const { return destroyPending_; }
  // Unique number of this object within its world.
  uint64_t serial() const { return serial_; }

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) raw->setHooks(Behaviour::template hooksOf<T>());
    attach(std::move(c));
    return raw;
  }
  // Adds a registered component by type name; null when the name is unknown.
  Component* addComponent(std::string_view typeName);
  void attach(std::unique_ptr<Component> c, bool wake = true);

  // The first component that converts to T (the answer is kept until a
  // component is added or removed).
  template <class T>
  T* getComponent() const {
    const std::type_info* type = &typeid(T);
    for (uint8_t i = 0; i < foundCount_; ++i)
      if (found_[i].type == type) return static_cast<T*>(found_[i].component);
    T* hit = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) {
        hit = t;
        break;
      }
    Found& slot = foundCount_ < kFound ? found_[foundCount_++] : found_[foundNext_++ % kFound];
    slot = {type, hit};
    return hit;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* ch : transform_.children())
      if (auto* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
  }
  Component* getComponent(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The behaviours among the components, in component order, with the passes
  // each takes part in (the world's passes and the trigger calls walk these,
  // not every component).
  struct Listed {
    Behaviour* behaviour;
    uint16_t hooks;
  };
  const std::vector<Listed>& behaviourList() const { return behaviours_; }
  // Removes (and deletes at the end of the step) one component.
  void removeComponent(Component* c);

  // Calls the named operation on every behaviour of this object; returns how many had it.
  int sendMessage(std::string_view operation);
  int sendMessage(std::string_view operation, const Json& argument);

 private:
  friend class World;
  friend class Transform;
  friend class Behaviour;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform_.children()) ch->gameObject().collectInChildren<T>(out, includeInactive);
  }
  void propagateActive(bool wasActive);
  bool activeUpTheParents() const;
  // Answers of getComponent by type, dropped when the components change.
  struct Found {
    const std::type_info* type;
    void* component;
  };
  static constexpr uint8_t kFound = 4;
  mutable Found found_[kFound];
  mutable uint8_t foundCount_ = 0;
  mutable uint8_t foundNext_ = 0;
  void componentsChanged() { foundCount_ = 0; }
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  uint64_t serial_ = 0;
  // What a contact's delivery reads of the object (its world, behaviours,
  // activity, layer and switches) comes last, in the cache line before the
  // transform's, which starts the next (what the physics step reads of the
  // transform is in its first line: see Transform).
  alignas(64) World* world_ = nullptr;
  std::vector<Listed> behaviours_;
  mutable uint64_t activeAt_ = 0;
  mutable bool activeCache_ = false;
  uint16_t hooks_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool created_ = false;  // fully built (scene load / instantiate finished)
  alignas(64) Transform transform_;
  std::string name_;
};

// (Here, where the object is complete: asked by every behaviour every step.)
inline Transform& Component::transform() const { return gameObject_->transform(); }

}  // namespace engine
