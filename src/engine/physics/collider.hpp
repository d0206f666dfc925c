#pragma once
// Colliders: the shapes the physics system tests for trigger contacts and
// that ray, sphere and character-controller queries hit.
//
// Every collider takes the position, rotation and scale of its object; its
// `center` is an offset in the object's local space. Scale: a sphere's radius
// grows with the largest axis of the scale, a box follows each axis, a
// capsule's radius follows the largest of the two cross axes and its height the
// length axis, a height field scales its cells and heights.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object.hpp"
#include "engine/physics/geometry.hpp"

namespace engine {

class Physics;
class Rigidbody;
class Collider;
struct MeasuredBox;  // (measuring.hpp)

enum class ShapeKind : uint8_t { Sphere, Capsule, Box, HeightField };

// A collider's shape in world space, as the physics system last measured it.
// The part of a box or a height field fills the first cache line; what every
// shape has (and all a round one, a sphere or a capsule, has) lies in the next,
// which a collider's own fields continue (see Collider).
struct WorldShape {
  glm::vec3 center{0.0f};      // box centre; height field: world point of its local origin
  glm::mat3 axes{1.0f};        // world rotation (columns: local x, y, z)
  glm::vec3 half{0.0f};        // box half size; height field: absolute scale
  uint32_t unused_ = 0;        // (to the end of the line)
  ShapeKind kind = ShapeKind::Sphere;
  float radius = 0.0f;
  glm::vec3 a{0.0f}, b{0.0f};  // sphere: a == b, the centre; capsule: the core segment
  Bounds bounds;
};

// A field a shape is measured from. It reads like its value; a write that
// changes the value counts as a placement change, so queries know the shapes
// must be measured again without looking at every collider. Assign the whole
// value (`size = {2, 2, 2}`); its parts are read through `->` or `get()`.
namespace changes {
// Counts every write that changed a shape field of any collider.
inline uint64_t shapeFields = 1;
template <class V>
inline void placeShape(V& dst, const V& v) {
  if (std::memcmp(&dst, &v, sizeof(V)) == 0) return;
  dst = v;
  ++placement;
  ++shapeFields;
}
}  // namespace changes

template <class T>
class ShapeField {
 public:
  ShapeField() = default;
  ShapeField(const T& v) : v_(v) {}  // reads and writes like a plain field
  ShapeField(const ShapeField&) = default;
  ShapeField& operator=(const ShapeField& o) {
    changes::placeShape(v_, o.v_);
    return *this;
  }
  ShapeField& operator=(const T& v) {
    changes::placeShape(v_, v);
    return *this;
  }
  operator const T&() const { return v_; }
  const T& get() const { return v_; }
  const T* operator->() const { return &v_; }
  friend bool operator==(const ShapeField& a, const T& b) { return a.v_ == b; }
  friend bool operator==(const ShapeField& a, const ShapeField& b) { return a.v_ == b.v_; }
  template <class U>
  ShapeField& operator+=(const U& u) { return *this = static_cast<T>(v_ + u); }
  template <class U>
  ShapeField& operator-=(const U& u) { return *this = static_cast<T>(v_ - u); }
  template <class U>
  ShapeField& operator*=(const U& u) { return *this = static_cast<T>(v_ * u); }
  template <class U>
  ShapeField& operator/=(const U& u) { return *this = static_cast<T>(v_ / u); }

 private:
  T v_{};
};

// A parent's world pose as one pass over the colliders reads it: its stamp,
// matrix and scale, each asked of the transform once while the pass goes on
// to colliders below the same parent (nothing moves during the pass).
class ParentPose {
 public:
  // Reads `p` (or keeps what was read when it is the parent read last).
  void use(const Transform& p) {
    if (&p == parent_) return;
    parent_ = &p;
    stamp_ = p.worldStamp();
    matrix_ = nullptr;
    scaleKnown_ = false;
  }
  uint64_t stamp() const { return stamp_; }
  const glm::mat4& matrix() {
    if (!matrix_) matrix_ = &parent_->keptWorldMatrix();
    return *matrix_;
  }
  const glm::vec3& scale() {
    if (!scaleKnown_) {
      scale_ = parent_->lossyScale();
      scaleKnown_ = true;
    }
    return scale_;
  }

 private:
  const Transform* parent_ = nullptr;
  uint64_t stamp_ = 0;
  const glm::mat4* matrix_ = nullptr;  // the parent's kept one
  bool scaleKnown_ = false;
  glm::vec3 scale_{1.0f};
};

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  Transform& transform() const;
  Rigidbody* rigidbody() const;
};

