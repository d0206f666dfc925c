#pragma once
// The OpenGL 3.3 core backend: draws the render components of the world seen
// by every camera (by depth, with culling masks), then the UI canvases and
// the immediate-mode labels. Needs a current GL context; game code never
// includes this.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders and bakes the UI font; false with a message when
  // something is missing (the font file, a GL feature).
  bool init(std::string& error);
  // One frame into the current framebuffer of the given pixel size.
  void render(World& world, int width, int height);
  // The framebuffer as RGBA bytes, top row first.
  std::vector<uint8_t> readPixels(int width, int height) const;

  struct Stats {
    int drawCalls = 0;
    int meshes = 0;
    int particles = 0;
    int uiItems = 0;
    long long triangles = 0;  // mesh triangles drawn
    int meshUploads = 0;     // meshes sent to the GPU this frame (new or changed)
    int textureUploads = 0;  // textures sent to the GPU this frame (new or changed)
    // The soft clouds' layers added to a view this frame: drawn in the last frame (the
    // clouds one step behind, nothing else changed), or drawn and waited for in this one.
    int softLayersKept = 0, softLayersFresh = 0;
  };
  const Stats& lastFrameStats() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Writes RGBA bytes (top row first) as a PNG; false with a log line on failure.
bool writePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace engine
