// The tile surface as a height field (kept apart from the mesh code: the
// physics and render headers each declare their own bounds type).
#include <cmath>

#include "engine/physics/collider.hpp"
#include "stages/NoiseMapGeneration.hpp"

namespace terreno {

bool writeHeightField(engine::Component& c, const std::vector<glm::vec3>& vertices) {
  auto* field = dynamic_cast<engine::HeightFieldCollider*>(&c);
  if (!field) return false;
  const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(vertices.size()))));
  if (side < 2 || static_cast<size_t>(side) * static_cast<size_t>(side) != vertices.size()) return false;
  // The tile's columns run toward -x and its rows toward -z.
  std::vector<float> heights(vertices.size());
  for (int row = 0; row < side; ++row)
    for (int col = 0; col < side; ++col)
      heights[static_cast<size_t>((side - 1 - row) * side + (side - 1 - col))] =
          vertices[static_cast<size_t>(row * side + col)].y;
  const float half = static_cast<float>(side - 1) * 0.5f;
  field->center = glm::vec3(-half, 0.0f, -half);
  field->cellSize = glm::vec2(1.0f, 1.0f);
  return field->setHeights(side, side, heights);
}

}  // namespace terreno