// Base of every collider. Fields: `isTrigger`; the on/off switch is `enabled()`
// / `setEnabled()` ("enabled" in scene files). The layer is the object's layer.
// (Each starts a cache line: see the order of its fields.)
class alignas(64) Collider : public Component {
  // A sphere's step reads two lines of it: the second (the stamps and body it
  // was measured with, the link to its transform, its id, its centre, the
  // trigger flag and the switches) and the shape's common part with a
  // sphere's radius after it (the last). The link to the system (after the
  // component's own part in the first line), its place, the body links it was
  // found with, the shape's inputs kept for a compare and the box part of the
  // shape lie between, apart from a sphere's step.
 private:
  friend class Physics;
  Physics* physics_ = nullptr;
  uint64_t measuredStamp_ = 0;   // the transform's world stamp when measured
  uint64_t measuredFields_ = 0;  // the shape field count when measured
  // attachedRigidbody(), kept until it may differ (see Physics::bodyOf).
  Rigidbody* body_ = nullptr;
  const Transform* pose_ = nullptr;  // its object's transform (set as it joins the system)
  uint32_t shapeVersion_ = 0;  // moves on each time shape_ is measured
  uint32_t id_ = 0;

 public:
  ShapeField<glm::vec3> center{glm::vec3(0.0f)};
  bool isTrigger = false;

 private:
  bool enabled_ = true;
  bool activeInWorld_ = false;
  bool tracked_ = false;  // one of the engine's shapes, whose fields are ShapeFields
  ShapeKind kind_ = ShapeKind::Sphere;
  bool measured_ = false;
  bool inputsKept_ = false;  // measuredInputs_ are those of the last measure
  bool bodyKnown_ = false;
  bool bodyLike_ = false;  // body_ set, or the collider acts as its own body
  bool inSweep_ = false;   // its entry is in the physics step's sweep
  bool live_ = false;
  bool switchQueued_ = false;  // in its system's switched_ list
  // Its sweep entry (bounds, flags, layer, body) is as in the last step.
  bool still_ = false;
  size_t slot_ = 0;
  uint64_t bodyLinks_ = 0;    // Physics::bodyLinks when body_ was found
  uint64_t bodyParents_ = 0;  // changes::parents when body_ was last known good

 public:
  Collider() = default;
  Collider(const Collider& o);
  Collider& operator=(const Collider&) = delete;
  ~Collider() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  int layer() const { return gameObject_ ? gameObject_->layer() : 0; }
  // The body that moves this collider: a Rigidbody on its object or the nearest parent.
  Rigidbody* attachedRigidbody() const;
  // World bounds of the shape as it stands now.
  Bounds bounds() const;
  // The collider's own ray test (ignores layers and the enabled switch).
  std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = kInfinity) const;
  // The point of the shape nearest to p (p itself when inside).
  glm::vec3 closestPoint(const glm::vec3& p) const;

  virtual ShapeKind shapeKind() const = 0;
  // Measures the shape in world space now.
  virtual void measure(WorldShape& s) const = 0;

  // Component hooks.
  void onAttach() override;
  void onActiveChanged(bool active) override;
  void onRemoved() override;
  bool hasEnabledFlag() const override { return true; }
  bool enabledFlag() const override { return enabled_; }
  void restoreEnabledFlag(bool e) override;

  // --- Used by the physics system -------------------------------------------
  // Enabled, on an active object and known to the physics system.
  bool participates() const { return physics_ && enabled_ && activeInWorld_; }
  // Moving colliders need a body; a character controller is its own.
  virtual bool actsAsBody() const { return false; }
  const WorldShape& shape() const { return shape_; }
  uint32_t physicsId() const { return id_; }
  uint32_t generation() const { return generation_; }

 protected:
  explicit Collider(ShapeKind kind) : tracked_(true), kind_(kind) {}

 private:
  void leaveWorld();
  // False when the shape may have changed without a placement change: a
  // collider whose fields are not ShapeFields, or a height array resized
  // without a rebuild. Only such colliders are asked (see Physics::watched_).
  inline bool shapeFieldsUnchanged() const;  // (measuring.hpp)
  // Measures the shape again unless neither the transform (nor a parent) nor
  // any shape field changed since it was last measured; true when it did.
  // `pose` is the reading of this collider's parent in a pass over many
  // (none for a root or a lone call); `box`, when given, receives a sphere's
  // bounds as measured, for the step to use at once.
  // (Inline, in measuring.hpp: only the physics step and its queries call it.)
  inline bool refreshShape(ParentPose* pose = nullptr, MeasuredBox* box = nullptr);
  bool watched() const { return !tracked_ || kind_ == ShapeKind::HeightField; }
  uint32_t generation_ = 0;  // changes each time the collider stops taking part
  // The bits of the collider's own shape fields when measured: a write to
  // another collider's fields moves the count on, and these tell whether this
  // one's changed.
  struct ShapeInputs {
    uint32_t w[9];
  };
  ShapeInputs measuredInputs_{};
  void shapeInputs(ShapeInputs& in) const;  // engine shapes only (tracked_)
  // Filled by the physics system for each step or query (a line of its own on).
  alignas(64) WorldShape shape_;
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ShapeKind::Sphere) {}
  ShapeField<float> radius = 0.5f;
  ShapeKind shapeKind() const override { return ShapeKind::Sphere; }
  void measure(WorldShape& s) const override;
  // The same, inline (measuring.hpp), given the object's transform `t`, and
  // below the parent `pose` reads (t's parent); `box` as for refreshShape.
  inline void measureSphere(WorldShape& s, const Transform& t, MeasuredBox* box = nullptr) const;
  inline void measureBelow(WorldShape& s, const Transform& t, ParentPose& pose, MeasuredBox* box = nullptr) const;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ShapeKind::Box) {}
  ShapeField<glm::vec3> size{glm::vec3(1.0f)};
  ShapeKind shapeKind() const override { return ShapeKind::Box; }
  void measure(WorldShape& s) const override;
};

