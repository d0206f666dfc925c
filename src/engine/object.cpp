/*
 * Implements the object tree: transforms that hold a pose below a parent, components attached to
 * objects, and behaviours with their callbacks and sequences. World poses are worked out when
 * asked for and kept until something marks them stale, so changes to a pose or a link have to go
 * through the setters or report the change themselves. Activation starts at setActive, setParent
 * or attach, reaches components through onActiveChanged, and ends in a behaviour's awake, onEnable
 * and onDisable. Those callbacks go through the world's safeCall, and they may change the very
 * objects being walked, which is why flags are set before calls and conditions are tested again
 * after them.
 */
#include "engine/object.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/sequence.hpp"
#include "engine/world.hpp"

namespace engine {

// ---- Euler angles -----------------------------------------------------------

glm::quat eulerToQuat(const glm::vec3& d) {
  // Applied to a vector, the product turns about z first, then x, then y. quatToEuler takes a
  // matrix apart in this same order, so the two must change together.
  glm::quat qx = glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

namespace {
// Brings an angle into [0, 360): -90 becomes 270. Values within about 0.0001 of a full turn or of
// zero become plain zero, so rounding does not show as 359.99997 or as a negative zero.
float wrap360(float a) {
  float r = std::fmod(a, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 359.9999f) r = 0.0f;
  if (std::fabs(r) < 1e-4f) r = 0.0f;
  return r;
}
}  // namespace

// With R = Ry * Rx * Rz, the entry in row 1, column 2 is -sin(x), and the other two angles follow
// from entries that share the factor cos(x). Since asin gives x only from -90 to 90, the same turn
// may come back as other angles: (100, 0, 0) returns as (80, 180, 180).
glm::vec3 quatToEuler(const glm::quat& qIn) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // glm is column-major: m[col][row]. R = Ry * Rx * Rz.
  auto R = [&](int row, int col) { return m[col][row]; };
  float sx = -R(1, 2);
  // Rounding can push the sine slightly past 1, where asin would give NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {
    // Near x = 90 or -90, cos(x) vanishes and y and z turn about the same axis, so only their
    // combination can be recovered. All of it goes to y: (90, 30, 10) comes back as (90, 20, 0).
    z = 0.0f;
    y = std::atan2(-R(2, 0), R(0, 0));
  }
  return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

// ---- Transform --------------------------------------------------------------

void Transform::setLocalRotation(const glm::quat& q) { place(localRotation_, glm::normalize(q)); }
glm::vec3 Transform::localEulerAngles() const { return quatToEuler(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& d) { place(localRotation_, eulerToQuat(d)); }

namespace {
// The position as a matrix's last column (adding zero turns a negative zero
// into zero, as the products do).
glm::vec4 positionColumn(const glm::vec3& p) { return glm::vec4(p + glm::vec3(0.0f), 1.0f); }
// translate(p) * mat4_cast(q) * scale(s) into m, written out: the turn's
// columns times the scale, the position in the last. Each entry is what the
// three products give (their other terms are zeros added), but a zero may come
// out with the other sign; with a value that is not finite the zeros' products
// are not zeros, and the products are worked out in full. True when written
// out (every value finite).
bool composePose(const glm::vec3& p, const glm::quat& q, const glm::vec3& s, glm::mat4& m) {
  // One NaN or infinity makes the whole sum non-finite, so a single test covers ten values. Finite
  // values whose sum overflows also land here, which costs time but gives the same matrix.
  if (!std::isfinite(p.x + p.y + p.z + s.x + s.y + s.z + q.x + q.y + q.z + q.w)) {
    m = glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(q) * glm::scale(glm::mat4(1.0f), s);
    return false;
  }
  const glm::mat3 r = glm::mat3_cast(q);
  m = glm::mat4(glm::vec4(r[0] * s.x, 0.0f), glm::vec4(r[1] * s.y, 0.0f), glm::vec4(r[2] * s.z, 0.0f),
                positionColumn(p));
  return true;
}
}  // namespace

// Keeps results at three levels: the finished world matrix, the local matrix, and the first three
// columns of the last product. A move without a turn or a scaling therefore renews only a last
// column, as long as the parent's matrix is the same one. The members written here are caches,
// which is how a const method can fill them.
const glm::mat4& Transform::worldMatrix() const {
  if (keptValues() & kWorldMatrix) return worldMatrix_;
  // The local matrix into m: with the turn and scale as they were when m was
  // last worked out (and finite), only its last column, the position, is new.
  auto local = [this](glm::mat4& m) {
    const glm::vec3& p = localPosition_;
    if (turnColumnsKept_ && std::isfinite(p.x + p.y + p.z)) {
      m[3] = positionColumn(p);
      return;
    }
    // New turn or scale columns make the first three columns of the last product stale, so local()
    // has to run before productColumnsKept_ is tested below.
    productColumnsKept_ = false;
    turnColumnsKept_ = composePose(p, localRotation_, localScale_, m);
  };
  if (parent_) {
    if (!localKept_) {
      local(localMatrix_);
      localKept_ = true;
    }
    // The parent's matrix as it was at the last product and the local turn
    // columns as they were: the product's first three columns are what they
    // were (each column of a product is worked out from that column alone),
    // and the last one is worked out as the product does.
    const glm::mat4& above = parent_->worldMatrix();
    const uint64_t aboveAt = parent_->worldStamp();
    if (productColumnsKept_ && aboveAt == productParentAt_) {
      const glm::vec4& b = localMatrix_[3];
      worldMatrix_[3] = above[0] * b[0] + above[1] * b[1] + above[2] * b[2] + above[3] * b[3];
    } else {
      worldMatrix_ = above * localMatrix_;
      productColumnsKept_ = true;
      productParentAt_ = aboveAt;
    }
  } else {
    // A root builds its local matrix directly in worldMatrix_. turnColumnsKept_ thus speaks of
    // worldMatrix_ here and of localMatrix_ below a parent, and must not outlast a change between
    // the two.
    local(worldMatrix_);
  }
  kept_ |= kWorldMatrix;
  return worldMatrix_;
}
glm::mat4 Transform::localToWorldMatrix() const { return worldMatrix(); }
// Needs a matrix that can be inverted: a zero scale on any axis, here or in a parent, leaves no
// usable inverse, and setPositionBelowParent and inverseTransformPoint depend on it.
glm::mat4 Transform::worldToLocalMatrix() const {
  if (keptValues() & kWorldInverse) return worldInverse_;
  worldInverse_ = glm::inverse(localToWorldMatrix());
  kept_ |= kWorldInverse;
  return worldInverse_;
}

// Uses parent_ without a test, as do the other methods named BelowParent, so they may be called
// only on a transform that has a parent.
glm::vec3 Transform::positionBelowParent() const {
  if (keptValues() & kWorldPosition) return worldPosition_;
  worldPosition_ = positionBelow(parent_->worldMatrix());
  kept_ |= kWorldPosition;
  return worldPosition_;
}
void Transform::setPositionBelowParent(const glm::vec3& p) {
  place(localPosition_, glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)));
}
glm::quat Transform::rotationBelowParent() const {
  if (rotationKept()) return worldRotation_;
  worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
  rotationKept_ = true;
  return worldRotation_;
}
// Stores the turn that, placed after the parent's, gives q: below a parent turned 90 degrees about
// y, asking for 120 about y stores 30.
void Transform::setRotation(const glm::quat& q) {
  // No rotation at all (a screen canvas is set to it every pass) is its own
  // normalized form, bit for bit: no square root is needed to know it.
  static const glm::quat kNone(1.0f, 0.0f, 0.0f, 0.0f);
  // The comparison is by bytes, so a quaternion holding a negative zero does not match and takes
  // the ordinary path.
  if (!parent_ && std::memcmp(&q, &kNone, sizeof q) == 0) return place(localRotation_, q);
  place(localRotation_, parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q));
}
glm::vec3 Transform::eulerAngles() const { return quatToEuler(rotation()); }
void Transform::setEulerAngles(const glm::vec3& d) { setRotation(eulerToQuat(d)); }
glm::vec3 Transform::lossyScaleBelowParent() const {
  if (scaleKept()) return worldScale_;
  worldScale_ = lossyScaleBelow(parent_->lossyScale());
  scaleKept_ = true;
  return worldScale_;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
  return glm::vec3(worldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::transformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

// A delta along the object's own axes is turned but not scaled, so its length is in world units
// either way.
void Transform::translate(const glm::vec3& delta, bool worldSpace) {
  setPosition(position() + (worldSpace ? delta : rotation() * delta));
}
// Multiplying from the left turns about the world's axes, from the right about the object's own.
// The second case needs no parent and writes the local rotation directly.
void Transform::rotate(const glm::vec3& euler, bool worldSpace) {
  glm::quat q = eulerToQuat(euler);
  if (worldSpace)
    setRotation(q * rotation());
  else
    place(localRotation_, glm::normalize(localRotation_ * q));
}
// The offset from the point is turned and then the object itself, so it keeps the same side
// towards the point. At (1, 0, 0), 90 degrees about y through the origin leads to (0, 0, -1). An
// axis of almost no length is refused because it cannot be normalized.
void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  if (glm::length(axis) < 1e-8f) return;
  glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}
void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 f = target - position();
  if (glm::length(f) < 1e-8f) return;
  f = glm::normalize(f);
  glm::vec3 up = worldUp;
  // When the view runs almost along the up vector their cross product nearly vanishes, so the z
  // axis stands in as up.
  if (std::fabs(glm::dot(f, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  glm::vec3 r = glm::normalize(glm::cross(up, f));
  glm::vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: x, y, z axes
  setRotation(glm::quat_cast(m));
}

// Moves this transform below p, or makes it a root when p is null. Links that would close a loop
// are refused, since the walks up the parents would never end. The new child goes last among its
// siblings.
void Transform::setParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  for (Transform* t = p; t; t = t->parent_)
    if (t == this) {
      logWarning("setParent: ", owner_->name(), " cannot become a child of its own child");
      return;
    }
  // World pose and activity must be read before parent_ changes; afterwards they would already be
  // answers for the new parent.
  glm::vec3 wp = position();
  glm::quat wr = rotation();
  glm::vec3 ws = lossyScale();
  bool wasActive = owner_->activeInHierarchy();
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  parent_ = p;
  linkedAt_ = ++changes::parents;
  changes::hierarchyChanged();
  markLayoutUp();
  poseChanged();
  if (p) {
    p->children_.push_back(this);
    // The whole subtree takes over the new parent's scene. With a null p the scene stays as it
    // was.
    if (p->owner_->scene_ != owner_->scene_) {
      std::vector<Transform*> stack{this};
      while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->owner_->scene_ = p->owner_->scene_;
        for (auto* c : t->children_) stack.push_back(c);
      }
    }
  }
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    glm::vec3 ps = p ? p->lossyScale() : glm::vec3(1.0f);
    // Divides the old world scale by the parent's: 2 below a parent of 4 becomes 0.5. Where the
    // parent's scale is 0 the world value is stored undivided. The field is assigned directly,
    // hence the change reports that follow.
    localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                            ps.z != 0 ? ws.z / ps.z : ws.z);
    changes::placementChanged();
    markLayout();
    poseChanged();
  }
  // Comes last so that the callbacks it triggers see the finished links and pose.
  owner_->propagateActive(wasActive);
}

