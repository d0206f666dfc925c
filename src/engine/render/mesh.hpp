#pragma once
// Meshes: vertex arrays with triangles, built-in primitives and grids built at
// run time. Left-handed: a triangle's front face is the side from which its
// vertices run clockwise; its normal is cross(b - a, c - a).
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets.hpp"
#include "engine/bounds.hpp"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// "cube", "Sphere", ... -> type; false when the name is none of them.
bool primitiveFromName(std::string_view name, PrimitiveType& out);
const char* primitiveName(PrimitiveType t);

class Mesh {
 public:
  std::string name;  // a primitive's name, or empty for meshes built at run time
  std::string resourcePath;  // set on a mesh read by load(): shared by all who name it

  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<glm::vec3>& normals() const { return normals_; }
  const std::vector<glm::vec2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<uint32_t>& triangles() const { return triangles_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  void setVertices(std::vector<glm::vec3> v);
  void setNormals(std::vector<glm::vec3> n);
  void setUV(std::vector<glm::vec2> uv);
  void setColors(std::vector<Color> c);
  // Indices, three per triangle; indices past the vertex array are dropped
  // (whole triangles) with a log line.
  void setTriangles(std::vector<uint32_t> t);
  // Changes one vertex height (y); out-of-range indexes are ignored.
  void setVertexHeight(int index, float y);
  void clear();

  // Area-weighted average of the face normals around each vertex.
  void recalculateNormals();
  void recalculateBounds();
  const Bounds& bounds() const { return bounds_; }

  // Bumped on every change: the renderer uploads the mesh again.
  uint64_t version() const { return version_; }

  // The shared, read-only built-in primitive (never change it: take a copy).
  static std::shared_ptr<Mesh> primitive(PrimitiveType t);
  // The built-in sphere at coarser detail, shared and read-only, for drawing small
  // copies: level i has sphereDetailSegments()[i] segments around (and two thirds
  // as many rings); the last level is primitive(Sphere) itself.
  static const std::vector<int>& sphereDetailSegments();
  static std::shared_ptr<Mesh> sphereDetail(size_t level);
  // How far (in pixels) the outline of a sphere drawn at a detail level may stray from
  // a true circle and still leave the picture as the full sphere draws it.
  static constexpr float kSphereOutlinePixels = 0.05f;
  // A lit or textured sphere's light and texture are spread between its corners: at a
  // coarser level they lie further apart and its picture changes a little. Its level keeps
  // the outline within this bound (a third of a pixel of the circle, the corners at most 8
  // pixels apart, as the full sphere's are at 60 pixels across) and has at least
  // kShadedSphereFewestSegments, whose corners 30 degrees apart keep the light between them
  // within 3.4 % of the light at the corners (the full sphere's, 15 degrees apart, 0.9 %).
  static constexpr float kShadedSphereOutlinePixels = 0.35f;
  static constexpr int kShadedSphereFewestSegments = 12;
  // How far the outline of a level strays at this radius on screen (the sagitta of one segment).
  static float sphereOutlineError(size_t level, float radiusPixels);
  // The coarsest level whose outline strays at most `outlinePixels` at this radius on
  // screen (the full sphere when none does, or the radius is not a number).
  static size_t sphereDetailFor(float radiusPixels, float outlinePixels = kSphereOutlinePixels);
  // The level for a lit or textured sphere of this radius on screen (see kShadedSphereOutlinePixels).
  static size_t shadedSphereDetailFor(float radiusPixels);
  // A new primitive mesh of one's own.
  static std::shared_ptr<Mesh> createPrimitive(PrimitiveType t);
  // A flat grid on the x-z plane centred on the origin, facing +y:
  // columns x rows vertices, vertex k on row k / columns (z) and column
  // k % columns (x), x and z growing with the column and the row.
  static std::shared_ptr<Mesh> grid(int columns, int rows, float width, float depth);
  // A mesh file under resources/ ("meshes/nave" -> resources/meshes/nave.json, an object
  // with "vertices", "triangles" and optional "uv" and "colors"), cached and shared (never
  // change it: take a copy); null when missing or malformed, with a log line (or the reason
  // in *error when given).
  static std::shared_ptr<Mesh> load(const std::string& path, std::string* error = nullptr);

 private:
  std::vector<glm::vec3> vertices_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec2> uv_;
  std::vector<Color> colors_;
  std::vector<uint32_t> triangles_;
  Bounds bounds_;
  uint64_t version_ = 1;
};

// In fields: a primitive name ("cube"), {"primitive": "plane"},
// {"grid": [columns, rows], "size": [width, depth]}, a mesh file {"file": "meshes/nave"},
// or explicit {"vertices": [[x,y,z]...], "triangles": [...], "uv": [[u,v]...],
// "colors": [[r,g,b(,a)]...]} (uv and colours are used when there is one per vertex).
// Meshes built at run time keep their identity when an object is cloned.
template <>
struct Codec<std::shared_ptr<Mesh>> {
  static Json encode(const std::shared_ptr<Mesh>& m, CodecContext& c);
  static bool decode(const Json& j, std::shared_ptr<Mesh>& m, CodecContext& c);
};

// Keeps run-time assets alive by number while a clone is being built.
template <class A>
class LiveAssetTable {
 public:
  static uint64_t put(const std::shared_ptr<A>& a) {
    auto& m = table();
    auto& r = reverse();
    if (auto it = r.find(a.get()); it != r.end()) {
      auto found = m.find(it->second);
      if (found != m.end() && found->second.lock() == a) return it->second;
    }
    if (m.size() > 4096) {
      for (auto it = m.begin(); it != m.end();) it = it->second.expired() ? m.erase(it) : std::next(it);
      for (auto it = r.begin(); it != r.end();) it = m.count(it->second) ? std::next(it) : r.erase(it);
    }
    uint64_t id = nextId()++;
    m[id] = a;
    r[a.get()] = id;
    return id;
  }
  static std::shared_ptr<A> get(uint64_t id) {
    auto& m = table();
    auto it = m.find(id);
    return it == m.end() ? nullptr : it->second.lock();
  }

 private:
  static std::map<uint64_t, std::weak_ptr<A>>& table() {
    static std::map<uint64_t, std::weak_ptr<A>> m;
    return m;
  }
  static std::map<const A*, uint64_t>& reverse() {
    static std::map<const A*, uint64_t> r;
    return r;
  }
  static uint64_t& nextId() {
    static uint64_t n = 1;
    return n;
  }
};

}  // namespace engine
