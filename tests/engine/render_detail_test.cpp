// The coarser spheres drawn for small copies: each level is the same closed
// sphere with fewer segments, and a level is only picked where its outline
// stays within a twentieth of a pixel of the true circle.
#include <cmath>

#include <glm/geometric.hpp>

#include "core_support.hpp"
#include "engine/render.hpp"

using namespace engine;

TEST(SphereDetail, EveryLevelIsTheSameClosedSphereWithFewerTriangles) {
  const auto& segments = Mesh::sphereDetailSegments();
  ASSERT_GE(segments.size(), 2u);
  EXPECT_EQ(Mesh::sphereDetail(segments.size() - 1), Mesh::primitive(PrimitiveType::Sphere)) << "the last is the full sphere";
  EXPECT_EQ(Mesh::sphereDetail(99), Mesh::primitive(PrimitiveType::Sphere)) << "past the last: the full sphere";
  size_t lastTriangles = 0;
  for (size_t level = 0; level < segments.size(); ++level) {
    SCOPED_TRACE(level);
    auto m = Mesh::sphereDetail(level);
    ASSERT_TRUE(m);
    EXPECT_EQ(m, Mesh::sphereDetail(level)) << "shared";
    EXPECT_GT(m->triangles().size(), lastTriangles) << "finer than the level before";
    lastTriangles = m->triangles().size();
    EXPECT_EQ(m->vertexCount(), (segments[level] + 1) * (segments[level] * 2 / 3 + 1));
    float worst = 0;
    for (const glm::vec3& v : m->vertices()) worst = std::max(worst, std::fabs(glm::length(v) - 0.5f));
    EXPECT_LT(worst, 1e-5f) << "on the sphere of diameter 1";
    // Pole to pole exactly 1; across, the polygon reaches at least cos(pi / segments) of it.
    EXPECT_NEAR(m->bounds().size().y, 1.0f, 1e-4f);
    EXPECT_LE(m->bounds().size().x, 1.0f + 1e-4f);
    EXPECT_GE(m->bounds().size().x, std::cos(3.14159265f / static_cast<float>(segments[level])) - 1e-4f);
    // Clockwise front faces point outward, as on the full sphere.
    int inward = 0;
    const auto& v = m->vertices();
    const auto& t = m->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
      glm::vec3 n = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      if (glm::dot(n, v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) < -1e-6f) ++inward;
    }
    EXPECT_EQ(inward, 0);
  }
}

TEST(SphereDetail, PicksTheCoarsestLevelThatKeepsTheOutline) {
  const size_t full = Mesh::sphereDetailSegments().size() - 1;
  struct Case {
    float radiusPixels;
    size_t level;
  };
  // Level 0 (6 segments) up to 0.37 px, 1 (9) up to 0.83 px, 2 (12) up to 1.46 px,
  // 3 (18) up to 3.28 px, the full sphere above.
  const Case cases[] = {{0.0f, 0}, {0.3f, 0}, {0.5f, 1}, {0.8f, 1}, {1.0f, 2}, {1.4f, 2},
                        {2.0f, 3}, {3.2f, 3}, {3.5f, full}, {40.0f, full}, {1e9f, full}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radiusPixels);
    EXPECT_EQ(Mesh::sphereDetailFor(c.radiusPixels), c.level);
  }
  // At the chosen level the outline stays within the margin; one level coarser it would not.
  for (float r = 0.05f; r < 6.0f; r += 0.05f) {
    SCOPED_TRACE(r);
    size_t level = Mesh::sphereDetailFor(r);
    if (level == full) {
      EXPECT_GT(Mesh::sphereOutlineError(full - 1, r), Mesh::kSphereOutlinePixels);
      continue;
    }
    EXPECT_LE(Mesh::sphereOutlineError(level, r), Mesh::kSphereOutlinePixels);
    if (level > 0) {
      EXPECT_GT(Mesh::sphereOutlineError(level - 1, r), Mesh::kSphereOutlinePixels);
    }
  }
  // A lit or textured sphere, within the wider bound and at 12 segments or more: level 2
  // (12) up to 10.27 px, 3 (18) up to 23.04, the full sphere above.
  const Case shaded[] = {{0.0f, 2}, {2.0f, 2}, {5.9f, 2}, {10.2f, 2}, {10.4f, 3}, {23.0f, 3}, {23.1f, full}, {1e9f, full}};
  for (const Case& c : shaded) {
    SCOPED_TRACE(c.radiusPixels);
    EXPECT_EQ(Mesh::shadedSphereDetailFor(c.radiusPixels), c.level);
  }
  EXPECT_EQ(Mesh::shadedSphereDetailFor(std::nanf("")), full);
  // A radius that is no number (a camera at the object, a broken scale) keeps the full sphere.
  EXPECT_EQ(Mesh::sphereDetailFor(std::nanf("")), full);
  EXPECT_EQ(Mesh::sphereDetailFor(-1.0f), full);
  EXPECT_EQ(Mesh::sphereDetailFor(INFINITY), full);
}
