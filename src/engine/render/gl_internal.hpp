#pragma once
// Shared state of the GL backend (scene drawing in gl_renderer.cpp, UI in gl_ui.cpp).
#include <epoxy/gl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets.hpp"
#include "engine/render/font.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

class Material;
class ParticleSystem;
class World;

namespace gl {

struct Vertex {
  glm::vec3 pos;
  glm::vec2 uv;
  glm::vec4 color;
  float slot = 0;  // in a shared-texture batch: the texture unit (plus kSharedTextures for the font), or kSharedWhiteSlot
};

// The outline drawn for particles of the soft round dot (corners of its square cut off).
extern const glm::vec2 kSoftDotOutline[8];

// Lights a lit mesh takes: the first directional ones, the nearest point ones.
constexpr int kMaxDirLights = 4;
constexpr int kMaxPointLights = 8;

// The light every lit mesh takes from all around.
constexpr float kAmbient[3] = {0.28f, 0.28f, 0.32f};

// The lights a camera's lit meshes take.
struct LightSet {
  int dirs = 0, points = 0;
  glm::vec3 dirDir[kMaxDirLights], dirColor[kMaxDirLights], pointPos[kMaxPointLights], pointColor[kMaxPointLights];
  float pointRange[kMaxPointLights];
};

// Where a camera draws: its view-projection and its view in window pixels (GL's, y up).
struct ViewPixels {
  glm::mat4 viewProj{1.0f};
  float x = 0, y = 0, w = 1, h = 1;
};

// False only when GL surely draws no pixel of the triangle with these clip-space corners
// (front faces turning clockwise on the screen, back faces culled): it lies wholly past one
// side of the view, turns its back, or its box holds no pixel centre. Kept, with a margin,
// whenever rounding could tell otherwise, and whenever a corner is at or behind the eye.
bool triangleMayShow(const glm::vec4 (&clip)[3], const ViewPixels& view);
// The same in two steps, for corners shared by many triangles: each corner once, then each triangle.
struct ScreenCorner {
  glm::vec2 at{0.0f};     // in window pixels
  uint8_t outside = 0;    // a bit for each side of the view box it lies past
  bool nearEye = false;   // at or behind the eye: not placed
};
ScreenCorner screenCorner(const glm::vec4& clip, const ViewPixels& view);
bool cornersMayShow(const ScreenCorner& a, const ScreenCorner& b, const ScreenCorner& c);

// A box of window pixels (GL's, y up) that holds every pixel a draw may touch.
struct PixelBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  void add(const PixelBox& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
  }
};
// The pixels that what lies within the box from lo to hi may touch in this view, once carried
// by `model` into the world: its corners on the window, a pixel wider on every side; the whole
// window, and more, when a corner is at or behind the eye.
PixelBox pixelBoxOf(const glm::vec3& lo, const glm::vec3& hi, const glm::mat4& model, const ViewPixels& view);

// Textures one UI draw may mix.
constexpr int kSharedTextures = 8;
// The slot of a shared batch's quads of the white texture: none of its textures is sampled.
constexpr int kSharedWhiteSlot = 2 * kSharedTextures;
// A UI draw's shader samples each of its textures at every pixel, so a quad joins a draw
// only while the samples that adds for nothing (its pixels times the draw's other textures,
// plus the draw's pixels when its texture is new to it) are fewer than this (about what a
// new draw costs).
constexpr float kSharedTexturePixels = 131072.0f;

// Sum adds the source as it stands: a layer whose colours were already weighted by their alpha.
enum class Blend { Opaque, Alpha, Additive, Sum };

// Soft clouds: additive particles of the soft dot at least this many pixels across
// are drawn into a layer of a kSoftLayerScale-th of the view's width and height,
// which is then added to the view in one draw (a soft blob loses nothing at that size).
constexpr float kSoftLayerMinPixels = 96.0f;
constexpr int kSoftLayerScale = 4;

struct Program {
  GLuint id = 0;
  std::unordered_map<std::string, GLint> uniforms;
  GLint at(const char* name);
};