// A capsule: a cylinder with half-sphere ends. `height` is the full length
// including both ends; `direction` is the length axis: 0 x, 1 y, 2 z.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(ShapeKind::Capsule) {}
  ShapeField<float> radius = 0.5f;
  ShapeField<float> height = 2.0f;
  ShapeField<int> direction = 1;
  ShapeKind shapeKind() const override { return ShapeKind::Capsule; }
  void measure(WorldShape& s) const override;
};

// A terrain surface: a grid of `columns` x `rows` vertices `cellSize` apart
// (x, z), heights row by row (row = z index, column = x index), starting at
// `center` in local space. Each cell is split into two triangles along its
// (column, row) - (column + 1, row + 1) diagonal. The solid part reaches from the
// surface down to `thickness` below the lowest vertex. Rays hit the surface from
// above only.
class HeightFieldCollider : public Collider {
 public:
  HeightFieldCollider() : Collider(ShapeKind::HeightField) {}
  ShapeField<int> columns = 2;
  ShapeField<int> rows = 2;
  ShapeField<glm::vec2> cellSize{glm::vec2(1.0f, 1.0f)};
  std::vector<float> heights = std::vector<float>(4, 0.0f);  // call rebuild() after changing it
  ShapeField<float> thickness = 1.0f;

  // Rebuilds the field from a height array (rows x columns, row by row). On a
  // wrong size or a non-finite height the field is kept as it was and the call
  // logs and returns false.
  bool setHeights(int columns, int rows, const std::vector<float>& heights);
  // Call after changing `heights`, `columns` or `rows` directly.
  void rebuild();
  float height(int column, int row) const;
  // The world point of the surface straight above or below p along the field's
  // up axis; none outside the grid.
  std::optional<glm::vec3> surfacePoint(const glm::vec3& p) const;

  ShapeKind shapeKind() const override { return ShapeKind::HeightField; }
  void measure(WorldShape& s) const override;
  void onAttach() override;

  // --- Geometry on a measured shape (used by the physics system) ----------------
  bool valid() const { return valid_; }
  bool insideSolid(const WorldShape& s, const glm::vec3& p) const;
  // Nearest surface point within `reach` of p (none when the surface is farther).
  std::optional<glm::vec3> nearestSurface(const WorldShape& s, const glm::vec3& p, float reach) const;
  std::optional<RaycastHit> rayTest(const WorldShape& s, const glm::vec3& o, const glm::vec3& d,
                                    float maxDistance) const;

 private:
  friend class Collider;
  bool check() const;
  float minHeight_ = 0.0f;
  float maxHeight_ = 0.0f;
  bool valid_ = false;
  uint32_t rebuilds_ = 0;  // moves on with every rebuild
  size_t builtSize_ = static_cast<size_t>(-1);
  int builtColumns_ = -1, builtRows_ = -1;
  bool warned_ = false;
  // The field's box about its centre and its axes, worked out from the world
  // turn and scale and the shape fields; kept while those stand, bit for bit
  // (a field that only moves, as the terrain's tiles do, reuses them).
  struct BoxInputs {
    glm::quat turn;
    glm::vec3 half;
    glm::vec2 cell;
    float thickness, minHeight, maxHeight;
    int columns, rows, valid;
  };
  static_assert(sizeof(BoxInputs) == 60, "the inputs are compared byte for byte: no padding between them");
  struct KeptBox {
    bool known = false;
    BoxInputs inputs;
    glm::mat3 axes;
    glm::vec3 offset, extents;
  };
  mutable KeptBox box_;
};

// --- Shape tests on measured shapes (the physics system and queries use them) ---
namespace shapes {
// Distance from segment [p0, p1] to the shape (0 when they touch or cross),
// with the nearest points on the shape and on the segment.
float segmentDistance(const Collider& c, const WorldShape& s, const glm::vec3& p0, const glm::vec3& p1,
                      glm::vec3* onShape, glm::vec3* onSegment);
// True when the two shapes overlap.
bool overlap(const Collider& a, const WorldShape& sa, const Collider& b, const WorldShape& sb);
// Ray test (unit direction); origins inside a shape do not hit it.
std::optional<RaycastHit> ray(const Collider& c, const WorldShape& s, const glm::vec3& o, const glm::vec3& d,
                              float maxDistance);
// Sweeps a capsule (segment p0-p1 grown by radius; a sphere when p0 == p1)
// along the unit direction up to maxDistance. A shape already touching at the
// start is a hit at 0 only when the motion goes into it.
std::optional<RaycastHit> sweep(const Collider& c, const WorldShape& s, const glm::vec3& p0, const glm::vec3& p1,
                                float radius, const glm::vec3& dir, float maxDistance);
}  // namespace shapes

}  // namespace engine
