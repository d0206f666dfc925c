// Lone copies of small meshes (the ground's tiles, each with a mesh and a small
// texture of its own) drawn together: their vertices put in the world and
// gathered into one mesh a frame (only the triangles that may show), their
// textures kept in one atlas.
#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/render/gl_internal.hpp"

namespace engine {

namespace {

constexpr int kCellsPerRow = gl::kAtlasSize / gl::kAtlasCell;

glm::ivec2 cellOrigin(int cell) { return {cell % kCellsPerRow * gl::kAtlasCell, cell / kCellsPerRow * gl::kAtlasCell}; }

}  // namespace

bool gl::mergeableTexture(const Texture* t) {
  if (!t || t->width() <= 0 || t->height() <= 0) return true;  // drawn white
  return t->width() <= kAtlasTexture && t->height() <= kAtlasTexture && !t->repeat && !t->pointFilter &&
         t->rgba().size() >= static_cast<size_t>(t->width()) * static_cast<size_t>(t->height()) * 4;
}

int GlRenderer::Impl::atlasCell(const std::shared_ptr<Texture>& t) {
  if (!atlasTexture) {
    glGenTextures(1, &atlasTexture);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Cell 0 is white, for meshes without a texture.
    std::vector<uint8_t> white(static_cast<size_t>(gl::kAtlasSize) * gl::kAtlasSize * 4, 255);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gl::kAtlasSize, gl::kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlasFree.clear();
    for (int c = kCellsPerRow * kCellsPerRow - 1; c >= 1; --c) atlasFree.push_back(c);
  }
  if (!t || t->width() <= 0 || t->height() <= 0) return 0;
  auto& slot = atlasSlots[t.get()];
  if (slot.source.lock() != t) {
    // A new texture (or one at the address of a texture gone): a cell of its own.
    if (slot.cell > 0) atlasFree.push_back(slot.cell);
    slot = gl::AtlasSlot{};
    slot.source = t;
  }
  if (slot.cell < 0) {
    if (atlasFree.empty()) {
      atlasSlots.erase(t.get());
      return -1;
    }
    slot.cell = atlasFree.back();
    atlasFree.pop_back();
  }
  if (slot.version != t->version()) {
    // The texture and a border of its own edge texels around it, so sampling up to
    // its edge reads what clamping to its edge reads.
    const int w = t->width(), h = t->height(), bw = w + 2, bh = h + 2;
    std::vector<uint8_t> px(static_cast<size_t>(bw) * static_cast<size_t>(bh) * 4);
    for (int y = 0; y < bh; ++y)
      for (int x = 0; x < bw; ++x) {
        const int sx = std::clamp(x - 1, 0, w - 1), sy = std::clamp(y - 1, 0, h - 1);
        std::memcpy(&px[static_cast<size_t>(y * bw + x) * 4], &t->rgba()[static_cast<size_t>(sy * w + sx) * 4], 4);
      }
    const glm::ivec2 o = cellOrigin(slot.cell);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, o.x, o.y, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    slot.version = t->version();
    slot.stamp = ++stamps;
    ++stats.textureUploads;
  }
  slot.lastUsed = frame;
  return slot.cell;
}

bool GlRenderer::Impl::mergeCopy(bool lit, const Mesh& m, const gl::Instance& inst, const std::shared_ptr<Texture>& t,
                                 const gl::ViewPixels& view) {
  const size_t n = m.vertices().size();
  if (n == 0 || n > static_cast<size_t>(gl::kMergedVertices) || m.triangles().empty()) return false;
  const bool textured = t && t->width() > 0 && t->height() > 0;
  const bool hasN = m.normals().size() == n, hasUv = m.uv().size() == n, hasC = m.colors().size() == n;
  // Where the copy reads its texture, as its shader would: only inside the texture.
  std::vector<glm::vec2> uv(n, glm::vec2(0.5f));
  if (textured) {
    for (size_t i = 0; i < n; ++i) {
      uv[i] = (hasUv ? m.uv()[i] : glm::vec2(0)) * glm::vec2(inst.texST.x, inst.texST.y) + glm::vec2(inst.texST.z, inst.texST.w);
      if (!(uv[i].x >= 0.0f && uv[i].x <= 1.0f && uv[i].y >= 0.0f && uv[i].y <= 1.0f)) return false;
    }
  }
  const int cell = atlasCell(t);
  if (cell < 0) return false;
  const glm::vec2 origin = glm::vec2(cellOrigin(cell)) + 1.0f;
  const glm::vec2 size = textured ? glm::vec2(t->width(), t->height()) : glm::vec2(1.0f);
  const glm::mat3 normalMat(inst.normalMat[0], inst.normalMat[1], inst.normalMat[2]);

  std::vector<float>& vs = mergedVertices[lit];
  std::vector<uint32_t>& is = mergedIndices[lit];
  // Where each corner lands on the screen, the way the merged draw puts it there (from its place
  // in the world): only the triangles GL may draw a pixel of go in, with the corners they use.
  constexpr uint32_t kNotPlaced = 0xffffffffu;
  formCorners.resize(n);
  formPlaced.assign(n, kNotPlaced);
  std::vector<glm::vec3>& world = mergedPlaces;
  world.resize(n);
  for (size_t i = 0; i < n; ++i) {
    world[i] = glm::vec3(inst.model * glm::vec4(m.vertices()[i], 1.0f));
    formCorners[i] = gl::screenCorner(view.viewProj * glm::vec4(world[i], 1.0f), view);
  }
  auto place = [&](uint32_t i) {
    if (formPlaced[i] == kNotPlaced) {
      formPlaced[i] = static_cast<uint32_t>(vs.size() / 12);
      const glm::vec3& p = world[i];
      const glm::vec3 nn = normalMat * (hasN ? m.normals()[i] : glm::vec3(0, 1, 0));
      const glm::vec2 a = (origin + uv[i] * size) / static_cast<float>(gl::kAtlasSize);
      const glm::vec4 c = inst.color * (hasC ? m.colors()[i] : glm::vec4(1));
      vs.insert(vs.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, a.x, a.y, c.r, c.g, c.b, c.a});
    }
    return formPlaced[i];
  };
  const std::vector<uint32_t>& tris = m.triangles();
  for (size_t k = 0; k + 2 < tris.size(); k += 3) {
    const uint32_t a = tris[k], b = tris[k + 1], c = tris[k + 2];
    if (a >= n || b >= n || c >= n) continue;  // (a mesh whose vertices were cut after its triangles)
    if (!gl::cornersMayShow(formCorners[a], formCorners[b], formCorners[c])) continue;
    const uint32_t pa = place(a), pb = place(b), pc = place(c);
    is.insert(is.end(), {pa, pb, pc});
  }
  ++mergedCopies[lit];
  return true;
}