// The climb stops at the first marked ancestor, which relies on everything above a marked
// transform being marked too; code that clears marks has to keep that true. This transform is not
// tested itself, because it may be marked already and yet hang below a new, unmarked parent.
void Transform::markLayoutUp() {
  layoutMarked_ = true;
  for (Transform* p = parent_; p && !p->layoutMarked_; p = p->parent_) p->layoutMarked_ = true;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Walks the path one part at a time from this transform. Empty parts and "." are skipped, so "/a"
// means the same as "a" and an empty path returns this transform. ".." at a root gives null, and
// among children of equal name the first one not waiting for destruction wins.
Transform* Transform::find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    const Transform* next = nullptr;
    if (part == "..") {
      next = cur->parent_;
    } else {
      for (auto* c : cur->children_)
        if (c->owner_->name() == part && !c->owner_->destroyPending()) {
          next = c;
          break;
        }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

// A root is counted among its scene's root objects; without a scene, or when not found there, the
// answer is 0.
int Transform::siblingIndex() const {
  if (!parent_) {
    if (owner_->scene_) {
      auto roots = owner_->scene_->rootObjects();
      for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i] == owner_) return static_cast<int>(i);
    }
    return 0;
  }
  auto& v = parent_->children_;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

// The index counts the siblings without this one: in A, B, C, moving A to 1 gives B, A, C. Out of
// range values are clamped, which setAsLastSibling uses. Roots are left alone.
void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
}
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

