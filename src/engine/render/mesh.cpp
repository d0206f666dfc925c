/*
 * Builds, edits, loads and serialises triangle meshes. The shape makers feed a Builder, which
 * collects points, normals, uv and indices and turns them into a Mesh in finish(); meshes read
 * from JSON go through fillMesh(), which computes their normals. Triangles run clockwise seen from
 * their front. Vertices have to be set before triangles, because setTriangles() checks indices
 * against them. Primitives, sphere detail levels and loaded files are shared between users, while
 * grid() and createPrimitive() give a new mesh on each call.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/log.hpp"
#include "engine/render/mesh_text.hpp"
#include "engine/resources.hpp"
#include "engine/text.hpp"

namespace engine {

// ---- Primitive names ------------------------------------------------------------

namespace {
struct PrimitiveEntry {
  const char* name;
  PrimitiveType type;
};
constexpr PrimitiveEntry kPrimitives[] = {
    {"cube", PrimitiveType::Cube},         {"sphere", PrimitiveType::Sphere}, {"capsule", PrimitiveType::Capsule},
    {"cylinder", PrimitiveType::Cylinder}, {"plane", PrimitiveType::Plane},   {"quad", PrimitiveType::Quad},
};
}  // namespace

bool primitiveFromName(std::string_view name, PrimitiveType& out) {
  std::string lower;
  for (char ch : name) lower.push_back(static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch));
  for (auto& e : kPrimitives)
    if (lower == e.name) {
      out = e.type;
      return true;
    }
  return false;
}

const char* primitiveName(PrimitiveType t) {
  for (auto& e : kPrimitives)
    if (e.type == t) return e.name;
  return "cube";
}

// ---- Mesh -------------------------------------------------------------------------

void Mesh::setVertices(std::vector<glm::vec3> v) {
  // As in the other setters, the version rises so that a change can be noticed by comparing
  // numbers. Triangles, normals and bounds already stored are not adjusted to the new vertices.
  vertices_ = std::move(v);
  ++version_;
}
void Mesh::setNormals(std::vector<glm::vec3> n) {
  normals_ = std::move(n);
  ++version_;
}
void Mesh::setUV(std::vector<glm::vec2> uv) {
  uv_ = std::move(uv);
  ++version_;
}
void Mesh::setColors(std::vector<Color> c) {
  colors_ = std::move(c);
  ++version_;
}

// Keeps the triples whose three indices exist in the current vertices, in their given order. One
// bad index drops its whole triangle, so the triangles after it do not shift out of step.
void Mesh::setTriangles(std::vector<uint32_t> t) {
  // Indices that do not fill a triangle are cut off: of 8 indices, 6 are looked at and 2 are
  // reported as loose.
  size_t whole = t.size() - t.size() % 3;
  std::vector<uint32_t> kept;
  kept.reserve(whole);
  size_t dropped = 0;
  for (size_t i = 0; i < whole; i += 3) {
    if (t[i] >= vertices_.size() || t[i + 1] >= vertices_.size() || t[i + 2] >= vertices_.size()) {
      ++dropped;
      continue;
    }
    kept.insert(kept.end(), {t[i], t[i + 1], t[i + 2]});
  }
  if (dropped || whole != t.size())
    logError("mesh \"", name, "\": ", dropped, " triangles point past its ", vertices_.size(), " vertices and ",
             t.size() - whole, " loose indices; they are left out");
  triangles_ = std::move(kept);
  ++version_;
}

// An index out of range is ignored. Normals and bounds are left as they were, so after a batch of
// height changes the caller has to recalculate both.
void Mesh::setVertexHeight(int index, float y) {
  if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) return;
  vertices_[static_cast<size_t>(index)].y = y;
  ++version_;
}

void Mesh::clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  triangles_.clear();
  bounds_ = Bounds();
  ++version_;
}

// Adds each triangle's unnormalised cross product to its three corners and normalises at the end.
// Because that product grows with the area, large triangles pull a shared normal more than small
// ones.
void Mesh::recalculateNormals() {
  std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    // The indices were checked when they were set, but the vertices may have been replaced by a
    // shorter list since.
    if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
    glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);  // length = 2 x area
    n[a] += face;
    n[b] += face;
    n[c] += face;
  }
  for (auto& v : n) {
    float len = glm::length(v);
    // A vertex used by no triangle, or one whose faces cancel out, has no direction to normalise.
    // It gets straight up instead of a division by zero.
    v = len > 1e-12f ? v / len : glm::vec3(0.0f, 1.0f, 0.0f);
  }
  normals_ = std::move(n);
  ++version_;
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
  } else {
    // Both corners start at the opposite extreme, so the first vertex sets them both. With no
    // vertices they would stay inverted, hence the separate empty case.
    glm::vec3 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
    for (auto& v : vertices_) {
      mn = glm::min(mn, v);
      mx = glm::max(mx, v);
    }
    bounds_ = Bounds::fromMinMax(mn, mx);
  }
  ++version_;
}

// ---- Builders ---------------------------------------------------------------------

namespace {

// Collects a mesh piece by piece. add() keeps the three vertex arrays equally long and returns the
// new index, which the caller uses to form triangles.
struct Builder {
  std::vector<glm::vec3> v, n;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> t;
  uint32_t add(glm::vec3 p, glm::vec3 normal, glm::vec2 tex) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(tex);
    return static_cast<uint32_t>(v.size() - 1);
  }
  // Quad a b c d, clockwise seen from its front.
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { t.insert(t.end(), {a, b, c, a, c, d}); }
  // Moves the arrays out, so a Builder serves for one mesh. The vertices go in first, otherwise
  // setTriangles() would drop every triangle.
  std::shared_ptr<Mesh> finish(const char* name) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    m->setVertices(std::move(v));
    m->setNormals(std::move(n));
    m->setUV(std::move(uv));
    m->setTriangles(std::move(t));
    m->recalculateBounds();
    return m;
  }
};

// Each face gets four corners of its own, 24 vertices in all, because a corner shared between
// faces could hold only one normal and the edges would look rounded.
std::shared_ptr<Mesh> makeCube() {
  Builder b;
  // One face per axis direction; u runs along "right", v along "up" as seen from outside.
  struct Face {
    glm::vec3 normal, right, up;
  };
  const Face faces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  for (auto& f : faces) {
    glm::vec3 c = f.normal * 0.5f;
    // For the first face c is (0, 0, -0.5), so this corner is (-0.5, -0.5, -0.5) and the next one,
    // up by one unit, is (-0.5, 0.5, -0.5).
    uint32_t a = b.add(c - f.right * 0.5f - f.up * 0.5f, f.normal, {0, 0});
    uint32_t bb = b.add(c - f.right * 0.5f + f.up * 0.5f, f.normal, {0, 1});
    uint32_t cc = b.add(c + f.right * 0.5f + f.up * 0.5f, f.normal, {1, 1});
    uint32_t d = b.add(c + f.right * 0.5f - f.up * 0.5f, f.normal, {1, 0});
    b.quad(a, bb, cc, d);
  }
  return b.finish("cube");
}

// Rings of a surface of revolution around y: profile points (radius, y, normal in the r-y plane).
struct ProfilePoint {
  float r, y;
  glm::vec2 normal;  // (radial, y)
  float v;
};

// Turns a profile, listed from bottom to top, into one row of vertices per point and joins
// neighbouring rows with quads. Each row has segments + 1 vertices: the first and last share a
// position but carry u = 0 and u = 1, so the texture does not run backwards across the seam.
void revolve(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
  // Indices count from what the Builder already holds, so a surface can be added after other
  // parts.
  uint32_t base = static_cast<uint32_t>(b.v.size());
  for (const auto& p : profile)
    for (int s = 0; s <= segments; ++s) {
      float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      glm::vec3 dir(std::sin(a), 0.0f, std::cos(a));
      glm::vec3 normal = dir * p.normal.x + glm::vec3(0, p.normal.y, 0);
      float len = glm::length(normal);
      b.add(dir * p.r + glm::vec3(0, p.y, 0), len > 0 ? normal / len : glm::vec3(0, 1, 0),
            {static_cast<float>(s) / static_cast<float>(segments), p.v});
    }
  uint32_t row = static_cast<uint32_t>(segments + 1);
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // With 24 segments a row has 25 vertices, so i = 1 and s = 3 give lo = base + 28 and hi =
      // base + 53. Where a row shrinks to a pole, one triangle of each quad has no area and the
      // other closes the cap.
      uint32_t lo = base + static_cast<uint32_t>(i) * row + s;
      uint32_t hi = lo + row;
      // Seen from outside the angle (x = sin, z = cos) grows to the left, so
      // lo -> lo+1 -> hi+1 -> hi runs clockwise.
      if (profile[i].r == 0.0f && profile[i + 1].r == 0.0f) continue;
      b.quad(lo, lo + 1, hi + 1, hi);
    }
}

// Adds a flat cap as a fan around its centre. The rim has its own vertices even where it meets a
// side wall, because the cap's normal points along y and the wall's outwards.
void disc(Builder& b, float y, float radius, bool up, int segments) {
  glm::vec3 normal(0, up ? 1.0f : -1.0f, 0);
  uint32_t centre = b.add({0, y, 0}, normal, {0.5f, 0.5f});
  uint32_t first = static_cast<uint32_t>(b.v.size());
  for (int s = 0; s <= segments; ++s) {
    float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    b.add({std::sin(a) * radius, y, std::cos(a) * radius}, normal, {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
  }
  for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
    // Seen from above the angle (x = sin, z = cos) turns clockwise.
    if (up) b.t.insert(b.t.end(), {centre, first + s, first + s + 1});
    else b.t.insert(b.t.end(), {centre, first + s + 1, first + s});
  }
}

constexpr int kSegments = 24;
constexpr int kRings = 16;

// The profile is a half circle from the bottom pole to the top one. With 16 rings, i = 8 gives phi
// = pi / 2, so r = 0.5, y = 0 and v = 0.5. The defaults make 17 rows of 25 vertices, 425 in all.
std::shared_ptr<Mesh> makeSphere(int segments = kSegments, int rings = kRings) {
  Builder b;
  std::vector<ProfilePoint> prof;
  for (int i = 0; i <= rings; ++i) {
    float phi = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);  // 0 at the bottom
    float r = std::sin(phi) * 0.5f, y = -std::cos(phi) * 0.5f;
    prof.push_back({r, y, {std::sin(phi), -std::cos(phi)}, static_cast<float>(i) / static_cast<float>(rings)});
  }
  revolve(b, prof, segments);
  return b.finish("sphere");
}

std::shared_ptr<Mesh> makeCapsule() {
  // Height 2, radius 0.5: two half spheres joined by a cylinder of height 1.
  Builder b;
  std::vector<ProfilePoint> prof;
  // Each half sphere gets 8 steps. The lower one ends at radius 0.5, y = -0.5 and the upper one
  // starts at radius 0.5, y = 0.5, so the quads revolve() puts between these two rows are the
  // cylinder. The caps take v from 0 to 0.25 and from 0.75 to 1, leaving the middle half of the
  // texture to the cylinder.
  const int half = kRings / 2;
  for (int i = 0; i <= half; ++i) {
    float phi = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(half);
    prof.push_back({std::sin(phi) * 0.5f, -0.5f - std::cos(phi) * 0.5f, {std::sin(phi), -std::cos(phi)},
                    0.25f * static_cast<float>(i) / half});
  }
  for (int i = 0; i <= half; ++i) {
    float phi = glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(half);
    prof.push_back({std::sin(phi) * 0.5f, 0.5f - std::cos(phi) * 0.5f, {std::sin(phi), -std::cos(phi)},
                    0.75f + 0.25f * static_cast<float>(i) / half});
  }
  revolve(b, prof, kSegments);
  return b.finish("capsule");
}

std::shared_ptr<Mesh> makeCylinder() {
  // Height 2, radius 0.5, with caps.
  Builder b;
  // Two profile points are enough for a straight wall. Their normals have no y part, which shades
  // the side as round but not bulging.
  revolve(b, {{0.5f, -1.0f, {1, 0}, 0.0f}, {0.5f, 1.0f, {1, 0}, 1.0f}}, kSegments);
  disc(b, 1.0f, 0.5f, true, kSegments);
  disc(b, -1.0f, 0.5f, false, kSegments);
  return b.finish("cylinder");
}

std::shared_ptr<Mesh> makeQuad() {
  // 1 x 1 on the x-y plane, facing -z (towards a camera that looks along +z).
  Builder b;
  glm::vec3 n(0, 0, -1);
  uint32_t a = b.add({-0.5f, -0.5f, 0}, n, {0, 0});
  uint32_t bb = b.add({-0.5f, 0.5f, 0}, n, {0, 1});
  uint32_t c = b.add({0.5f, 0.5f, 0}, n, {1, 1});
  uint32_t d = b.add({0.5f, -0.5f, 0}, n, {1, 0});
  b.quad(a, bb, c, d);
  return b.finish("quad");
}

}  // namespace

std::shared_ptr<Mesh> Mesh::grid(int columns, int rows, float width, float depth) {
  // Fewer than 2 vertices a side would divide by zero in the u and v below. The upper limit bounds
  // a grid to 1025 x 1025, or 1,050,625 vertices.
  columns = std::clamp(columns, 2, 1025);
  rows = std::clamp(rows, 2, 1025);
  Builder b;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      float u = static_cast<float>(c) / static_cast<float>(columns - 1);
      float v = static_cast<float>(r) / static_cast<float>(rows - 1);
      b.add({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
    }
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      // With 11 columns, r = 2 and c = 3 give a = 25 and up = 36, so the quad is 25, 36, 37, 26.
      uint32_t a = static_cast<uint32_t>(r * columns + c);
      uint32_t up = a + static_cast<uint32_t>(columns);
      // Seen from above (+y, x right, z up the page): a -> up -> up+1 is clockwise.
      b.quad(a, up, up + 1, a + 1);
    }
  auto m = b.finish("");
  m->name.clear();
  return m;
}

// The mesh belongs to the caller alone and may be changed freely, unlike the shared one from
// primitive().
std::shared_ptr<Mesh> Mesh::createPrimitive(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Cube: return makeCube();
    case PrimitiveType::Sphere: return makeSphere();
    case PrimitiveType::Capsule: return makeCapsule();
    case PrimitiveType::Cylinder: return makeCylinder();
    case PrimitiveType::Plane: {
      // 10 x 10 units, 11 x 11 vertices, facing up.
      auto m = grid(11, 11, 10.0f, 10.0f);
      m->name = "plane";
      return m;
    }
    case PrimitiveType::Quad: return makeQuad();
  }
  return makeCube();
}

// Builds each shape on first use and then returns the same object, so a change to it shows on
// everything that uses the primitive. The slot is the enum's value, so the array has to grow with
// the enum.
std::shared_ptr<Mesh> Mesh::primitive(PrimitiveType t) {
  static std::shared_ptr<Mesh> cache[6];
  auto& slot = cache[static_cast<int>(t)];
  if (!slot) slot = createPrimitive(t);
  return slot;
}

// Levels run from coarsest to finest. The searches below rely on this rising order, and the last
// level has to equal kSegments because sphereDetail() answers it with the ordinary sphere.
const std::vector<int>& Mesh::sphereDetailSegments() {
  static const std::vector<int> segments = {6, 9, 12, 18, kSegments};
  return segments;
}

float Mesh::sphereOutlineError(size_t level, float radiusPixels) {
  const auto& segments = sphereDetailSegments();
  const int n = segments[std::min(level, segments.size() - 1)];
  return radiusPixels * (1.0f - std::cos(glm::pi<float>() / static_cast<float>(n)));
}

// Picks the coarsest level whose outline error is within the limit. For a radius of 20 and a limit
// of 0.5 the errors are about 2.68, 1.21, 0.68 and 0.30, so level 3 with 18 segments is chosen.
size_t Mesh::sphereDetailFor(float radiusPixels, float outlinePixels) {
  const size_t full = sphereDetailSegments().size() - 1;
  // Written as a negation so that NaN, like a negative radius, gets the full detail.
  if (!(radiusPixels >= 0.0f)) return full;
  for (size_t i = 0; i < full; ++i)
    if (sphereOutlineError(i, radiusPixels) <= outlinePixels) return i;
  return full;
}

size_t Mesh::shadedSphereDetailFor(float radiusPixels) {
  const auto& segments = sphereDetailSegments();
  // Finds the first level with at least the required number of segments. It is a lower limit on
  // the outline's choice, however small the sphere appears.
  const size_t fewest = static_cast<size_t>(
      std::lower_bound(segments.begin(), segments.end(), kShadedSphereFewestSegments) - segments.begin());
  return std::max(sphereDetailFor(radiusPixels, kShadedSphereOutlinePixels), fewest);
}

std::shared_ptr<Mesh> Mesh::sphereDetail(size_t level) {
  const auto& segments = sphereDetailSegments();
  if (level + 1 >= segments.size()) return primitive(PrimitiveType::Sphere);
  static std::vector<std::shared_ptr<Mesh>> cache(segments.size());
  auto& slot = cache[level];
  // Rings shrink in the same 16 to 24 ratio as segments: 6, 9, 12 and 18 segments get 4, 6, 8 and
  // 12 rings, with no remainder.
  if (!slot) slot = makeSphere(segments[level], segments[level] * kRings / kSegments);
  return slot;
}

// ---- Codec --------------------------------------------------------------------------

namespace {

// A mesh's arrays as a file or a field gives them: uv and colours are kept
// when there is one per vertex.
void fillMesh(Mesh& mesh, std::vector<glm::vec3> v, std::vector<glm::vec2> uv, std::vector<Color> cols,
              std::vector<uint32_t> tri) {
  // The order matters: the size checks and setTriangles() need the vertices, and the normals need
  // the triangles. Uv or colours of another length are dropped without a message.
  mesh.setVertices(std::move(v));
  if (uv.size() == mesh.vertices().size()) mesh.setUV(std::move(uv));
  if (cols.size() == mesh.vertices().size()) mesh.setColors(std::move(cols));
  mesh.setTriangles(std::move(tri));
  mesh.recalculateNormals();
  mesh.recalculateBounds();
}

// Explicit vertices, triangles and optional uv / colours (see the Codec's note).
bool decodeExplicit(const Json& j, std::shared_ptr<Mesh>& m, CodecContext& c) {
  // Everything is gathered in a new mesh and m is assigned only at the end, so a failed decode
  // leaves the caller's mesh as it was.
  auto mesh = std::make_shared<Mesh>();
  std::vector<glm::vec3> v;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> tri;
  // The key has to exist here; both callers check for "vertices" first.
  if (!Codec<std::vector<glm::vec3>>::decode(j["vertices"], v, c)) return false;
  if (j.contains("uv") && !Codec<std::vector<glm::vec2>>::decode(j["uv"], uv, c)) return false;
  if (j.contains("triangles") && !Codec<std::vector<uint32_t>>::decode(j["triangles"], tri, c)) return false;
  std::vector<Color> cols;
  if (j.contains("colors")) {
    if (!j["colors"].is_array()) return c.error = "mesh colours must be a list", false;
    cols.reserve(j["colors"].size());
    for (const Json& e : j["colors"]) {
      if (!e.is_array() || e.size() < 3 || e.size() > 4) return c.error = "a mesh colour is [r, g, b] or [r, g, b, a]", false;
      // Starting from ones gives a three-number colour an alpha of 1: [0.2, 0.4, 0.6] becomes
      // (0.2, 0.4, 0.6, 1).
      Color col(1.0f);
      for (size_t k = 0; k < e.size(); ++k) {
        if (!e[k].is_number()) return c.error = "a mesh colour holds numbers", false;
        col[static_cast<int>(k)] = e[k].get<float>();
      }
      cols.push_back(col);
    }
  }
  if (j.contains("name") && j["name"].is_string()) mesh->name = j["name"].get<std::string>();
  fillMesh(*mesh, std::move(v), std::move(uv), std::move(cols), std::move(tri));
  m = mesh;
  return true;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::load(const std::string& path, std::string* error) {
  // The mesh in use (shared by all who name it) and an untouched copy of what the file
  // gave, so a mesh loaded again after its last user went (a rock of the next wave) is a
  // copy of it instead of the file decoded again (until the resource cache is cleared).
  struct Kept {
    std::weak_ptr<Mesh> live;
    std::shared_ptr<const Mesh> decoded;
    uint64_t generation = 0;
  };
  static std::map<std::string, Kept> cache;
  if (auto it = cache.find(path); it != cache.end()) {
    // A mesh still in use is returned whatever the resources' generation, so new file contents
    // appear only after its last user has let go.
    if (auto m = it->second.live.lock()) return m;
    if (it->second.decoded && it->second.generation == Resources::generation()) {
      // Since this copies the untouched version, changes made to the earlier live mesh do not come
      // back.
      auto m = std::make_shared<Mesh>(*it->second.decoded);
      it->second.live = m;
      return m;
    }
  }
  auto fail = [&](const std::string& why) -> std::shared_ptr<Mesh> {
    // A caller that passes error gets the message and nothing is logged; otherwise it goes to the
    // log.
    if (error) *error = "mesh \"" + path + "\": " + why;
    else logError("mesh \"", path, "\": ", why);
    return nullptr;
  };
  std::shared_ptr<Mesh> m;
  // A file of the plain form is read straight into the mesh; any other the
  // general way (which gives the messages).
  PlainMeshText plain;
  if (auto text = Resources::jsonText(path); text && readPlainMeshText(*text, plain)) {
    m = std::make_shared<Mesh>();
    m->name = std::move(plain.name);
    fillMesh(*m, std::move(plain.vertices), {}, std::move(plain.colors), std::move(plain.triangles));
  } else {
    const Json* j = Resources::json(path);
    if (!j) return fail("not found or malformed");
    if (!j->is_object() || !j->contains("vertices")) return fail("no vertices");
    CodecContext c;
    if (!decodeExplicit(*j, m, c)) return fail(c.error);
  }
  // Set before the copy below is made, so that meshes revived from it also carry the path encode()
  // needs.
  m->resourcePath = path;
  cache[path] = Kept{m, std::make_shared<const Mesh>(*m), Resources::generation()};
  return m;
}

Json Codec<std::shared_ptr<Mesh>>::encode(const std::shared_ptr<Mesh>& m, CodecContext&) {
  if (!m) return nullptr;
  PrimitiveType t;
  // The name alone is not enough: a separate mesh may also be called "cube". Only the shared
  // object itself is written by name, since decoding that name returns the shared object.
  if (primitiveFromName(m->name, t) && Mesh::primitive(t) == m) return m->name;
  // Likewise the path is written only when this is the very mesh load() shares. A copy that merely
  // carries the path goes to the live table and keeps its identity.
  if (!m->resourcePath.empty() && Mesh::load(m->resourcePath) == m) return Json{{"file", m->resourcePath}};
  return Json{{"$mesh", LiveAssetTable<Mesh>::put(m)}};
}

// A plain string names a primitive; a file needs the {"file": ...} form. If an object holds
// several of the known keys, the first one tested below decides and the rest are ignored.
bool Codec<std::shared_ptr<Mesh>>::decode(const Json& j, std::shared_ptr<Mesh>& m, CodecContext& c) {
  if (j.is_null()) return m.reset(), true;
  PrimitiveType t;
  if (j.is_string()) {
    if (!primitiveFromName(j.get<std::string>(), t)) return c.error = "unknown mesh \"" + j.get<std::string>() + "\"", false;
    m = Mesh::primitive(t);
    return true;
  }
  if (!j.is_object()) return c.error = "expected a mesh", false;
  if (j.contains("$mesh")) {
    if (!j["$mesh"].is_number_unsigned()) return c.error = "bad mesh number", false;
    m = LiveAssetTable<Mesh>::get(j["$mesh"].get<uint64_t>());
    return true;
  }
  if (j.contains("primitive")) {
    if (!j["primitive"].is_string() || !primitiveFromName(j["primitive"].get<std::string>(), t))
      return c.error = "unknown primitive", false;
    m = Mesh::primitive(t);
    return true;
  }
  if (j.contains("grid")) {
    glm::vec2 cells(11, 11), size(10, 10);
    if (!Codec<glm::vec2>::decode(j["grid"], cells, c)) return false;
    if (j.contains("size") && !Codec<glm::vec2>::decode(j["size"], size, c)) return false;
    // The negated test also refuses NaN, and it comes before the casts so that they stay in range.
    // Fractions are cut off, so 2.9 becomes 2 vertices.
    if (!(cells.x >= 2 && cells.y >= 2 && cells.x <= 1025 && cells.y <= 1025))
      return c.error = "a grid needs 2 to 1025 vertices a side", false;
    m = Mesh::grid(static_cast<int>(cells.x), static_cast<int>(cells.y), size.x, size.y);
    return true;
  }
  if (j.contains("file")) {
    if (!j["file"].is_string()) return c.error = "a mesh file is a path", false;
    std::string error;
    // Passing error sends load()'s message into the codec's context instead of the log.
    m = Mesh::load(j["file"].get<std::string>(), &error);
    if (!m) return c.error = error, false;
    return true;
  }
  if (j.contains("vertices")) return decodeExplicit(j, m, c);
  return c.error = "a mesh needs a primitive, a grid, a file or vertices", false;
}

}  // namespace engine