struct GpuMesh {
  std::weak_ptr<Mesh> source;
  uint64_t version = 0;
  uint64_t refusedVersion = 0;  // a version not drawn (triangles past the vertices)
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  uint64_t lastUsed = 0;
  // A stamp no other mesh or form had: a new one each time it is sent.
  uint64_t stamp = 0;
  // A faceted form also keeps its vertices (12 floats each) and triangles here, to gather copies.
  std::vector<float> formVertices;
  std::vector<uint32_t> formIndices;
  // The box around the vertices sent (the mesh's own bounds may not have been worked out again).
  glm::vec3 lo{0.0f}, hi{0.0f};
};

struct GpuTexture {
  std::weak_ptr<Texture> source;
  uint64_t version = 0;
  GLuint id = 0;
  uint64_t lastUsed = 0;
};

// One drawn copy of a mesh: its matrices and the material values that differ
// between copies. Copies that share a mesh, a texture and a shader go out in
// one instanced draw.
struct Instance {
  glm::mat4 model;
  glm::vec3 normalMat[3];  // columns of the inverse transpose of the model's 3 x 3 part
  glm::vec4 color;
  glm::vec3 emission;
  glm::vec4 texST;  // texture scale (xy) and offset (zw)
};

// What one instanced draw shares; two copies with equal keys can be drawn together.
struct MeshKey {
  GpuMesh* mesh = nullptr;
  GLuint texture = 0;
  bool lit = false;
  Blend blend = Blend::Opaque;
  bool mirrored = false;  // a negative scale turns the winding around
  bool faceted = false;   // drawn from the mesh's faceted form (see facetMesh)
  bool operator==(const MeshKey&) const = default;
};

// Lone copies of small meshes go out together: their textures share one atlas of
// square cells, each a texture of up to kAtlasTexture texels a side with a border.
constexpr int kAtlasSize = 1024;
constexpr int kAtlasTexture = 32;
constexpr int kAtlasCell = kAtlasTexture + 2;
constexpr int kMergedVertices = 33 * 33;  // the most vertices a merged copy may have
// Whether a copy with this texture may join the merged draw (no texture: yes).
bool mergeableTexture(const Texture* t);
// Makes a mesh's vertex array and buffers, with the per-copy attributes stepping
// once per instance, and leaves the vertex array bound.
void newMeshArrays(GpuMesh& g);
// Deletes a mesh's vertex array and buffers (none made: nothing).
void freeMeshArrays(GpuMesh& g);
// The faceted form of a mesh whose every triangle has one normal and one colour at
// its corners: a vertex a place shared by the triangles that meet there, and each
// triangle's own vertex (its normal and colour) last, where flat outputs read it.
// The corners keep their turn. False, and nothing made, for any other mesh.
bool facetMesh(const Mesh& m, std::vector<float>& vertices, std::vector<uint32_t>& indices);
// Points the bound vertex array at a mesh buffer of 12 floats a vertex: position,
// normal, uv and colour in attributes 0 to 3.
void meshVertexLayout();

struct AtlasSlot {
  std::weak_ptr<Texture> source;
  uint64_t version = 0;
  uint64_t stamp = 0;  // a new one each time the cell takes a texture
  int cell = -1;
  uint64_t lastUsed = 0;
};

// A run of instances in the frame's instance buffer drawn with one call.
struct MeshDraw {
  MeshKey key;
  size_t first = 0;
  GLsizei count = 0;
};

}  // namespace gl

