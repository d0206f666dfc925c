#pragma once
// Geometry helpers of the physics layer: axis-aligned bounds, closest points,
// ray tests. Pure functions on glm values; no engine objects.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/bounds.hpp"

namespace engine {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

namespace geom {

// Closest point to p on segment [a, b]; t in [0, 1] is returned through tOut.
inline glm::vec3 closestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, float* tOut = nullptr) {
  glm::vec3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  float t = len2 > 1e-12f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  if (tOut) *tOut = t;
  return a + ab * t;
}

// Closest points between segments [p1, q1] and [p2, q2].
void closestSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2,
                           glm::vec3& c1, glm::vec3& c2);

// Closest point to p on triangle abc.
glm::vec3 closestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

// Ray against a sphere; entry distance along the unit direction (origin inside: none).
std::optional<float> raySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r);

// Ray against an axis-aligned box [lo, hi]; entry distance and the face normal
// (origin inside: none).
std::optional<float> rayAabb(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo, const glm::vec3& hi,
                             glm::vec3* normal = nullptr);

// Entry and exit distances of a ray through an axis-aligned box (both may be
// negative); false when the line misses it.
bool slab(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo, const glm::vec3& hi, float& tEnter,
          float& tExit);

// Ray against a capsule (segment a-b, radius r); origin inside: none.
std::optional<float> rayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
                                float r);

// Ray against triangle abc, hit only from the side that n = cross(b - a, c - a)
// faces (dot(n, d) < 0).
std::optional<float> rayTriangle(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
                                 const glm::vec3& c);

}  // namespace geom
}  // namespace engine