// Starts at this transform, so a transform counts as a child of itself.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

// ---- Component --------------------------------------------------------------

const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::compareTag(std::string_view t) const { return gameObject_->tag() == t; }
const std::string& Component::typeName() const {
  static const std::string none;
  return typeInfo_ ? typeInfo_->name : none;
}

// ---- Behaviour --------------------------------------------------------------

Behaviour::Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_), hooks_(o.hooks_) {}

Behaviour::~Behaviour() = default;

// The object keeps a copy of the hooks beside each behaviour, and both must agree. The object's
// own mask is only added to here: bits this behaviour gives up stay set in it.
void Behaviour::setHooks(uint16_t h) {
  hooks_ = h;
  if (!gameObject_) return;
  for (auto& l : gameObject_->behaviours_)
    if (l.behaviour == this) l.hooks = h;
  const uint16_t before = gameObject_->hooks_;
  gameObject_->hooks_ |= h;
  if (gameObject_->world_ && gameObject_->hooks_ != before) gameObject_->world_->hooksAdded(*gameObject_, before);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !gameObject_->destroyPending_;
}

// The flag goes up before onEnable runs, so a callback that comes back here does not run it twice,
// and disableCallbacks can pair each onEnable with one onDisable.
void Behaviour::enableCallbacks() {
  if (enabledCalled_) return;
  enabledCalled_ = true;
  World& w = gameObject_->world();
  w.safeCall(this, "onEnable", [&] { onEnable(); });
  if (!started_) w.queueStart(this);
}