struct GlRenderer::Impl {
  // Lit meshes: one shader for each count of directional and point lights, with a
  // texture and without one (for draws of the white texture).
  gl::Program litPrograms[2][(gl::kMaxDirLights + 1) * (gl::kMaxPointLights + 1)];
  GLuint sceneLitProgram = 0;  // the one this camera's lights pick
  GLuint sceneUntexturedLitProgram = 0;  // and without a texture
  // Faceted meshes: unlit, then lit with 0 to kMaxDirLights directional lights (no point light).
  gl::Program facetedPrograms[gl::kMaxDirLights + 2];
  GLuint sceneFacetedLitProgram = 0;
  gl::Program unlitProgram;
  gl::Program untexturedUnlitProgram;  // unlit draws of the white texture: no sampling
  gl::Program flatProgram;        // sprites, lines, particles: one texture a draw
  gl::Program plainFlatProgram;   // flat draws whose only texture is the white one: no sampling
  gl::Program softCompositeProgram;  // the soft clouds' layer onto the view (plus what lies under it)
  gl::Program sharedFlatPrograms[gl::kSharedTextures];  // UI and text: 1 to kSharedTextures textures a draw
  GLuint flatVao = 0, flatVbo = 0;
  GLuint instanceVbo = 0;
  std::vector<gl::Instance> instances;  // this camera's copies, uploaded once before drawing
  GLuint whiteTexture = 0, softDotTexture = 0, fontTexture = 0;
  Font font;
  std::unordered_map<const Mesh*, gl::GpuMesh> meshes;
  std::unordered_map<const Mesh*, gl::GpuMesh> facetMeshes;  // faceted forms (no vertex array: the mesh has none)
  std::unordered_map<const Texture*, gl::GpuTexture> textures;
  // The merged draws (unlit, lit) of this camera and their texture atlas.
  GLuint atlasTexture = 0;
  std::unordered_map<const Texture*, gl::AtlasSlot> atlasSlots;
  std::vector<int> atlasFree;
  gl::GpuMesh mergedMeshes[2];
  std::vector<float> mergedVertices[2];
  std::vector<uint32_t> mergedIndices[2];
  int mergedCopies[2] = {0, 0};      // copies gathered so far
  int mergedDrawCopies[2] = {0, 0};  // copies in the merged draws of this camera
  // Flat-faced copies gathered into one mesh a camera: the triangles that may show, put
  // in the world and lit here, drawn by the unlit faceted shader.
  gl::GpuMesh facetedMerged;
  std::vector<float> facetedVertices;
  std::vector<uint32_t> facetedIndices;
  int facetedCopies = 0, facetedDrawCopies = 0;
  // What the gathered faceted mesh was made from (the view, the lights, each copy's form,
  // shader and values): made again only when that changes.
  std::vector<uint32_t> facetedMadeFrom, facetedInputs;
  bool facetedMade = false;  // the gathered faceted mesh holds a triangle
  // The same for the merged draws: what each was made from (the view, each candidate copy's
  // mesh, texture cell and values), and which of those copies joined it.
  std::vector<uint32_t> mergedMadeFrom[2], mergedInputs[2];
  std::vector<char> mergedJoined[2];
  bool mergedMade[2] = {false, false};
  uint64_t stamps = 0;  // the last stamp given
  std::vector<gl::ScreenCorner> formCorners;  // a copy's corners on the screen
  std::vector<uint32_t> formPlaced;  // where a copy's corner went in the gathered mesh
  std::vector<glm::vec3> mergedPlaces;  // a merged copy's corners in the world
  // The soft clouds' reduced layer (its size follows the view; broken: it could not be made).
  // Two layers: the one drawn in the last frame is added to this frame's view while the
  // other takes this frame's clouds for the next, when nothing but the clouds changed.
  GLuint softFbos[2] = {0, 0}, softTextures[2] = {0, 0};
  int softWidth = 0, softHeight = 0;
  bool softBroken = false;
  int softLast = -1;                  // the layer drawn last (-1: none)
  uint64_t softDrawnIn[2] = {0, 0};   // the frame each layer was drawn in
  std::vector<uint32_t> softMadeFor[2], softInputs;  // the view and the clouds each was drawn for
  std::vector<char> softTiles[2];     // the tiles each one's clouds show in
  uint64_t frame = 0;
  Stats stats;
  int width = 1, height = 1;

  // Flat batch: triangles with one blend mode and one texture (or, shared, up to
  // kSharedTextures of them, each vertex naming its own).
  std::vector<gl::Vertex> batch;
  GLuint batchTextures[gl::kSharedTextures] = {};
  int batchTextureCount = 0;
  float batchSlot = 0;
  bool batchShared = false;
  bool batchAlphaOnly = false;
  float batchPixels = 0;  // pixels the shared batch's triangles cover (the UI draws in pixels)
  gl::Blend batchBlend = gl::Blend::Alpha;
  glm::mat4 batchViewProj{1.0f};

