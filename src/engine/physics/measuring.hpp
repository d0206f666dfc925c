#pragma once
// What measuring a collider's shape runs for every moved collider every step,
// kept inline for the physics step's pass over the colliders (and used by the
// colliders' own measures).
#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collider.hpp"

// Inline even where the compiler would not choose to (the physics step's
// passes use it too).
#if defined(__GNUC__)
#define ENGINE_INLINE inline __attribute__((always_inline))
#else
#define ENGINE_INLINE inline
#endif

namespace engine {
namespace measuring {

ENGINE_INLINE glm::vec3 absScale(const Transform& t) { return glm::abs(t.parent() ? t.lossyScale() : t.localScale()); }

// World point of a local point; root objects skip the matrix product.
ENGINE_INLINE glm::vec3 worldPoint(const Transform& t, const glm::vec3& local) {
  if (t.parent()) return t.transformPoint(local);
  return t.localPosition() + t.localRotation() * (t.localScale() * local);
}

// The same for a shape's centre, given the object's scale as absScale gives it.
// A centre on the object's origin below a parent stands at the object's world
// position: the last column of the world matrix is that position (the other
// columns times zero add nothing), and the position needs only the parent's
// matrix, not the object's own. A root's stands at its own position: its turn
// of the zero offset is zero. (Kept to finite scales and turns, where those
// products with zero are zeros.)
ENGINE_INLINE glm::vec3 centrePoint(const Transform& t, const glm::vec3& local, const glm::vec3& scale) {
  if (local == glm::vec3(0.0f) && std::isfinite(scale.x + scale.y + scale.z)) {
    if (t.parent()) return t.position();
    const glm::quat& q = t.localRotation();
    if (std::isfinite(q.x + q.y + q.z + q.w)) return t.localPosition();
  }
  return worldPoint(t, local);
}

ENGINE_INLINE Bounds segmentBounds(const glm::vec3& a, const glm::vec3& b, float r) {
  return Bounds::fromMinMax(glm::min(a, b) - glm::vec3(r), glm::max(a, b) + glm::vec3(r));
}

inline float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace measuring

ENGINE_INLINE void SphereCollider::place(WorldShape& s, const glm::vec3 centre, const glm::vec3& sc) const {
  s.kind = ShapeKind::Sphere;
  // Each written from the value itself: copying one field of the shape to the
  // next would read back stores not yet done, which the processor waits for.
  s.a = centre;
  s.b = centre;
  // A sphere has no orientation: its axes stay as a shape is made (none
  // turned) and its half size at zero; nothing reads its box centre either.
  // All three are in the part of the shape no sphere test reads (the step
  // then leaves that cache line alone).
  const float r = std::fabs(measuring::finiteOr(radius, 0.0f)) * std::max({sc.x, sc.y, sc.z});
  s.radius = r;
  // The segment's box for a segment of one point: the smaller and the larger
  // of the centre and itself are the centre.
  s.bounds = Bounds::fromMinMax(centre - glm::vec3(r), centre + glm::vec3(r));
}

ENGINE_INLINE void SphereCollider::measureSphere(WorldShape& s, const Transform& t) const {
  const glm::vec3 sc = measuring::absScale(t);
  place(s, measuring::centrePoint(t, center, sc), sc);
}

ENGINE_INLINE void SphereCollider::measureBelow(WorldShape& s, const Transform& t, ParentPose& pose) const {
  // The world scale and, for a centre on the object's origin, the world
  // position as the transform works them out, from the parent's as read once
  // for the pass.
  const glm::vec3 sc = glm::abs(t.lossyScaleBelow(pose.scale()));
  if (center.get() == glm::vec3(0.0f) && std::isfinite(sc.x + sc.y + sc.z))
    return place(s, t.positionBelow(pose.matrix()), sc);
  place(s, measuring::centrePoint(t, center, sc), sc);
}

ENGINE_INLINE bool Collider::shapeFieldsUnchanged() const {
  if (!tracked_) return false;
  // A resized height array is rebuilt when measured.
  if (kind_ == ShapeKind::HeightField) return static_cast<const HeightFieldCollider&>(*this).heights.size() ==
                                              static_cast<const HeightFieldCollider&>(*this).builtSize_;
  return true;
}

ENGINE_INLINE bool Collider::refreshShape(ParentPose* pose) {
  const Transform& t = *pose_;
  // A height field whose array still has the size it was built with reads
  // only its shape fields and its transform; a rebuild counts as a field write.
  if (tracked_ && shapeFieldsUnchanged()) {
    const uint64_t stamp = pose ? t.worldStampBelow(pose->stamp()) : t.worldStamp();
    if (measured_ && stamp == measuredStamp_) {
      if (measuredFields_ == changes::shapeFields) return false;
      // Some collider's fields were written: were they this one's?
      measuredFields_ = changes::shapeFields;
      ShapeInputs now;
      shapeInputs(now);
      if (inputsKept_ && std::memcmp(&now, &measuredInputs_, sizeof(now)) == 0) return false;
      measuredInputs_ = now;
      inputsKept_ = true;
    } else {
      // A collider that moves is measured anyway: its fields are noted only
      // once it stands still and some field is written.
      inputsKept_ = false;
    }
    measured_ = true;
    measuredStamp_ = stamp;
    measuredFields_ = changes::shapeFields;
  }
  if (kind_ == ShapeKind::Sphere) {
    const auto& sphere = static_cast<const SphereCollider&>(*this);
    if (pose)
      sphere.measureBelow(shape_, t, *pose);
    else
      sphere.measureSphere(shape_, t);
  } else {
    measure(shape_);
  }
  ++shapeVersion_;
  return true;
}

}  // namespace engine
