// The tile surface written into a height-field collider. (The physics and
// render headers each declare a bounds type, so this file stays apart from the
// tile class and names only what it needs.)
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"

namespace terreno {
std::vector<glm::vec3> gridVertices(int side);
bool writeHeightField(engine::Component& collider, const std::vector<glm::vec3>& vertices);
}  // namespace terreno

TEST(TileCollider, TheFieldFollowsTheTileSurfaceVertexByVertex) {
  engine::World world;
  world.createScene("prueba");
  engine::GameObject* o = world.createObject("0");
  o->transform().setPosition({20, -5, 30});
  o->transform().setLocalScale(glm::vec3(2.1f));
  auto* field = o->addComponent<engine::HeightFieldCollider>();
  std::vector<glm::vec3> v = terreno::gridVertices(11);
  for (size_t k = 0; k < v.size(); ++k) v[k].y = static_cast<float>((k * 37) % 11) * 0.7f;
  ASSERT_TRUE(terreno::writeHeightField(*field, v));
  for (size_t k : {0u, 10u, 37u, 60u, 110u, 120u}) {
    const glm::vec3 p = o->transform().transformPoint(v[k]);
    const auto s = field->surfacePoint(p + glm::vec3(0, 50, 0));
    ASSERT_TRUE(s) << k;
    EXPECT_NEAR(s->y, p.y, 1e-3f) << k;
  }
  // Not a field, or not a square grid: nothing written.
  EXPECT_FALSE(terreno::writeHeightField(*field, std::vector<glm::vec3>(10)));
  auto* box = o->addComponent<engine::BoxCollider>();
  EXPECT_FALSE(terreno::writeHeightField(*box, v));
}
