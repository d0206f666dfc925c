/*
 * Solves the closest-point and ray problems that shape tests reduce to, using only dot and cross
 * products. The closest-point routines project onto lines or a plane, then pull the result back to
 * the nearest edge or end. The ray routines narrow or solve for an entry distance, and those
 * returning an optional give nothing on a miss. The capsule test is built from the sphere test, so
 * its direction must be unit length too. No state is kept between calls, so call order is free.
 */
#include "engine/physics/geometry.hpp"

#include <glm/geometric.hpp>

namespace engine::geom {

void closestSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2,
                           glm::vec3& c1, glm::vec3& c2) {
  const float eps = 1e-12f;
  glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0.0f, t = 0.0f;
  // Segments shorter than about 1e-6 count as points, which keeps the divisions by a and e below
  // away from zero.
  if (a <= eps && e <= eps) {
    c1 = p1;
    c2 = p2;
    return;
  }
  if (a <= eps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= eps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      // Nearest point of the first segment to the second one's infinite line. Parallel segments
      // have no single answer, so s stays 0 and t is worked out from there.
      s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the second point, so s must be solved again for that end. With
      // (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), t is -0.5 and becomes 0, then s = 6/4 clamps to 1,
      // giving (2,0,0) and (3,1,0).
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

// Finds which region p projects into, trying corners and edges before the face; the first match
// returns.
glm::vec3 closestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  glm::vec3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  glm::vec3 bp = p - b;
  float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  // Unscaled weight of corner c: zero or less puts p on or beyond edge ab. vb and va do the same
  // for b and a.
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  glm::vec3 cp = p - c;
  float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Inside all edges: dividing by the sum turns the weights into fractions adding up to 1.
  float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

std::optional<float> raySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r) {
  glm::vec3 m = o - c;
  float b = glm::dot(m, d);
  float cc = glm::dot(m, m) - r * r;
  if (cc <= 0.0f) return std::nullopt;  // starts inside
  if (b > 0.0f) return std::nullopt;    // points away
  // Taking d as unit length drops the quadratic's leading factor. From 5 away, aimed at the centre
  // with r = 1: b = -5, cc = 24, disc = 1, distance 4.
  float disc = b * b - cc;
  if (disc < 0.0f) return std::nullopt;
  return std::max(0.0f, -b - std::sqrt(disc));
}

bool slab(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo, const glm::vec3& hi, float& tEnter,
          float& tExit) {
  tEnter = -kInfinity;
  tExit = kInfinity;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, so it only has to start between them;
    // dividing by d[i] could give NaN.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (lo[i] - o[i]) * inv, t2 = (hi[i] - o[i]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    tEnter = std::max(tEnter, t1);
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return false;
  }
  return true;
}

std::optional<float> rayAabb(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo, const glm::vec3& hi,
                             glm::vec3* normal) {
  float tmin = -kInfinity, tmax = kInfinity;
  int axis = -1;
  float sign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (lo[i] - o[i]) * inv, t2 = (hi[i] - o[i]) * inv;
    // Going up the axis enters through the low face, whose normal is -1; the swap below marks the
    // opposite case.
    float s = -1.0f;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1.0f;
    }
    // The last face plane crossed is where the ray enters, so its axis gives the normal.
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  if (axis < 0 || tmin < 0.0f) return std::nullopt;  // inside, or behind
  if (normal) {
    *normal = glm::vec3(0.0f);
    (*normal)[axis] = sign;
  }
  return tmin;
}

std::optional<float> rayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
                                float r) {
  {
    glm::vec3 q = closestOnSegment(o, a, b);
    if (glm::dot(o - q, o - q) <= r * r) return std::nullopt;  // starts inside
  }
  float best = kInfinity;
  glm::vec3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  if (len2 > 1e-12f) {
    // Infinite cylinder around ab, then keep hits within the segment.
    glm::vec3 axis = ab / std::sqrt(len2);
    glm::vec3 m = o - a;
    glm::vec3 dp = d - axis * glm::dot(d, axis);
    glm::vec3 mp = m - axis * glm::dot(m, axis);
    float qa = glm::dot(dp, dp), qb = 2.0f * glm::dot(dp, mp), qc = glm::dot(mp, mp) - r * r;
    // A ray along the axis never meets the cylinder's side, so only the end spheres can be hit.
    if (qa > 1e-12f) {
      float disc = qb * qb - 4.0f * qa * qc;
      if (disc >= 0.0f) {
        float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
        if (t >= 0.0f) {
          float s = glm::dot(m + d * t, axis);
          // Side hits past either end are dropped; comparing squares avoids a root.
          if (s >= 0.0f && s * s <= len2) best = t;
        }
      }
    }
  }
  // The nearest of the three wins. For segment (0,0,0)-(0,2,0), r = 1, a ray from (-5,1,0) along
  // +x touches both spheres at 5 but the side at 4.
  if (auto t = raySphere(o, d, a, r)) best = std::min(best, *t);
  if (auto t = raySphere(o, d, b, r)) best = std::min(best, *t);
  if (best == kInfinity) return std::nullopt;
  return best;
}

std::optional<float> rayTriangle(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
                                 const glm::vec3& c) {
  glm::vec3 e1 = b - a, e2 = c - a;
  glm::vec3 n = glm::cross(e1, e2);
  if (glm::dot(n, d) >= 0.0f) return std::nullopt;
  glm::vec3 p = glm::cross(d, e2);
  // This equals -dot(n, d), so it is positive past the facing test, and small when the ray is
  // nearly edge-on.
  float det = glm::dot(e1, p);
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  float inv = 1.0f / det;
  glm::vec3 s = o - a;
  float u = glm::dot(s, p) * inv;
  if (u < 0.0f || u > 1.0f) return std::nullopt;
  glm::vec3 q = glm::cross(s, e1);
  float v = glm::dot(d, q) * inv;
  if (v < 0.0f || u + v > 1.0f) return std::nullopt;
  float t = glm::dot(e2, q) * inv;
  if (t < 0.0f) return std::nullopt;
  return t;
}

}  // namespace engine::geom
