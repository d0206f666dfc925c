#pragma once
// An axis-aligned box given by its centre and half size, shared by rendering
// (culling) and physics (broadphase).
#include <cmath>

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half size
  Bounds() = default;
  // Centre and full size.
  explicit Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}
  static Bounds fromMinMax(const glm::vec3& mn, const glm::vec3& mx) { return Bounds((mn + mx) * 0.5f, mx - mn); }
  static Bounds fromCenterExtents(const glm::vec3& c, const glm::vec3& e) {
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
  }
  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  bool contains(const glm::vec3& p) const {
    glm::vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool intersects(const Bounds& o) const {
    glm::vec3 d = glm::abs(o.center - center);
    glm::vec3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
  Bounds expanded(float margin) const { return fromCenterExtents(center, extents + glm::vec3(margin)); }
  void encapsulate(const glm::vec3& p) { *this = fromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  // The box around this one carried through a transform matrix.
  Bounds transformed(const glm::mat4& m) const {
    glm::vec3 e(0.0f);
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) e[i] += std::fabs(m[k][i]) * extents[k];
    return fromCenterExtents(glm::vec3(m * glm::vec4(center, 1.0f)), e);
  }
};

}  // namespace engine
