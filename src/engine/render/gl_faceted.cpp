// Faceted meshes (every triangle one colour and one normal, as the low-poly props
// are) drawn from about one vertex a triangle instead of three: the corners of
// the triangles share one vertex a place, and each triangle names last (the
// vertex whose values a flat output takes) a vertex of its own, which carries
// its normal and colour. Software GL shades each vertex it is given once, on one
// thread, so this takes about a third of the vertex work and leaves the picture.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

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
    e.formVertices.clear();
    e.formIndices.clear();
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
  e.stamp = ++stamps;
  e.formVertices = std::move(vs);
  e.formIndices = std::move(is);
  ++stats.meshUploads;
  return &e;
}

namespace {

// The bodies of gl::screenCorner and gl::cornersMayShow, inlined where copies are gathered.
inline gl::ScreenCorner placeCorner(const glm::vec4& clip, const gl::ViewPixels& view) {
  gl::ScreenCorner c;
  if (!(clip.w > 1e-6f)) {
    c.nearEye = true;
    return c;
  }
  for (int axis = 0; axis < 3; ++axis) {
    if (clip[axis] < -clip.w) c.outside |= static_cast<uint8_t>(1u << (2 * axis));
    if (clip[axis] > clip.w) c.outside |= static_cast<uint8_t>(2u << (2 * axis));
  }
  const float inv = 1.0f / clip.w;
  c.at = {view.x + (clip.x * inv + 1.0f) * 0.5f * view.w, view.y + (clip.y * inv + 1.0f) * 0.5f * view.h};
  return c;
}

inline bool mayShow(const gl::ScreenCorner& a, const gl::ScreenCorner& b, const gl::ScreenCorner& c) {
  if (a.nearEye || b.nearEye || c.nearEye) return true;  // GL's clipping decides
  if (a.outside & b.outside & c.outside) return false;   // wholly past one side of the view box
  // Where GL puts the corners on the screen, give or take kMargin pixels (GL snaps them to
  // a 256th of a pixel; the shader's sums may round a little differently from these).
  constexpr float kMargin = 1.0f / 32.0f;
  // Twice the area, positive when the corners turn counter-clockwise (a back face): a corner
  // moved by the margin changes it by at most twice the margin times the other edges' length
  // (here their x and y summed, which is no shorter).
  const glm::vec2 e1 = b.at - a.at, e2 = c.at - a.at, e3 = c.at - b.at;
  const float area2 = e1.x * e2.y - e1.y * e2.x;
  const float around = std::fabs(e1.x) + std::fabs(e1.y) + std::fabs(e2.x) + std::fabs(e2.y) + std::fabs(e3.x) +
                       std::fabs(e3.y);
  if (area2 > 0.0f && area2 > 2.0f * kMargin * around) return false;
  // GL draws the pixels whose centres (i + 0.5) the triangle covers: none inside its box, none drawn.
  int first[2], last[2];
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = std::min({a.at[axis], b.at[axis], c.at[axis]}) - kMargin;
    const float hi = std::max({a.at[axis], b.at[axis], c.at[axis]}) + kMargin;
    const float from = std::ceil(lo - 0.5f), to = std::floor(hi - 0.5f);
    if (to < from) return false;
    if (to - from > 1.0f) return true;  // more than two centres across: surely worth drawing
    first[axis] = static_cast<int>(from);
    last[axis] = static_cast<int>(to);
  }
  // A clockwise (front) triangle with at most two by two centres in its box: drawn only if one
  // of them lies inside each edge, give or take what moving the corners by the margin can
  // change (the margin times the edge's length and twice the centre's way from its start,
  // lengths taken as their x and y summed). Too thin to tell its turn: left to GL.
  if (area2 > -2.0f * kMargin * around) return true;
  const gl::ScreenCorner* corner[3] = {&a, &b, &c};
  for (int y = first[1]; y <= last[1]; ++y)
    for (int x = first[0]; x <= last[0]; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      bool inside = true;
      for (int k = 0; k < 3 && inside; ++k) {
        const glm::vec2 from = corner[k]->at, edge = corner[(k + 1) % 3]->at - from, to = p - from;
        // Clockwise: inside lies where the cross product is negative.
        inside = edge.x * to.y - edge.y * to.x <=
                 kMargin * (std::fabs(edge.x) + std::fabs(edge.y) + 2.0f * (std::fabs(to.x) + std::fabs(to.y)));
      }
      if (inside) return true;
    }
  return false;
}

}  // namespace

