// Faceted meshes (every triangle one colour and one normal, as the low-poly props
// are) drawn from about one vertex a triangle instead of three: the corners of
// the triangles share one vertex a place, and each triangle names last (the
// vertex whose values a flat output takes) a vertex of its own, which carries
// its normal and colour. Software GL shades each vertex it is given once, on one
// thread, so this takes about a third of the vertex work and leaves the picture.
#include <cstring>
#include <unordered_map>

#include "engine/render/gl_internal.hpp"

namespace engine {

namespace {

struct PlaceKey {
  uint32_t bits[3];
  bool operator==(const PlaceKey&) const = default;
};

struct PlaceHash {
  size_t operator()(const PlaceKey& k) const {
    return (static_cast<size_t>(k.bits[0]) * 73856093u) ^ (static_cast<size_t>(k.bits[1]) * 19349663u) ^
           (static_cast<size_t>(k.bits[2]) * 83492791u);
  }
};

PlaceKey placeOf(const glm::vec3& p) {
  PlaceKey k;
  std::memcpy(k.bits, &p, sizeof k.bits);
  return k;
}

void putVertex(std::vector<float>& out, const glm::vec3& p, const glm::vec3& n, const glm::vec4& c) {
  out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, 0.0f, 0.0f, c.r, c.g, c.b, c.a});
}

}  // namespace

bool gl::facetMesh(const Mesh& m, std::vector<float>& vertices, std::vector<uint32_t>& indices) {
  vertices.clear();
  indices.clear();
  const size_t n = m.vertices().size();
  const std::vector<uint32_t>& tris = m.triangles();
  if (n == 0 || tris.empty() || tris.size() % 3 != 0) return false;
  const bool hasN = m.normals().size() == n, hasC = m.colors().size() == n;
  const glm::vec3 up(0, 1, 0);
  const glm::vec4 white(1.0f);
  for (uint32_t k : tris)
    if (k >= n) return false;
  // Every triangle one normal and one colour at its three corners.
  for (size_t t = 0; t < tris.size(); t += 3) {
    const uint32_t a = tris[t], b = tris[t + 1], c = tris[t + 2];
    if (hasN && !(m.normals()[a] == m.normals()[b] && m.normals()[a] == m.normals()[c])) return false;
    if (hasC && !(m.colors()[a] == m.colors()[b] && m.colors()[a] == m.colors()[c])) return false;
  }
  // One vertex a place (equal to the bit), then one more for each triangle whose
  // corners all carry another triangle's values already.
  std::unordered_map<PlaceKey, uint32_t, PlaceHash> places;
  std::vector<uint32_t> placeOfVertex(n);
  for (size_t i = 0; i < n; ++i) {
    const auto [it, added] = places.emplace(placeOf(m.vertices()[i]), static_cast<uint32_t>(places.size()));
    placeOfVertex[i] = it->second;
    if (added) putVertex(vertices, m.vertices()[i], hasN ? m.normals()[i] : up, hasC ? m.colors()[i] : white);
  }
  std::vector<char> taken(places.size(), 0);
  indices.reserve(tris.size());
  for (size_t t = 0; t < tris.size(); t += 3) {
    const uint32_t corner[3] = {tris[t], tris[t + 1], tris[t + 2]};
    int last = -1;
    for (int k = 2; k >= 0 && last < 0; --k)
      if (!taken[placeOfVertex[corner[k]]]) last = k;
    uint32_t own;
    if (last >= 0) {
      own = placeOfVertex[corner[last]];
      taken[own] = 1;
      const uint32_t v = corner[last];
      float* at = &vertices[static_cast<size_t>(own) * 12];
      const glm::vec3 nn = hasN ? m.normals()[v] : up;
      const glm::vec4 cc = hasC ? m.colors()[v] : white;
      const float values[9] = {nn.x, nn.y, nn.z, 0.0f, 0.0f, cc.r, cc.g, cc.b, cc.a};
      std::memcpy(at + 3, values, 9 * sizeof(float));
    } else {
      last = 2;
      own = static_cast<uint32_t>(vertices.size() / 12);
      const uint32_t v = corner[2];
      putVertex(vertices, m.vertices()[v], hasN ? m.normals()[v] : up, hasC ? m.colors()[v] : white);
    }
    // The same turn of the corners, with the triangle's own vertex last.
    const uint32_t first = corner[(last + 1) % 3], second = corner[(last + 2) % 3];
    indices.insert(indices.end(), {placeOfVertex[first], placeOfVertex[second], own});
  }
  return true;
}

gl::GpuMesh* GlRenderer::Impl::facetedMesh(const std::shared_ptr<Mesh>& m) {
  if (!m || m->triangles().empty()) return nullptr;
  auto& e = facetMeshes[m.get()];
  if (e.source.lock() != m) {
    gl::freeMeshArrays(e);
    e = gl::GpuMesh{};
    e.source = m;
  }
  e.lastUsed = frame;
  if (e.version == m->version()) return e.vao ? &e : nullptr;
  e.version = m->version();
  std::vector<float> vs;
  std::vector<uint32_t> is;
  if (!gl::facetMesh(*m, vs, is)) {
    gl::freeMeshArrays(e);
    e.indexCount = 0;
    return nullptr;
  }
  if (!e.vao) gl::newMeshArrays(e);
  glBindVertexArray(e.vao);
  glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vs.size() * sizeof(float)), vs.data(), GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(is.size() * sizeof(uint32_t)), is.data(), GL_DYNAMIC_DRAW);
  gl::meshVertexLayout();
  glBindVertexArray(0);
  e.indexCount = static_cast<GLsizei>(is.size());
  ++stats.meshUploads;
  return &e;
}

}  // namespace engine