void Behaviour::disableCallbacks() {
  if (!enabledCalled_) return;
  enabledCalled_ = false;
  stopAllSequences();
  gameObject_->world().safeCall(this, "onDisable", [&] { onDisable(); });
}

// Before the object is created, or while it is inactive, only the flag is stored; onActiveChanged
// reads it when the object becomes active.
void Behaviour::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  if (!gameObject_ || !gameObject_->created_) return;
  if (!gameObject_->activeInHierarchy()) return;
  if (e) {
    if (!awoken_) {
      awoken_ = true;
      gameObject_->world().safeCall(this, "awake", [&] { awake(); });
    }
    // awake may have switched the behaviour off again, so the flag is read afresh. onActiveChanged
    // repeats its test for the same reason.
    if (enabled_) enableCallbacks();
  } else {
    disableCallbacks();
  }
}

void Behaviour::onActiveChanged(bool active) {
  World& w = gameObject_->world();
  if (active) {
    if (!awoken_) {
      awoken_ = true;
      w.safeCall(this, "awake", [&] { awake(); });
    }
    if (enabled_ && gameObject_->activeInHierarchy()) enableCallbacks();
  } else {
    disableCallbacks();
  }
}

void Behaviour::onRemoved() {
  disableCallbacks();
  // disableCallbacks returns early when onEnable has not run, yet awake may already have started a
  // sequence.
  stopAllSequences();
  if (awoken_) gameObject_->world().safeCall(this, "onDestroy", [&] { onDestroy(); });
}

// A finished sequence is ignored silently, while one on an inactive behaviour is dropped with a
// warning. The runner is stored and registered before it starts, because its first step may
// already stop the behaviour's sequences.
void Behaviour::startSequence(Sequence seq) {
  if (seq.done()) return;
  if (!gameObject_ || !isActiveAndEnabled()) {
    logWarning("startSequence: ", gameObject_ ? gameObject_->name() : std::string("?"),
               " is inactive; the sequence does not run");
    return;
  }
  auto runner = std::make_unique<SequenceRunner>(this, std::move(seq));
  SequenceRunner* raw = runner.get();
  sequences_.push_back(std::move(runner));
  gameObject_->world().registerSequence(raw);
  raw->start();
  if (raw->finished()) {
    // Finished at once: drop it unless a callback already stopped everything.
    for (auto it = sequences_.begin(); it != sequences_.end(); ++it)
      if (it->get() == raw) {
        gameObject_->world().unregisterSequence(raw);
        sequences_.erase(it);
        break;
      }
  }
}

void Behaviour::stopAllSequences() {
  if (sequences_.empty()) return;
  // The list is emptied first, so a call that comes back in finds nothing left to stop. Without an
  // object there is no world to retire them to, and they are freed on return.
  auto seqs = std::move(sequences_);
  sequences_.clear();
  if (!gameObject_) return;
  // A sequence may be stopping itself: its frame is freed at the next safe point.
  for (auto& s : seqs) gameObject_->world().retireSequence(std::move(s));
}

size_t Behaviour::runningSequences() const {
  size_t n = 0;
  for (auto& s : sequences_)
    if (!s->finished()) ++n;
  return n;
}

// The result tells whether the type has the operation, not whether the call went well.
bool Behaviour::invoke(std::string_view operation) {
  const TypeInfo* ti = typeInfo();
  const Operation* op = ti ? ti->operation(operation) : nullptr;
  if (!op) return false;
  gameObject_->world().safeCall(this, "operation", [&] { op->call(*this, Json()); });
  return true;
}