  bool init(std::string& error);
  // The lit shader for these light counts, built when first asked for (null when it
  // does not build; the fault goes to `error` or the log).
  gl::Program* litProgram(int dirs, int points, std::string* error = nullptr, bool untextured = false);
  // The shader for faceted meshes, unlit or lit by this many directional lights.
  gl::Program* facetedProgram(bool lit, int dirs);
  GLuint texture(const std::shared_ptr<Texture>& t);
  gl::GpuMesh* mesh(const std::shared_ptr<Mesh>& m);
  // The mesh's faceted form, made when the mesh changes (null when it has none).
  gl::GpuMesh* facetedMesh(const std::shared_ptr<Mesh>& m);
  void collectGarbage();
  // The texture's atlas cell (0, white, without one; -1 when the atlas is full).
  int atlasCell(const std::shared_ptr<Texture>& t);
  // Adds a lone copy to its shader's merged mesh with only the triangles that may show in
  // the view (true: it joined, even with none left; false, and nothing added: it cannot join
  // and goes out alone).
  bool mergeCopy(bool lit, const Mesh& m, const gl::Instance& inst, const std::shared_ptr<Texture>& t,
                 const gl::ViewPixels& view);
  // Sends the merged mesh gathered so far (null when empty) and starts the next.
  gl::GpuMesh* uploadMerged(bool lit);
  // Sends gathered vertices and triangles as g (null when there are none) and empties them.
  gl::GpuMesh* uploadGathered(gl::GpuMesh& g, std::vector<float>& vs, std::vector<uint32_t>& is);
  // Adds the triangles of a copy of a faceted form that may show in this view to the
  // gathered faceted mesh, each coloured as the faceted shader (lit by the directional
  // lights, or unlit) would colour it.
  void mergeFacetedCopy(const gl::GpuMesh& form, const gl::Instance& inst, bool lit, const gl::LightSet& lights,
                        const gl::ViewPixels& view);
  void collectAtlas();
  void setBlend(gl::Blend b);

  // Flat drawing: starts a batch (flushing the old one when its state differs).
  // Shared batches (the UI) mix textures: they flush on a blend, a projection, a texture
  // past kSharedTextures, or samples wasted past kSharedTexturePixels (`pixels`: what the
  // coming quads cover).
  void flatBegin(const glm::mat4& viewProj, GLuint tex, gl::Blend blend, bool alphaOnly = false, bool shared = false,
                 float pixels = 0.0f);
  void flatQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uv)[4], const glm::vec4& color);
  void flatQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uv)[4], const glm::vec4 (&colors)[4]);
  void flatTriangle(const gl::Vertex& a, const gl::Vertex& b, const gl::Vertex& c);
  void flatFlush();

  // A particle system's particles as camera-facing quads (octagons for the soft dot).
  void drawParticles(const ParticleSystem& ps, const Material& mat, const glm::mat4& viewProj, gl::Blend blend,
                     const glm::vec3& camRight, const glm::vec3& camUp);
  // Makes (or resizes) the soft clouds' layer for a view of w x h pixels; false when it cannot be had.
  bool softLayerTarget(int w, int h);
  // Draws the soft clouds into their layer and adds it to the view (w x h pixels) where they
  // show; false, and nothing drawn, when the layer cannot be had. The camera values place
  // the clouds on the view. `clearView` clears the view and sets its viewport and scissor:
  // called, when the layer is drawn, between the layer and its pass over the view, and
  // only then, with true when that pass writes every pixel of the view. `cleared`: the colour
  // the whole view then holds, which the layer replaces with itself plus that colour (no
  // blending); null: the layer is blended onto the view.
  bool drawSoftLayer(const std::vector<const ParticleSystem*>& clouds, const glm::mat4& viewProj, float pixelsPerUnit,
                     const glm::vec3& camPos, const glm::vec3& camFwd, const glm::vec3& camRight, const glm::vec3& camUp,
                     bool orthographic, int w, int h, const glm::vec4* cleared,
                     const std::function<void(bool)>& clearView);
  // Clears the whole window (black, depth far); done before the frame's first draw into it.
  void clearWindow();
  bool windowCleared = false;
  // Points the instance attributes of the bound mesh at the run and draws it.
  void drawMeshes(const gl::MeshDraw& d);
  void drawScene(World& world);
  void drawUi(World& world);
};

}  // namespace engine