gl::PixelBox gl::pixelBoxOf(const glm::vec3& lo, const glm::vec3& hi, const glm::mat4& model, const ViewPixels& view) {
  constexpr float kAll = 1e30f;
  const glm::mat4 toClip = view.viewProj * model;
  gl::PixelBox box{kAll, kAll, -kAll, -kAll};
  for (int k = 0; k < 8; ++k) {
    const glm::vec4 clip = toClip * glm::vec4(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z, 1.0f);
    if (!(clip.w > 1e-6f)) return gl::PixelBox{-kAll, -kAll, kAll, kAll};
    const float x = view.x + (clip.x / clip.w + 1.0f) * 0.5f * view.w, y = view.y + (clip.y / clip.w + 1.0f) * 0.5f * view.h;
    if (!(std::isfinite(x) && std::isfinite(y))) return gl::PixelBox{-kAll, -kAll, kAll, kAll};
    box.x0 = std::min(box.x0, x);
    box.y0 = std::min(box.y0, y);
    box.x1 = std::max(box.x1, x);
    box.y1 = std::max(box.y1, y);
  }
  box.x0 -= 1.0f;
  box.y0 -= 1.0f;
  box.x1 += 1.0f;
  box.y1 += 1.0f;
  return box;
}

gl::ScreenCorner gl::screenCorner(const glm::vec4& clip, const ViewPixels& view) { return placeCorner(clip, view); }

bool gl::cornersMayShow(const ScreenCorner& a, const ScreenCorner& b, const ScreenCorner& c) { return mayShow(a, b, c); }

bool gl::triangleMayShow(const glm::vec4 (&clip)[3], const ViewPixels& view) {
  return cornersMayShow(screenCorner(clip[0], view), screenCorner(clip[1], view), screenCorner(clip[2], view));
}

void GlRenderer::Impl::mergeFacetedCopy(const gl::GpuMesh& form, const gl::Instance& inst, bool lit,
                                        const gl::LightSet& lights, const gl::ViewPixels& view) {
  const std::vector<float>& fv = form.formVertices;
  const std::vector<uint32_t>& fi = form.formIndices;
  const size_t n = fv.size() / 12;
  if (n == 0 || fi.empty()) return;
  constexpr uint32_t kNotPlaced = 0xffffffffu;
  formCorners.resize(n);
  formPlaced.assign(n, kNotPlaced);
  const glm::mat4 toClip = view.viewProj * inst.model;
  for (size_t i = 0; i < n; ++i) {
    // (Field by field: the corner copied whole reads its two flags back from where
    // they were just written, one byte each, and waits for the writes.)
    const gl::ScreenCorner c = placeCorner(toClip * glm::vec4(fv[i * 12], fv[i * 12 + 1], fv[i * 12 + 2], 1.0f), view);
    gl::ScreenCorner& to = formCorners[i];
    to.at = c.at;
    to.outside = c.outside;
    to.nearEye = c.nearEye;
  }
  const glm::mat3 normalMat(inst.normalMat[0], inst.normalMat[1], inst.normalMat[2]);
  const glm::vec3 ambient(gl::kAmbient[0], gl::kAmbient[1], gl::kAmbient[2]);
  std::vector<float>& vs = facetedVertices;
  std::vector<uint32_t>& is = facetedIndices;
  // A corner of the copy in the world (its place), once for all the triangles that meet there.
  auto place = [&](uint32_t v) {
    if (formPlaced[v] == kNotPlaced) {
      formPlaced[v] = static_cast<uint32_t>(vs.size() / 12);
      const float* f = &fv[static_cast<size_t>(v) * 12];
      const glm::vec3 p = glm::vec3(inst.model * glm::vec4(f[0], f[1], f[2], 1.0f));
      const float values[12] = {p.x, p.y, p.z, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
      vs.insert(vs.end(), values, values + 12);
    }
    return formPlaced[v];
  };
  bool added = false;
  for (size_t t = 0; t + 2 < fi.size(); t += 3) {
    const uint32_t a = fi[t], b = fi[t + 1], own = fi[t + 2];
    if (!mayShow(formCorners[a], formCorners[b], formCorners[own])) continue;
    const uint32_t pa = place(a), pb = place(b), po = place(own);
    // The triangle's colour, worked out as the faceted shader works it out, on its own vertex.
    const float* f = &fv[static_cast<size_t>(own) * 12];
    const glm::vec4 base = inst.color * glm::vec4(f[8], f[9], f[10], f[11]);
    glm::vec3 light(1.0f);
    if (lit) {
      const glm::vec3 nn = glm::normalize(normalMat * glm::vec3(f[3], f[4], f[5]));
      light = ambient;
      for (int i = 0; i < lights.dirs; ++i) light += lights.dirColor[i] * std::max(glm::dot(nn, -lights.dirDir[i]), 0.0f);
    }
    const glm::vec3 c = glm::vec3(base) * light + inst.emission;
    float* at = &vs[static_cast<size_t>(po) * 12 + 8];
    at[0] = c.r;
    at[1] = c.g;
    at[2] = c.b;
    at[3] = base.a;
    is.insert(is.end(), {pa, pb, po});
    added = true;
  }
  if (added) ++facetedCopies;
}

}  // namespace engine
