#pragma once
// A quick reader for mesh files of the plain form every mesh under
// resources/meshes has: one object with "name" (plain ASCII, no escapes),
// "vertices" ([x, y, z] lists), "triangles" (whole numbers from 0) and
// "colors" ([r, g, b] or [r, g, b, a] lists), in any order, each at most once.
// It gives the very numbers the general JSON reading and the mesh fields give
// (the same rounding of the same digits); any other text (another member, a
// member twice, an escape, a number the general reading would take otherwise
// or refuse) is not read here, and the caller reads it the general way, which
// also gives the messages.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets.hpp"

namespace engine {

struct PlainMeshText {
  std::string name;
  bool hasName = false;
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> triangles;
  std::vector<Color> colors;
  bool hasVertices = false, hasTriangles = false, hasColors = false;
};

// True when the text is of the plain form, with `out` filled; false otherwise
// (out is then of no use).
bool readPlainMeshText(std::string_view text, PlainMeshText& out);

}  // namespace engine
