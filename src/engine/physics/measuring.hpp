#pragma once
// What measuring a collider's shape runs for every moved collider every step,
// kept inline for the physics step's pass over the colliders (and used by the
// colliders' own measures).
#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstring>

#include <glm/gtc/quaternion.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#define ENGINE_VECTOR_MEASURE 1
#endif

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

ENGINE_INLINE glm::vec3 absScale(const Transform& t) { return glm::abs(t.lossyScale()); }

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

// A sphere's bounds as its measure left them, for the step to place in the
// sweep without reading them back: the centre and half size in lanes x, y, z
// of a vector register (the fourth lane unused), where the processor has them.
struct MeasuredBox {
#if defined(ENGINE_VECTOR_MEASURE)
  __m128 center, extents;
#endif
  bool set = false;
};

namespace measuring {

// A sphere's world radius: its radius grows with the largest axis of the
// object's scale (as absScale gives it).
ENGINE_INLINE float sphereRadius(const SphereCollider& sphere, const glm::vec3& sc) {
  return std::fabs(finiteOr(sphere.radius, 0.0f)) * std::max({sc.x, sc.y, sc.z});
}

#if defined(ENGINE_VECTOR_MEASURE)
// The vector's x, y and z in the first three lanes.
ENGINE_INLINE __m128 lanes(const glm::vec3& v) { return _mm_setr_ps(v.x, v.y, v.z, 0.0f); }

// What positionBelow works out, lane by lane (the same products and sums in
// the same order, as the matrix times the point with a one after it gives them).
ENGINE_INLINE __m128 positionBelow(const Transform& t, const glm::mat4& parent) {
  const glm::vec3& p = t.localPosition();
  const __m128 add0 = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(&parent[0][0]), _mm_set1_ps(p.x)),
                                 _mm_mul_ps(_mm_loadu_ps(&parent[1][0]), _mm_set1_ps(p.y)));
  const __m128 add1 = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(&parent[2][0]), _mm_set1_ps(p.z)),
                                 _mm_mul_ps(_mm_loadu_ps(&parent[3][0]), _mm_set1_ps(1.0f)));
  return _mm_add_ps(add0, add1);
}

static_assert(offsetof(WorldShape, b) == offsetof(WorldShape, a) + sizeof(glm::vec3) &&
                  offsetof(WorldShape, bounds) == offsetof(WorldShape, b) + sizeof(glm::vec3) &&
                  offsetof(Bounds, center) == 0 && offsetof(Bounds, extents) == sizeof(glm::vec3),
              "a sphere's measure writes the two centres and the bounds as one run");

// A sphere of that centre (lanes x, y, z) and the object's scale as absScale
// gives it: each value as the scalar form works it out, lane by lane.
ENGINE_INLINE void placeSphere(const SphereCollider& sphere, WorldShape& s, __m128 centre, const glm::vec3& sc,
                               MeasuredBox* box) {
  s.kind = ShapeKind::Sphere;
  // A sphere has no orientation: its axes stay as a shape is made (none
  // turned) and its half size at zero; nothing reads its box centre either.
  // All three are in the part of the shape no sphere test reads (the step
  // then leaves that cache line alone).
  const float r = sphereRadius(sphere, sc);
  s.radius = r;
  // The box of the segment of one point: from the centre less the radius to
  // the centre plus it (Bounds::fromMinMax).
  const __m128 rv = _mm_set1_ps(r);
  const __m128 mn = _mm_sub_ps(centre, rv), mx = _mm_add_ps(centre, rv);
  const __m128 half = _mm_set1_ps(0.5f);
  const __m128 mid = _mm_mul_ps(_mm_add_ps(mn, mx), half);
  const __m128 ext = _mm_mul_ps(_mm_sub_ps(mx, mn), half);
  // Four stores in the order of the fields, each one's fourth lane written
  // over by the next; the last starts at the centre's z so as to end with the
  // half size (its lanes: the centre's z, then the half size).
  _mm_storeu_ps(&s.a.x, centre);
  _mm_storeu_ps(&s.b.x, centre);
  _mm_storeu_ps(&s.bounds.center.x, mid);
  const __m128 zx = _mm_shuffle_ps(mid, ext, _MM_SHUFFLE(0, 0, 2, 2));  // (mid.z, mid.z, ext.x, ext.x)
  _mm_storeu_ps(&s.bounds.center.z, _mm_shuffle_ps(zx, ext, _MM_SHUFFLE(2, 1, 2, 0)));
  if (box) {
    box->center = mid;
    box->extents = ext;
    box->set = true;
  }
}
#else
ENGINE_INLINE void placeSphere(const SphereCollider& sphere, WorldShape& s, const glm::vec3 centre,
                               const glm::vec3& sc, MeasuredBox*) {
  s.kind = ShapeKind::Sphere;
  // Each written from the value itself: copying one field of the shape to the
  // next would read back stores not yet done, which the processor waits for.
  s.a = centre;
  s.b = centre;
  // (As above: a sphere leaves its box part alone.)
  const float r = sphereRadius(sphere, sc);
  s.radius = r;
  // The segment's box for a segment of one point: the smaller and the larger
  // of the centre and itself are the centre.
  s.bounds = Bounds::fromMinMax(centre - glm::vec3(r), centre + glm::vec3(r));
}
ENGINE_INLINE glm::vec3 lanes(const glm::vec3& v) { return v; }
ENGINE_INLINE glm::vec3 positionBelow(const Transform& t, const glm::mat4& parent) { return t.positionBelow(parent); }
#endif

}  // namespace measuring

ENGINE_INLINE void SphereCollider::measureSphere(WorldShape& s, const Transform& t, MeasuredBox* box) const {
  const glm::vec3 sc = measuring::absScale(t);
  measuring::placeSphere(*this, s, measuring::lanes(measuring::centrePoint(t, center, sc)), sc, box);
}

ENGINE_INLINE void SphereCollider::measureBelow(WorldShape& s, const Transform& t, ParentPose& pose,
                                                MeasuredBox* box) const {
  // The world scale and, for a centre on the object's origin, the world
  // position as the transform works them out, from the parent's as read once
  // for the pass.
  const glm::vec3 sc = glm::abs(t.lossyScaleBelow(pose.scale()));
  if (center.get() == glm::vec3(0.0f) && std::isfinite(sc.x + sc.y + sc.z))
    return measuring::placeSphere(*this, s, measuring::positionBelow(t, pose.matrix()), sc, box);
  measuring::placeSphere(*this, s, measuring::lanes(measuring::centrePoint(t, center, sc)), sc, box);
}

ENGINE_INLINE bool Collider::shapeFieldsUnchanged() const {
  if (!tracked_) return false;
  // A resized height array is rebuilt when measured.
  if (kind_ == ShapeKind::HeightField) return static_cast<const HeightFieldCollider&>(*this).heights.size() ==
                                              static_cast<const HeightFieldCollider&>(*this).builtSize_;
  return true;
}

ENGINE_INLINE bool Collider::refreshShape(ParentPose* pose, MeasuredBox* box) {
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
      sphere.measureBelow(shape_, t, *pose, box);
    else
      sphere.measureSphere(shape_, t, box);
  } else {
    measure(shape_);
  }
  ++shapeVersion_;
  return true;
}

}  // namespace engine
