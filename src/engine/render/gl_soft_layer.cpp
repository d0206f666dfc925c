// The soft clouds' reduced layer: big soft particles (the nebulas behind the title
// and the map) are drawn at a quarter of the view's width and height and the layer
// is added to the view over the tiles where they show, sampled smoothly. A soft blob hundreds of
// pixels across looks the same, and fills a sixteenth of the pixels.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/render/gl_internal.hpp"
#include "engine/render/particles.hpp"

namespace engine {

bool GlRenderer::Impl::softLayerTarget(int w, int h) {
  if (softBroken) return false;
  if (softFbos[0] && softWidth == w && softHeight == h) return true;
  if (!softFbos[0]) {
    glGenFramebuffers(2, softFbos);
    glGenTextures(2, softTextures);
  }
  bool complete = true;
  for (int i = 0; i < 2; ++i) {
    glBindTexture(GL_TEXTURE_2D, softTextures[i]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, softFbos[i]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, softTextures[i], 0);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Made again: neither holds clouds now.
  softLast = -1;
  softMadeFor[0].clear();
  softMadeFor[1].clear();
  if (!complete) {
    logError("soft cloud layer: no offscreen target here; clouds are drawn at full size");
    glDeleteFramebuffers(2, softFbos);
    glDeleteTextures(2, softTextures);
    softFbos[0] = softFbos[1] = softTextures[0] = softTextures[1] = 0;
    softBroken = true;
    return false;
  }
  softWidth = w;
  softHeight = h;
  return true;
}

namespace {

// The part of a soft dot (as a share of its radius) that can change a pixel: past it,
// what the dot adds is under a quarter of a colour level. `peak` is what its centre
// adds, in levels; the dot's alpha is (1 - r)^1.5, plus a margin for the texture's texels.
float softDotReach(float peak) {
  if (peak <= 0.25f) return 0.0f;
  return std::min(1.0f, 1.0f - std::pow(0.25f / peak, 2.0f / 3.0f) + 0.05f);
}

}  // namespace

bool GlRenderer::Impl::drawSoftLayer(const std::vector<const ParticleSystem*>& clouds, const glm::mat4& viewProj,
                                     float pixelsPerUnit, const glm::vec3& camPos, const glm::vec3& camFwd,
                                     const glm::vec3& camRight, const glm::vec3& camUp, bool orthographic, int w, int h,
                                     const glm::vec4* cleared, const std::function<void(bool)>& clearView) {
  const int lw = (w + gl::kSoftLayerScale - 1) / gl::kSoftLayerScale;
  const int lh = (h + gl::kSoftLayerScale - 1) / gl::kSoftLayerScale;
  if (w <= 0 || h <= 0) return false;
  // The layer is added only over the tiles of the view where some cloud shows (the reach
  // of each dot, widened by the layer's smoothing). It pays when the clouds at full size
  // would fill more than twice those tiles' pixels; else they are drawn as they are.
  constexpr int kTile = 64;
  const int tw = (w + kTile - 1) / kTile, th = (h + kTile - 1) / kTile;
  std::vector<char> tiles(static_cast<size_t>(tw * th), 0);
  float fullSize = 0;  // pixels the clouds cover at full size
  for (const ParticleSystem* ps : clouds) {
    const Material& mat = ps->drawMaterial();
    for (const auto& p : ps->particles()) {
      const glm::vec4 colour = p.color * mat.color;
      const float peak = 255.0f * std::max({colour.r, colour.g, colour.b, 0.0f}) * std::max(colour.a, 0.0f);
      const float reach = softDotReach(peak);
      if (reach <= 0.0f) continue;
      const float depth = orthographic ? 1.0f : glm::dot(p.position - camPos, camFwd);
      const glm::vec4 clip = viewProj * glm::vec4(p.position, 1.0f);
      const float cx = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(w);
      const float cy = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(h);
      const float half = p.size * 0.5f * pixelsPerUnit / depth;
      const float sx = std::min(cx + half, static_cast<float>(w)) - std::max(cx - half, 0.0f);
      const float sy = std::min(cy + half, static_cast<float>(h)) - std::max(cy - half, 0.0f);
      if (sx > 0 && sy > 0) fullSize += sx * sy;
      const float r = reach * half + 2.0f * gl::kSoftLayerScale;
      const int x0 = std::max(0, static_cast<int>(std::floor((cx - r) / kTile)));
      const int x1 = std::min(tw - 1, static_cast<int>(std::floor((cx + r) / kTile)));
      const int y0 = std::max(0, static_cast<int>(std::floor((cy - r) / kTile)));
      const int y1 = std::min(th - 1, static_cast<int>(std::floor((cy + r) / kTile)));
      for (int ty = y0; ty <= y1; ++ty)
        for (int tx = x0; tx <= x1; ++tx) tiles[static_cast<size_t>(ty * tw + tx)] = 1;
    }
  }
  const auto marked = std::count(tiles.begin(), tiles.end(), 1);
  if (marked == 0 || fullSize < 2.0f * static_cast<float>(marked) * kTile * kTile || !softLayerTarget(lw, lh)) return false;

  // What the layer is drawn for: the view and which clouds are in it (not where their dots
  // are, nor their colours: those move and fade slowly), and which objects there are (a
  // cloud made in a new scene may stand where an old one was in memory).
  auto put = [&](const void* p, size_t bytes) {
    const size_t at = softInputs.size();
    softInputs.resize(at + bytes / sizeof(uint32_t));
    std::memcpy(&softInputs[at], p, bytes);
  };
  softInputs.clear();
  const float viewSize[2] = {static_cast<float>(w), static_cast<float>(h)};
  put(&viewProj, sizeof viewProj);
  put(viewSize, sizeof viewSize);
  put(&changes::hierarchy, sizeof changes::hierarchy);
  for (const ParticleSystem* ps : clouds) put(&ps, sizeof ps);
  // Software GL finishes all the work it holds before a draw samples a texture that work
  // still draws: waiting for a layer drawn in this frame stands the frame still while the
  // drawing threads wake, draw it and report. So a layer drawn in the last frame for this
  // same view and these clouds is added (their dots one step behind: they drift and fade
  // slowly), while this frame's clouds go into the other layer for the next frame, nothing
  // waiting for them. Else this frame's layer is drawn, before the window is cleared, and
  // waited for at once (so the wait is the small layer alone, not the window's clear too).
  const bool keep = softLast >= 0 && softDrawnIn[softLast] + 1 == frame && softMadeFor[softLast] == softInputs;
  const int shown = keep ? softLast : (softLast == 0 ? 1 : 0);
  const int drawn = keep ? 1 - softLast : shown;
  flatFlush();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, softFbos[drawn]);
  glViewport(0, 0, lw, lh);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  for (const ParticleSystem* ps : clouds) drawParticles(*ps, ps->drawMaterial(), viewProj, gl::Blend::Additive, camRight, camUp);
  flatFlush();
  if (!keep) glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  softMadeFor[drawn].swap(softInputs);
  softTiles[drawn].swap(tiles);
  softDrawnIn[drawn] = frame;
  softLast = drawn;
  const std::vector<char>& shownTiles = softTiles[shown];
  ++(keep ? stats.softLayersKept : stats.softLayersFresh);
  // Over a view cleared to a colour, a pass over every tile writes every pixel: the view's
  // colour need not be cleared first.
  clearView(cleared && std::all_of(shownTiles.begin(), shownTiles.end(), [](char t) { return t != 0; }));

  // One quad for each run of tiles along a row; the layer spans the view (0..1 across).
  std::vector<gl::Vertex> quads;
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  for (int ty = 0; ty < th; ++ty)
    for (int tx = 0; tx < tw;) {
      if (!shownTiles[static_cast<size_t>(ty * tw + tx)]) {
        ++tx;
        continue;
      }
      const int start = tx;
      while (tx < tw && shownTiles[static_cast<size_t>(ty * tw + tx)]) ++tx;
      const float u0 = static_cast<float>(start * kTile) / fw, u1 = std::min(1.0f, static_cast<float>(tx * kTile) / fw);
      const float v0 = static_cast<float>(ty * kTile) / fh, v1 = std::min(1.0f, static_cast<float>((ty + 1) * kTile) / fh);
      const gl::Vertex c[4] = {{{u0 * 2 - 1, v0 * 2 - 1, 0}, {u0, v0}, glm::vec4(1.0f)},
                               {{u0 * 2 - 1, v1 * 2 - 1, 0}, {u0, v1}, glm::vec4(1.0f)},
                               {{u1 * 2 - 1, v1 * 2 - 1, 0}, {u1, v1}, glm::vec4(1.0f)},
                               {{u1 * 2 - 1, v0 * 2 - 1, 0}, {u1, v0}, glm::vec4(1.0f)}};
      quads.insert(quads.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
    }
  // A view just cleared holds its clear colour (as the view stores it, in whole levels)
  // under the layer: writing the layer plus that colour gives the sum without reading
  // the view back. Else the layer is added to what the view holds.
  glm::vec4 under(0.0f);
  if (cleared) under = glm::vec4(glm::round(glm::clamp(glm::vec3(*cleared), 0.0f, 1.0f) * 255.0f) / 255.0f, 1.0f);
  gl::Program& p = softCompositeProgram;
  glUseProgram(p.id);
  glUniformMatrix4fv(p.at("uViewProj"), 1, GL_FALSE, glm::value_ptr(glm::mat4(1.0f)));
  glUniform1i(p.at("uTex"), 0);
  glUniform4fv(p.at("uUnder"), 1, glm::value_ptr(under));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, softTextures[shown]);
  if (cleared) glDisable(GL_BLEND);
  else setBlend(gl::Blend::Sum);
  glBindVertexArray(flatVao);
  glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(gl::Vertex)), quads.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.size()));
  glBindVertexArray(0);
  ++stats.drawCalls;
  return true;
}

}  // namespace engine