void Behaviour::invokeLater(std::string_view operation, float seconds) {
  gameObject_->world().scheduleInvoke(this, std::string(operation), seconds);
}

// ---- GameObject -------------------------------------------------------------

GameObject::GameObject(std::string name) : transform_(*this), name_(std::move(name)) { changes::hierarchyChanged(); }

GameObject::~GameObject() {
  componentsChanged();
  changes::hierarchyChanged();
}

void GameObject::setTag(const std::string& tag) {
  if (tag == tag_) return;
  std::string old = tag_;
  tag_ = tag;
  if (world_) world_->tagChanged(*this, old);
}

bool GameObject::activeUpTheParents() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

// The old state is taken before the flag changes. Below an inactive parent both states are false,
// so only the flag flips and no callback runs.
void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  changes::activityChanged();
  propagateActive(was);
}

// The subtree is listed before any callback runs, so callbacks that relink children cannot disturb
// the walk. Children are pushed in reverse to come off the stack in sibling order: P with A
// (holding A1) and B gives P, A, A1, B.
void GameObject::propagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive || !created_ || destroyPending_) return;
  // Depth-first over the subtree; children that are inactive themselves keep their state.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (g != this && !g->activeSelf_) continue;
    order.push_back(g);
    for (auto it = g->transform_.children_.rbegin(); it != g->transform_.children_.rend(); ++it)
      stack.push_back(&(*it)->gameObject());
  }
  for (GameObject* g : order) {
    if (!g->created_) continue;
    // Goes by index and reads the size each time, because a callback may add components and move
    // the vector's storage.
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      world_->safeCall(c, "activation", [&] { c->onActiveChanged(now); });
    }
  }
}

Component* GameObject::addComponent(std::string_view typeName) {
  const TypeInfo* ti = Registry::find(typeName);
  if (!ti || !ti->create) {
    logError("addComponent: no component type named \"", typeName, "\"");
    return nullptr;
  }
  auto c = ti->create();
  Component* raw = c.get();
  attach(std::move(c));
  return raw;
}

// Takes ownership and enters the component in the object's lists before any callback, so that its
// callbacks can already find it. With wake false, or before the object is created, no callback
// runs here.
void GameObject::attach(std::unique_ptr<Component> c, bool wake) {
  c->gameObject_ = this;
  if (!c->typeInfo_) c->typeInfo_ = Registry::find(std::type_index(typeid(*c)));
  Component* raw = c.get();
  components_.push_back(std::move(c));
  componentsChanged();
  if (world_) world_->componentAttached(*raw);
  changes::hierarchyChanged();
  transform_.markLayoutUp();
  if (raw->isBehaviour()) {
    behaviours_.push_back({static_cast<Behaviour*>(raw), static_cast<Behaviour*>(raw)->hooks()});
    const uint16_t before = hooks_;
    hooks_ |= static_cast<Behaviour*>(raw)->hooks();
    if (world_ && hooks_ != before) world_->hooksAdded(*this, before);
  }
  if (!wake || !created_) return;
  world_->safeCall(raw, "attach", [&] { raw->onAttach(); });
  if (activeInHierarchy()) world_->safeCall(raw, "activation", [&] { raw->onActiveChanged(true); });
}

// An exact type match anywhere in the list wins over a derived type that stands earlier; only the
// second pass climbs the base types.
Component* GameObject::getComponent(std::string_view typeName) const {
  for (auto& c : components_)
    if (c->typeInfo() && c->typeInfo()->name == typeName) return c.get();
  // A base type name matches derived components too.
  const TypeInfo* wanted = Registry::find(typeName);
  if (!wanted) return nullptr;
  for (auto& c : components_)
    for (const TypeInfo* t = c->typeInfo(); t; t = t->base ? Registry::find(*t->base) : nullptr)
      if (t == wanted) return c.get();
  return nullptr;
}

void GameObject::removeComponent(Component* c) {
  if (world_) world_->destroy(c);
}

int GameObject::sendMessage(std::string_view operation) { return sendMessage(operation, Json()); }

// Returns how many components have the operation; those without it are skipped silently.
int GameObject::sendMessage(std::string_view operation, const Json& argument) {
  int n = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    const TypeInfo* ti = c->typeInfo();
    const Operation* op = ti ? ti->operation(operation) : nullptr;
    if (!op) continue;
    ++n;
    world_->safeCall(c, "operation", [&] { op->call(*c, argument); });
  }
  return n;
}

}  // namespace engine