gl::GpuMesh* GlRenderer::Impl::uploadMerged(bool lit) {
  return uploadGathered(mergedMeshes[lit], mergedVertices[lit], mergedIndices[lit]);
}

gl::GpuMesh* GlRenderer::Impl::uploadGathered(gl::GpuMesh& g, std::vector<float>& vs, std::vector<uint32_t>& is) {
  if (is.empty()) {
    vs.clear();
    return nullptr;
  }
  if (!g.vao) {
    gl::newMeshArrays(g);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    gl::meshVertexLayout();
    glBindVertexArray(0);
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vs.size() * sizeof(float)), vs.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(is.size() * sizeof(uint32_t)), is.data(), GL_STREAM_DRAW);
  glBindVertexArray(0);
  g.indexCount = static_cast<GLsizei>(is.size());
  vs.clear();
  is.clear();
  return &g;
}

void GlRenderer::Impl::collectAtlas() {
  // The cells let go are handed out again lowest first, whatever order the slots
  // are kept in (the order of their textures' addresses, which differs from run
  // to run): a texture then lands in the same cell in every run, and samples the
  // same to the last bit.
  const size_t kept = atlasFree.size();
  for (auto it = atlasSlots.begin(); it != atlasSlots.end();) {
    if (it->second.source.expired() || frame - it->second.lastUsed > 600) {
      if (it->second.cell > 0) atlasFree.push_back(it->second.cell);
      it = atlasSlots.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(atlasFree.begin() + static_cast<std::ptrdiff_t>(kept), atlasFree.end(), std::greater<>());
}

}  // namespace engine
