#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stb_image_write.h>

#include "engine/log.hpp"
#include "engine/render.hpp"
#include "engine/render/gl_internal.hpp"
#include "engine/world.hpp"

namespace engine {

namespace gl {

GLint Program::at(const char* name) {
  auto it = uniforms.find(name);
  if (it != uniforms.end()) return it->second;
  GLint loc = glGetUniformLocation(id, name);
  uniforms.emplace(name, loc);
  return loc;
}

namespace {

// Lighting is worked out per vertex (the game's shapes are low-poly), which
// keeps software GL fast at full-screen sizes.
// Built with LIT defined for the lit shaders, without it for the others, which
// then fetch no normals and run no light loop; with FACETED for faceted meshes
// without a texture, whose triangles each take their whole colour from their own
// vertex: one flat output, worked out there; and with UNTEXTURED for the draws whose
// texture is the white one, which software GL would sample at every pixel for a
// colour times one.
const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// One instance of the mesh: where it stands and what its material says.
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormalMat;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec3 iEmission;
layout(location = 13) in vec4 iTexST;
uniform mat4 uViewProj;
uniform vec3 uAmbient;
#ifdef LIT
// The light counts are built into each lit shader (DIR_COUNT, POINT_COUNT), so
// the loops unroll and read their lights at fixed places.
uniform vec3 uDirDir[4];
uniform vec3 uDirColor[4];
uniform vec3 uPointPos[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
#endif
#ifdef FACETED
flat out vec4 vFace;
#else
#ifndef UNTEXTURED
out vec2 vUv;
#endif
out vec4 vColor;
out vec3 vLight;
flat out vec4 vTint;
flat out vec3 vEmission;
#endif
void main() {
  vec4 w = iModel * vec4(aPos, 1.0);
  vec3 light = vec3(1.0);
#ifdef LIT
  vec3 n = normalize(iNormalMat * aNormal);
  light = uAmbient;
  for (int i = 0; i < DIR_COUNT; ++i) light += uDirColor[i] * max(dot(n, -uDirDir[i]), 0.0);
  for (int i = 0; i < POINT_COUNT; ++i) {
    vec3 L = uPointPos[i] - w.xyz;
    float d = length(L);
    float r = max(uPointRange[i], 0.001);
    float att = clamp(1.0 - (d * d) / (r * r), 0.0, 1.0);
    light += uPointColor[i] * max(dot(n, L / max(d, 0.0001)), 0.0) * att * att;
  }
#endif
#ifdef FACETED
  vec4 base = iColor * aColor;
  vFace = vec4(base.rgb * light + iEmission, base.a);
#else
#ifndef UNTEXTURED
  vUv = aUv * iTexST.xy + iTexST.zw;
#endif
  vColor = aColor;
  vTint = iColor;
  vEmission = iEmission;
  vLight = light;
#endif
  gl_Position = uViewProj * w;
}
)";

const char* kMeshFs = R"(
out vec4 fragColor;
#ifdef FACETED
flat in vec4 vFace;
void main() { fragColor = vFace; }
#else
in vec4 vColor;
in vec3 vLight;
flat in vec4 vTint;
flat in vec3 vEmission;
#ifdef UNTEXTURED
void main() {
  vec4 base = vTint * vColor;
  fragColor = vec4(base.rgb * vLight + vEmission, base.a);
}
#else
in vec2 vUv;
uniform sampler2D uTex;
void main() {
  vec4 base = vTint * vColor * texture(uTex, vUv);
  fragColor = vec4(base.rgb * vLight + vEmission, base.a);
}
#endif
#endif
)";

// Built as it stands (one texture a draw: sprites, lines, particles) and with
// SHARED defined for the UI, whose quads and glyphs of up to kSharedTextures
// textures go out in one draw, each vertex naming its texture unit (plus
// kSharedTextures for the font's one-channel atlas). Software GL samples every
// texture a shader names at every pixel, so a UI shader is built for each count
// of textures and names only those (SHARED_PICK).
const char* kFlatVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
flat out int vSlot;
void main() {
  vUv = aUv;
  vColor = aColor;
  vSlot = int(aSlot + 0.5);
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kFlatFs = R"(
in vec2 vUv;
in vec4 vColor;
flat in int vSlot;
out vec4 fragColor;
#ifdef SHARED
uniform sampler2D uTexs[8];
void main() {
  // Sampled at the top level: the textures have no smaller levels, so this is
  // the picture texture() gives. Slot 16 is the white texture, which is not sampled.
  vec4 t = vec4(1.0);
  if (vSlot < 16) {
    int unit = vSlot & 7;
    SHARED_PICK
    if (vSlot >= 8) t = vec4(1.0, 1.0, 1.0, t.r);
  }
  fragColor = vColor * t;
}
#else
uniform sampler2D uTex;
uniform int uAlphaOnly;
void main() {
  vec4 t = texture(uTex, vUv);
  if (uAlphaOnly == 1) t = vec4(1.0, 1.0, 1.0, t.r);
  fragColor = vColor * t;
}
#endif
)";

// Flat draws whose only texture is the white one: their colour as it stands.
const char* kPlainFlatFs = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The soft clouds' layer sampled onto the view, plus the colour under it (zero when
// blended onto the view, the clear colour when it replaces a view just cleared).
const char* kSoftCompositeFs = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec4 uUnder;
void main() { fragColor = texture(uTex, vUv) + uUnder; }
)";

GLuint compile(GLenum kind, const char* src, std::string& error, const char* defines = "") {
  GLuint s = glCreateShader(kind);
  const char* parts[] = {std::strncmp(src, "#version", 8) == 0 ? "" : "#version 330 core\n", defines, src};
  glShaderSource(s, 3, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

bool link(Program& p, const char* vs, const char* fs, std::string& error, const char* defines = "") {
  GLuint v = compile(GL_VERTEX_SHADER, vs, error, defines);
  if (!v) return false;
  GLuint f = compile(GL_FRAGMENT_SHADER, fs, error, defines);
  if (!f) return false;
  p.id = glCreateProgram();
  glAttachShader(p.id, v);
  glAttachShader(p.id, f);
  glLinkProgram(p.id);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
    error = std::string("shader program: ") + log;
    return false;
  }
  return true;
}

}  // namespace

// The soft dot's octagon on its square (-1..1 across): the corners are cut where
// |u| + |v| = 1.48, a texel and a half past the circle where the dot's alpha ends,
// so bilinear sampling finds nothing but clear texels beyond the cut.
const glm::vec2 kSoftDotOutline[8] = {{1.0f, 0.48f},  {0.48f, 1.0f},  {-0.48f, 1.0f},  {-1.0f, 0.48f},
                                      {-1.0f, -0.48f}, {-0.48f, -1.0f}, {0.48f, -1.0f}, {1.0f, -0.48f}};

namespace {

GLuint makeTexture(int w, int h, const uint8_t* rgba, bool repeat, bool point, GLenum format = GL_RGBA) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLint internal = format == GL_RED ? GL_R8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

void newMeshArrays(GpuMesh& g) {
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  // The per-copy attributes (4 to 13) step once per instance; drawMeshes points them.
  glBindVertexArray(g.vao);
  for (GLuint loc = 4; loc <= 13; ++loc) {
    glEnableVertexAttribArray(loc);
    glVertexAttribDivisor(loc, 1);
  }
}

void freeMeshArrays(GpuMesh& g) {
  if (!g.vao) return;
  glDeleteVertexArrays(1, &g.vao);
  glDeleteBuffers(1, &g.vbo);
  glDeleteBuffers(1, &g.ibo);
  g.vao = g.vbo = g.ibo = 0;
}

void meshVertexLayout() {
  const GLsizei stride = 12 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
}

}  // namespace gl

using gl::Blend;
using gl::Vertex;

bool GlRenderer::Impl::init(std::string& error) {
  // The lit shader without lights checks that lit shaders build here; the others are built when first needed.
  if (!litProgram(0, 0, &error)) return false;
  if (!gl::link(unlitProgram, gl::kMeshVs, gl::kMeshFs, error)) return false;
  if (!gl::link(untexturedUnlitProgram, gl::kMeshVs, gl::kMeshFs, error, "#define UNTEXTURED 1\n")) return false;
  if (!gl::link(flatProgram, gl::kFlatVs, gl::kFlatFs, error)) return false;
  if (!gl::link(plainFlatProgram, gl::kFlatVs, gl::kPlainFlatFs, error)) return false;
  if (!gl::link(softCompositeProgram, gl::kFlatVs, gl::kSoftCompositeFs, error)) return false;
  for (int count = 1; count <= gl::kSharedTextures; ++count) {
    // "if (unit == 0) t = ...[0]; else if (unit == 1) ...; else t = ...[count - 1];"
    std::string pick = "#define SHARED 1\n#define SHARED_PICK";
    for (int u = 0; u + 1 < count; ++u)
      pick += " if (unit == " + std::to_string(u) + ") t = textureLod(uTexs[" + std::to_string(u) + "], vUv, 0.0); else";
    pick += " t = textureLod(uTexs[" + std::to_string(count - 1) + "], vUv, 0.0);\n";
    gl::Program& p = sharedFlatPrograms[count - 1];
    if (!gl::link(p, gl::kFlatVs, gl::kFlatFs, error, pick.c_str())) return false;
    glUseProgram(p.id);
    const GLint units[gl::kSharedTextures] = {0, 1, 2, 3, 4, 5, 6, 7};
    glUniform1iv(p.at("uTexs"), gl::kSharedTextures, units);
  }
  glUseProgram(0);
  glGenVertexArrays(1, &flatVao);
  glGenBuffers(1, &flatVbo);
  glBindVertexArray(flatVao);
  glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, slot)));
  glBindVertexArray(0);
  glGenBuffers(1, &instanceVbo);
  glUseProgram(unlitProgram.id);
  glUniform1i(unlitProgram.at("uTex"), 0);
  glUseProgram(0);

  const uint8_t white[4] = {255, 255, 255, 255};
  whiteTexture = gl::makeTexture(1, 1, white, true, true);
  // A soft round dot for particles without a texture of their own.
  const int n = 64;
  std::vector<uint8_t> dot(static_cast<size_t>(n * n * 4));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      size_t i = static_cast<size_t>((y * n + x) * 4);
      dot[i] = dot[i + 1] = dot[i + 2] = 255;
      dot[i + 3] = static_cast<uint8_t>(std::lround(std::pow(a, 1.5f) * 255));
    }
  softDotTexture = gl::makeTexture(n, n, dot.data(), false, false);

  if (!font.load(Font::kDefaultPath, error)) return false;
  fontTexture = gl::makeTexture(font.atlasSize(), font.atlasSize(), font.atlas().data(), false, false, GL_RED);
  return true;
}

gl::Program* GlRenderer::Impl::litProgram(int dirs, int points, std::string* error, bool untextured) {
  dirs = std::clamp(dirs, 0, gl::kMaxDirLights);
  points = std::clamp(points, 0, gl::kMaxPointLights);
  gl::Program& p = litPrograms[untextured][static_cast<size_t>(dirs * (gl::kMaxPointLights + 1) + points)];
  if (p.id) return &p;
  const std::string defines = std::string(untextured ? "#define UNTEXTURED 1\n" : "") + "#define LIT 1\n#define DIR_COUNT " +
                              std::to_string(dirs) + "\n#define POINT_COUNT " + std::to_string(points) + "\n";
  std::string failure;
  if (!gl::link(p, gl::kMeshVs, gl::kMeshFs, failure, defines.c_str())) {
    if (error) *error = failure;
    else logError("lit shader for ", dirs, " and ", points, " lights: ", failure);
    if (p.id) glDeleteProgram(p.id);
    p = gl::Program{};
    return nullptr;
  }
  glUseProgram(p.id);
  glUniform3fv(p.at("uAmbient"), 1, gl::kAmbient);
  glUniform1i(p.at("uTex"), 0);
  return &p;
}

gl::Program* GlRenderer::Impl::facetedProgram(bool lit, int dirs) {
  dirs = std::clamp(dirs, 0, gl::kMaxDirLights);
  gl::Program& p = facetedPrograms[lit ? 1 + dirs : 0];
  if (p.id) return &p;
  const std::string defines = lit ? "#define FACETED 1\n#define LIT 1\n#define DIR_COUNT " + std::to_string(dirs) +
                                        "\n#define POINT_COUNT 0\n"
                                  : std::string("#define FACETED 1\n");
  std::string failure;
  if (!gl::link(p, gl::kMeshVs, gl::kMeshFs, failure, defines.c_str())) {
    logError("faceted shader for ", dirs, " lights: ", failure);
    if (p.id) glDeleteProgram(p.id);
    p = gl::Program{};
    return nullptr;
  }
  glUseProgram(p.id);
  glUniform3fv(p.at("uAmbient"), 1, gl::kAmbient);
  return &p;
}

GLuint GlRenderer::Impl::texture(const std::shared_ptr<Texture>& t) {
  if (!t || t->width() <= 0 || t->height() <= 0) return whiteTexture;
  auto& e = textures[t.get()];
  if (e.source.lock() != t) {
    if (e.id) glDeleteTextures(1, &e.id);
    e = gl::GpuTexture{};
    e.source = t;
  }
  if (!e.id || e.version != t->version()) {
    if (e.id) glDeleteTextures(1, &e.id);
    e.id = gl::makeTexture(t->width(), t->height(), t->rgba().data(), t->repeat, t->pointFilter);
    e.version = t->version();
    ++stats.textureUploads;
  }
  e.lastUsed = frame;
  return e.id;
}

gl::GpuMesh* GlRenderer::Impl::mesh(const std::shared_ptr<Mesh>& m) {
  if (!m || m->triangles().empty()) return nullptr;
  auto& e = meshes[m.get()];
  if (e.version != m->version()) {
    // Vertices may have been cut after the triangles were set: never draw past them.
    uint32_t top = *std::max_element(m->triangles().begin(), m->triangles().end());
    if (top >= m->vertices().size()) {
      if (e.refusedVersion != m->version()) logError("mesh \"", m->name, "\": triangles point past its vertices; not drawn");
      e.refusedVersion = m->version();
      return nullptr;
    }
  }
  if (e.source.lock() != m) {
    gl::freeMeshArrays(e);
    e = gl::GpuMesh{};
    e.source = m;
  }
  if (!e.vao) {
    gl::newMeshArrays(e);
    glBindVertexArray(0);
  }
  if (e.version != m->version()) {
    // Interleaved: position, normal, uv, colour.
    size_t n = m->vertices().size();
    std::vector<float> data;
    data.reserve(n * 12);
    bool hasN = m->normals().size() == n, hasUv = m->uv().size() == n, hasC = m->colors().size() == n;
    e.lo = e.hi = m->vertices().front();
    for (size_t i = 0; i < n; ++i) {
      const glm::vec3& p = m->vertices()[i];
      e.lo = glm::min(e.lo, p);
      e.hi = glm::max(e.hi, p);
      glm::vec3 nn = hasN ? m->normals()[i] : glm::vec3(0, 1, 0);
      glm::vec2 uv = hasUv ? m->uv()[i] : glm::vec2(0);
      glm::vec4 c = hasC ? m->colors()[i] : glm::vec4(1);
      data.insert(data.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m->triangles().size() * sizeof(uint32_t)),
                 m->triangles().data(), GL_DYNAMIC_DRAW);
    gl::meshVertexLayout();
    glBindVertexArray(0);
    e.indexCount = static_cast<GLsizei>(m->triangles().size());
    e.version = m->version();
    e.stamp = ++stamps;
    ++stats.meshUploads;
  }
  e.lastUsed = frame;
  return &e;
}

void GlRenderer::Impl::collectGarbage() {
  if (frame % 120 != 0) return;
  collectAtlas();
  for (auto* kept : {&meshes, &facetMeshes})
    for (auto it = kept->begin(); it != kept->end();) {
      if (it->second.source.expired() || frame - it->second.lastUsed > 600) {
        gl::freeMeshArrays(it->second);
        it = kept->erase(it);
      } else {
        ++it;
      }
    }
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->second.source.expired() || frame - it->second.lastUsed > 600) {
      glDeleteTextures(1, &it->second.id);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

void GlRenderer::Impl::setBlend(Blend b) {
  if (b == Blend::Opaque) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  } else {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    if (b == Blend::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else if (b == Blend::Sum) glBlendFunc(GL_ONE, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// ---- Flat batches ------------------------------------------------------------------

void GlRenderer::Impl::flatBegin(const glm::mat4& viewProj, GLuint tex, Blend blend, bool alphaOnly, bool shared,
                                 float pixels) {
  if (!tex) tex = whiteTexture;
  // In a shared batch the white texture takes no unit: its quads take their colour as it
  // stands (white times a colour is that colour), and the draw samples one texture fewer.
  const bool white = shared && tex == whiteTexture && !alphaOnly;
  if (!batch.empty()) {
    bool same = blend == batchBlend && viewProj == batchViewProj && shared == batchShared;
    if (same && !shared) same = tex == batchTextures[0] && alphaOnly == batchAlphaOnly;
    if (same && shared) {
      const bool known =
          white || std::find(batchTextures, batchTextures + batchTextureCount, tex) != batchTextures + batchTextureCount;
      // Every pixel of the draw samples all its textures: what comes joins while the
      // samples it adds for nothing (its pixels, and a new texture's over the draw) stay few.
      const int count = batchTextureCount + (known ? 0 : 1);
      const float wasted = (known ? 0.0f : batchPixels) + pixels * static_cast<float>(white ? count : count - 1);
      same = count <= gl::kSharedTextures && wasted < gl::kSharedTexturePixels;
    }
    if (!same) flatFlush();
  }
  if (batch.empty()) batchTextureCount = 0;
  batchBlend = blend;
  batchAlphaOnly = alphaOnly;
  batchShared = shared;
  batchViewProj = viewProj;
  if (white) {
    batchSlot = static_cast<float>(gl::kSharedWhiteSlot);
    return;
  }
  int unit = static_cast<int>(std::find(batchTextures, batchTextures + batchTextureCount, tex) - batchTextures);
  if (unit == batchTextureCount) batchTextures[batchTextureCount++] = tex;
  batchSlot = static_cast<float>(shared ? unit + (alphaOnly ? gl::kSharedTextures : 0) : 0);
}

void GlRenderer::Impl::flatTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  // A see-through triangle of no opacity at its corners (its texture only scales that) changes
  // no pixel where it is weighted by its opacity: it is left out.
  if (!batchShared && (batchBlend == Blend::Alpha || batchBlend == Blend::Additive) && a.color.a <= 0.0f &&
      b.color.a <= 0.0f && c.color.a <= 0.0f)
    return;
  if (batchShared) {
    const glm::vec2 ab = glm::vec2(b.pos - a.pos), ac = glm::vec2(c.pos - a.pos);
    batchPixels += 0.5f * std::fabs(ab.x * ac.y - ab.y * ac.x);
  }
  for (const Vertex* v : {&a, &b, &c}) {
    batch.push_back(*v);
    batch.back().slot = batchSlot;
  }
}

void GlRenderer::Impl::flatQuad(const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4], const glm::vec4 (&c)[4]) {
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = Vertex{p[i], uv[i], c[i]};
  flatTriangle(v[0], v[1], v[2]);
  flatTriangle(v[0], v[2], v[3]);
}

void GlRenderer::Impl::flatQuad(const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4], const glm::vec4& color) {
  const glm::vec4 c[4] = {color, color, color, color};
  flatQuad(p, uv, c);
}

void GlRenderer::Impl::flatFlush() {
  if (batch.empty()) return;
  // Software GL samples a texture at every pixel even when it is the white one: a draw
  // of nothing else takes its colour as it stands (white times a colour is that colour).
  const bool plain = batchShared ? batchTextureCount == 0 : batchTextureCount == 1 && batchTextures[0] == whiteTexture;
  gl::Program& p = plain         ? plainFlatProgram
                   : batchShared ? sharedFlatPrograms[std::clamp(batchTextureCount, 1, gl::kSharedTextures) - 1]
                                 : flatProgram;
  glUseProgram(p.id);
  glUniformMatrix4fv(p.at("uViewProj"), 1, GL_FALSE, glm::value_ptr(batchViewProj));
  if (!batchShared && !plain) {
    glUniform1i(p.at("uTex"), 0);
    glUniform1i(p.at("uAlphaOnly"), batchAlphaOnly ? 1 : 0);
  }
  for (int i = batchTextureCount - 1; i >= 0; --i) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
    glBindTexture(GL_TEXTURE_2D, batchTextures[i]);
  }
  setBlend(batchBlend == Blend::Opaque ? Blend::Alpha : batchBlend);
  glBindVertexArray(flatVao);
  glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Vertex)), batch.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
  glBindVertexArray(0);
  ++stats.drawCalls;
  batch.clear();
  batchTextureCount = 0;
  batchPixels = 0;
}

// ---- Scene --------------------------------------------------------------------------

namespace {

// A small sphere of one colour looks, from anywhere, like a flat disc: its outline. The
// discs facing the camera that stand in for it, by segments (a fan of that many triangles).
constexpr int kDiscSegments[] = {8, 12, 16, 24, 32, 48};

// The disc with the fewest segments whose outline strays at most Mesh::kSphereOutlinePixels
// from a circle of this radius in pixels (null when even the finest strays more).
std::shared_ptr<Mesh> discFor(float radiusPixels) {
  static std::shared_ptr<Mesh> discs[std::size(kDiscSegments)];
  for (size_t i = 0; i < std::size(kDiscSegments); ++i) {
    const int n = kDiscSegments[i];
    if (radiusPixels * (1.0f - std::cos(glm::pi<float>() / static_cast<float>(n))) > Mesh::kSphereOutlinePixels) continue;
    if (!discs[i]) {
      // Radius 0.5 in x and y, as the built-in sphere; the camera looks along +z at it.
      std::vector<glm::vec3> v{{0, 0, 0}};
      std::vector<uint32_t> t;
      for (int k = 0; k < n; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(n);
        v.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), 0.0f});
        t.insert(t.end(), {0u, static_cast<uint32_t>(1 + (k + 1) % n), static_cast<uint32_t>(1 + k)});
      }
      auto m = std::make_shared<Mesh>();
      m->name = "disc";
      m->setVertices(std::move(v));
      m->setTriangles(std::move(t));
      discs[i] = m;
    }
    return discs[i];
  }
  return nullptr;
}

// Whether the 3 x 3 part is a turn times one scale for every axis (a sphere stays round).
bool evenScale(const glm::mat4& m) {
  const glm::vec3 a(m[0]), b(m[1]), c(m[2]);
  const float la = glm::length(a), lb = glm::length(b), lc = glm::length(c);
  const float tol = 1e-4f * std::max({la, lb, lc});
  return std::fabs(la - lb) <= tol && std::fabs(la - lc) <= tol && std::fabs(glm::dot(a, b)) <= tol * la &&
         std::fabs(glm::dot(a, c)) <= tol * la && std::fabs(glm::dot(b, c)) <= tol * lb;
}

Blend blendOf(const Material& m) {
  switch (m.shader) {
    case ShaderKind::Additive: return Blend::Additive;
    case ShaderKind::Transparent: return Blend::Alpha;
    default: return m.color.a < 0.999f ? Blend::Alpha : Blend::Opaque;
  }
}

struct Item {
  Renderer* r;
  float distance;  // to the camera
};

using gl::LightSet;

LightSet gatherLights(RenderSystem& rs, const Camera& cam, const glm::vec3& camPos) {
  LightSet s;
  std::vector<Light*> points;
  for (auto& ref : rs.lights()) {
    Light* l = ref.get();
    if (!l || !l->isLit() || !LayerMask::contains(cam.cullingMask, l->gameObject().layer())) continue;
    glm::vec3 c = glm::vec3(l->color) * std::max(l->intensity, 0.0f);
    if (l->type == LightType::Directional) {
      if (s.dirs < gl::kMaxDirLights) {
        s.dirDir[s.dirs] = glm::normalize(l->transform().forward());
        s.dirColor[s.dirs] = c;
        ++s.dirs;
      }
    } else {
      points.push_back(l);
    }
  }
  // The nearest point lights.
  std::sort(points.begin(), points.end(), [&](Light* a, Light* b) {
    return glm::distance(a->transform().position(), camPos) < glm::distance(b->transform().position(), camPos);
  });
  for (Light* l : points) {
    if (s.points >= gl::kMaxPointLights) break;
    s.pointPos[s.points] = l->transform().position();
    s.pointColor[s.points] = glm::vec3(l->color) * std::max(l->intensity, 0.0f);
    s.pointRange[s.points] = l->range;
    ++s.points;
  }
  return s;
}

}  // namespace

void GlRenderer::Impl::drawMeshes(const gl::MeshDraw& d) {
  glBindVertexArray(d.key.mesh->vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  const GLsizei stride = sizeof(gl::Instance);
  auto at = [&](size_t offset) { return reinterpret_cast<void*>(d.first * sizeof(gl::Instance) + offset); };
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(gl::Instance, model) + c * sizeof(glm::vec4)));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(gl::Instance, normalMat) + c * sizeof(glm::vec3)));
  glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(gl::Instance, color)));
  glVertexAttribPointer(12, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(gl::Instance, emission)));
  glVertexAttribPointer(13, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(gl::Instance, texST)));
  const bool untextured = d.key.texture == whiteTexture;
  if (d.key.faceted) glUseProgram(d.key.lit ? sceneFacetedLitProgram : facetedPrograms[0].id);
  else if (d.key.lit) glUseProgram(untextured ? sceneUntexturedLitProgram : sceneLitProgram);
  else glUseProgram(untextured ? untexturedUnlitProgram.id : unlitProgram.id);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, d.key.texture);
  glFrontFace(d.key.mirrored ? GL_CCW : GL_CW);
  glDrawElementsInstanced(GL_TRIANGLES, d.key.mesh->indexCount, GL_UNSIGNED_INT, nullptr, d.count);
  glBindVertexArray(0);
  ++stats.drawCalls;
  if (d.key.mesh == &facetedMerged) stats.meshes += facetedDrawCopies;
  else if (d.key.mesh == &mergedMeshes[0] || d.key.mesh == &mergedMeshes[1]) stats.meshes += mergedDrawCopies[d.key.mesh == &mergedMeshes[1]];
  else stats.meshes += d.count;
  stats.triangles += static_cast<long long>(d.key.mesh->indexCount / 3) * d.count;
}

void GlRenderer::Impl::drawParticles(const ParticleSystem& ps, const Material& mat, const glm::mat4& viewProj, Blend blend,
                                     const glm::vec3& camRight, const glm::vec3& camUp) {
  if (ps.particles().empty()) return;
  GLuint tex = mat.mainTexture ? texture(mat.mainTexture) : softDotTexture;
  flatBegin(viewProj, tex, blend);
  const glm::vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (const auto& p : ps.particles()) {
    glm::vec3 rx = camRight * (p.size * 0.5f), uy = camUp * (p.size * 0.5f);
    const glm::vec4 colour = p.color * mat.color;
    if (tex == softDotTexture) {
      // The soft dot is clear outside its circle: an octagon around the circle
      // leaves the same picture and spares the corners' pixels (big clouds fill the screen).
      const glm::vec2* corners = gl::kSoftDotOutline;
      const Vertex centre{p.position, {0.5f, 0.5f}, colour};
      for (int k = 0; k < 8; ++k) {
        const glm::vec2 a = corners[k], b = corners[(k + 1) % 8];
        flatTriangle(centre, Vertex{p.position + rx * a.x + uy * a.y, (a + 1.0f) * 0.5f, colour},
                     Vertex{p.position + rx * b.x + uy * b.y, (b + 1.0f) * 0.5f, colour});
      }
      continue;
    }
    const glm::vec3 q[4] = {p.position - rx - uy, p.position - rx + uy, p.position + rx + uy, p.position + rx - uy};
    flatQuad(q, uv, colour);
  }
  stats.particles += ps.particleCount();
}

void GlRenderer::Impl::drawScene(World& world) {
  RenderSystem& rs = world.system<RenderSystem>();
  std::vector<Camera*> cams = Camera::allCameras();
  const auto& all = rs.renderers();

  glEnable(GL_SCISSOR_TEST);
  for (size_t camIndex = 0; camIndex < cams.size(); ++camIndex) {
    Camera* cam = cams[camIndex];
    glm::vec4 px = cam->pixelRect();
    GLint vx = static_cast<GLint>(std::lround(px.x)), vy = static_cast<GLint>(std::lround(px.y));
    GLsizei vw = static_cast<GLsizei>(std::lround(px.z)), vh = static_cast<GLsizei>(std::lround(px.w));
    // The view is cleared once the soft clouds' layer, which goes first, is drawn (see
    // drawSoftLayer); else before anything is drawn in it.
    bool viewCleared = false;
    // Where a camera that clears only the depth clears it (see depthBox below).
    gl::PixelBox depthBox{static_cast<float>(vx), static_cast<float>(vy), static_cast<float>(vx + vw),
                          static_cast<float>(vy + vh)};
    // `colourCovered`: what comes next writes every pixel of the view (the soft clouds' layer
    // over a view cleared to a colour), so the view's colour is not cleared, nor the window's
    // when the view is the whole window.
    auto clearView = [&](bool colourCovered = false) {
      const bool first = !windowCleared;
      const bool whole = vx == 0 && vy == 0 && vw == width && vh == height;
      if (!windowCleared && colourCovered && whole) {
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        windowCleared = true;
      }
      if (!windowCleared) clearWindow();
      glEnable(GL_SCISSOR_TEST);
      glViewport(vx, vy, vw, vh);
      glScissor(vx, vy, vw, vh);
      glDepthMask(GL_TRUE);
      if (cam->clearFlags == CameraClear::SolidColor && colourCovered) {
        if (!(first && whole)) glClear(GL_DEPTH_BUFFER_BIT);
      } else if (cam->clearFlags == CameraClear::SolidColor) {
        glm::vec4 bg = cam->backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      } else if (cam->clearFlags == CameraClear::Depth && !first) {
        const GLint x0 = static_cast<GLint>(std::floor(depthBox.x0)), y0 = static_cast<GLint>(std::floor(depthBox.y0));
        const GLint x1 = static_cast<GLint>(std::ceil(depthBox.x1)), y1 = static_cast<GLint>(std::ceil(depthBox.y1));
        if (x1 > x0 && y1 > y0) {
          glScissor(x0, y0, x1 - x0, y1 - y0);
          glClear(GL_DEPTH_BUFFER_BIT);
          glScissor(vx, vy, vw, vh);
        }
      }
      viewCleared = true;
    };

    const glm::mat4 view = cam->viewMatrix();
    const glm::mat4 viewProj = cam->projectionMatrix() * view;
    const glm::vec3 camPos = cam->transform().position();
    const glm::quat camRot = cam->transform().rotation();
    const glm::vec3 camRight = camRot * glm::vec3(1, 0, 0), camUp = camRot * glm::vec3(0, 1, 0),
                    camFwd = camRot * glm::vec3(0, 0, 1);
    LightSet lights = gatherLights(rs, *cam, camPos);
    const Camera::Frustum frustum = cam->frustum();

    std::vector<Item> opaque, blended;
    for (auto& ref : all) {
      Renderer* r = ref.get();
      if (!r || !r->enabled) continue;
      GameObject& o = r->gameObject();
      if (!o.activeInHierarchy() || o.destroyPending() || !LayerMask::contains(cam->cullingMask, o.layer())) continue;
      if (!frustum.contains(r->bounds())) continue;
      float d = glm::dot(r->transform().position() - camPos, camFwd);
      auto* mr = dynamic_cast<MeshRenderer*>(r);
      if (mr && blendOf(r->drawMaterial()) == Blend::Opaque) opaque.push_back({r, d});
      else blended.push_back({r, d});
    }

    // A camera that clears only the depth, over what an earlier camera drew, reads the depth
    // only where its own draws may touch: it clears it there alone (the window's clear before
    // the first camera cleared the rest of it), when no later camera draws on the depth it
    // leaves without clearing it first. A mesh draws within the box of its vertices (as
    // uploaded: the mesh's own bounds may be stale), anything else within its renderer's bounds
    // (the particles' squares, which turn with the camera, within those grown by a root of 2).
    if (cam->clearFlags == CameraClear::Depth &&
        std::none_of(cams.begin() + static_cast<std::ptrdiff_t>(camIndex) + 1, cams.end(),
                     [](const Camera* c) { return c->clearFlags == CameraClear::Nothing; })) {
      const gl::ViewPixels view{viewProj, static_cast<float>(vx), static_cast<float>(vy), static_cast<float>(vw),
                                static_cast<float>(vh)};
      gl::PixelBox box{0, 0, 0, 0};
      bool any = false;
      for (const std::vector<Item>* items : {&opaque, &blended})
        for (const Item& it : *items) {
          gl::PixelBox one;
          if (dynamic_cast<MeshRenderer*>(it.r)) {
            auto* filter = it.r->gameObject().getComponent<MeshFilter>();
            const gl::GpuMesh* gm = filter ? mesh(filter->sharedMesh) : nullptr;
            if (!gm) continue;  // not drawn
            one = gl::pixelBoxOf(gm->lo, gm->hi, it.r->transform().localToWorldMatrix(), view);
          } else {
            Bounds b = it.r->bounds();
            if (dynamic_cast<ParticleSystem*>(it.r)) b.extents *= 1.4143f;
            one = gl::pixelBoxOf(b.min(), b.max(), glm::mat4(1.0f), view);
          }
          if (any) box.add(one);
          else box = one;
          any = true;
        }
      depthBox.x0 = std::max(depthBox.x0, box.x0);
      depthBox.y0 = std::max(depthBox.y0, box.y0);
      depthBox.x1 = std::min(depthBox.x1, box.x1);
      depthBox.y1 = std::min(depthBox.y1, box.y1);
      if (!any) depthBox.x1 = depthBox.x0;  // nothing drawn: nothing to clear
    }

    // Pixels per world unit one unit in front of the camera (perspective) or anywhere (orthographic).
    const float pixelsPerUnit = cam->orthographic
                                    ? static_cast<float>(vh) / (2.0f * std::max(cam->orthographicSize, 1e-6f))
                                    : static_cast<float>(vh) / (2.0f * std::tan(glm::radians(cam->fieldOfView) * 0.5f));
    const std::shared_ptr<Mesh>& fullSphere = Mesh::primitive(PrimitiveType::Sphere);

    // The copy of a mesh renderer as an instance, with what its draw shares (false when nothing is drawn).
    // A small unlit, untextured built-in sphere is drawn at the coarsest detail that keeps its outline.
    auto instanceOf = [&](MeshRenderer* mr, float distance, Blend blend, gl::MeshKey& key, gl::Instance& inst) {
      auto* filter = mr->gameObject().getComponent<MeshFilter>();
      if (!filter) return false;
      const Material& mat = mr->drawMaterial();
      const bool lit = mat.shader == ShaderKind::Lit || mat.shader == ShaderKind::Transparent;
      inst.model = mr->transform().localToWorldMatrix();
      gl::GpuMesh* gm = nullptr;
      // A shaded sphere (lit or textured) keeps its shading at a coarser level too, within a
      // wider bound on its outline (see Mesh::kShadedSphereOutlinePixels).
      const bool shaded = lit || mat.mainTexture;
      if (filter->sharedMesh == fullSphere) {
        float radius = 0.5f * std::max({glm::length(glm::vec3(inst.model[0])), glm::length(glm::vec3(inst.model[1])),
                                        glm::length(glm::vec3(inst.model[2]))});
        float depth = cam->orthographic ? 1.0f : distance - radius;
        if (depth > cam->nearClipPlane) {
          const float radiusPixels = radius * pixelsPerUnit / depth;
          // Evenly scaled and small: drawn as its outline, a disc across the line of sight.
          const glm::vec3 centre(inst.model[3]);
          const glm::vec3 ray = cam->orthographic ? camFwd : centre - camPos;
          const float along = glm::length(ray);
          std::shared_ptr<Mesh> disc =
              !shaded && evenScale(inst.model) && along > radius ? discFor(radiusPixels) : nullptr;
          if (disc) {
            const glm::vec3 z = ray / along;
            glm::vec3 x = glm::cross(camUp, z);
            x = glm::length(x) > 1e-6f ? glm::normalize(x) : camRight;
            const glm::vec3 y = glm::cross(z, x);
            // On the plane touching the sphere's nearest point (so it hides no less than the
            // sphere did), as wide as the cone of lines from the camera touching the sphere.
            const float size = 2.0f * (cam->orthographic ? radius
                                                          : (along - radius) * radius / std::sqrt(along * along - radius * radius));
            inst.model = glm::mat4(glm::vec4(x * size, 0), glm::vec4(y * size, 0), glm::vec4(z * size, 0),
                                   glm::vec4(centre - z * radius, 1));
            gm = mesh(disc);
          } else {
            gm = mesh(Mesh::sphereDetail(shaded ? Mesh::shadedSphereDetailFor(radiusPixels)
                                                : Mesh::sphereDetailFor(radiusPixels)));
          }
        }
      }
      if (!gm) gm = mesh(filter->sharedMesh);
      if (!gm) return false;
      const glm::mat3 normalMat = glm::inverseTranspose(glm::mat3(inst.model));
      for (int c = 0; c < 3; ++c) inst.normalMat[c] = normalMat[c];
      inst.color = mat.color;
      inst.emission = glm::vec3(mat.emission());
      inst.texST = glm::vec4(mat.mainTextureScale, mat.mainTextureOffset);
      key.mesh = gm;
      key.texture = texture(mat.mainTexture);
      key.lit = lit;
      key.blend = blend;
      key.mirrored = glm::determinant(glm::mat3(inst.model)) < 0;
      return true;
    };

    // Opaque meshes: copies of one mesh with one texture and shader go out together,
    // front to back within the draw, the draws by their nearest copy.
    instances.clear();
    std::vector<gl::MeshDraw> opaqueDraws;
    {
      std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
      std::vector<std::vector<gl::Instance>> groups;
      std::vector<std::vector<char>> groupLit;  // for each copy: whether a point light reaches it
      std::vector<std::vector<int>> groupOrder;  // for each copy: its place front to back
      std::vector<const std::shared_ptr<Texture>*> groupTexture;  // the material texture of each draw
      // Whether a point light may reach a lit copy within these bounds (with room for rounding).
      auto pointLightReaches = [&](const Bounds& b) {
        for (int l = 0; l < lights.points; ++l) {
          const glm::vec3 closest = glm::clamp(lights.pointPos[l], b.min(), b.max());
          const float reach = lights.pointRange[l] * 1.01f + 0.01f;
          if (glm::dot(closest - lights.pointPos[l], closest - lights.pointPos[l]) < reach * reach) return true;
        }
        return false;
      };
      std::unordered_map<const gl::GpuMesh*, std::vector<size_t>> byMesh;  // draws of each mesh
      for (auto& it : opaque) {
        gl::MeshKey key;
        gl::Instance inst;
        auto* mr = static_cast<MeshRenderer*>(it.r);
        if (!instanceOf(mr, it.distance, Blend::Opaque, key, inst)) continue;
        auto& candidates = byMesh[key.mesh];
        size_t g = groups.size();
        for (size_t c : candidates)
          if (opaqueDraws[c].key == key) g = c;
        if (g == groups.size()) {
          candidates.push_back(g);
          opaqueDraws.push_back({key, 0, 0});
          groups.emplace_back();
          groupLit.emplace_back();
          groupOrder.emplace_back();
          groupTexture.push_back(&mr->drawMaterial().mainTexture);
        }
        groups[g].push_back(inst);
        groupOrder[g].push_back(static_cast<int>(&it - opaque.data()));
        groupLit[g].push_back(key.lit && lights.points > 0 && pointLightReaches(mr->bounds()));
      }
      // A mesh drawn once (each ground tile has its own) with a small texture and no
      // glow joins the merged draw of its shader, which goes out where its nearest copy would.
      auto lone = [&](size_t g) {
        const gl::MeshKey& key = opaqueDraws[g].key;
        return groups[g].size() == 1 && !key.mirrored && groups[g].front().emission == glm::vec3(0.0f) &&
               gl::mergeableTexture(groupTexture[g]->get());
      };
      int loneCount[2] = {0, 0};
      for (size_t g = 0; g < groups.size(); ++g)
        if (lone(g)) ++loneCount[opaqueDraws[g].key.lit];
      // Which lone copies join their merged draw: worked out again (and the merged mesh made
      // again) only when a candidate copy, its mesh or its texture changes, or one comes or goes.
      // Compared word by word: no padding in what is put.
      static_assert(sizeof(gl::ViewPixels) == sizeof(glm::mat4) + 4 * sizeof(float));
      static_assert(sizeof(gl::Instance) == sizeof(float) * (16 + 9 + 4 + 3 + 4));
      auto put = [](std::vector<uint32_t>& in, const void* p, size_t bytes) {
        const size_t at = in.size();
        in.resize(at + bytes / sizeof(uint32_t));
        std::memcpy(&in[at], p, bytes);
      };
      std::vector<char> joins(groups.size(), 0);
      bool remerged[2] = {false, false};
      // The merged copies keep only the triangles that may show in this view, so the view is
      // among what they are made from.
      const gl::ViewPixels mergeView{viewProj, static_cast<float>(vx), static_cast<float>(vy), static_cast<float>(vw),
                                     static_cast<float>(vh)};
      for (int lit = 0; lit < 2; ++lit) {
        std::vector<uint32_t>& in = mergedInputs[lit];
        in.clear();
        put(in, &mergeView, sizeof mergeView);
        std::vector<size_t> candidates;
        if (loneCount[lit] > 1)
          for (size_t g = 0; g < groups.size(); ++g) {
            if (opaqueDraws[g].key.lit != (lit == 1) || !lone(g) || opaqueDraws[g].key.mesh->source.expired()) continue;
            candidates.push_back(g);
            const std::shared_ptr<Texture>& t = *groupTexture[g];
            const int cell = atlasCell(t);
            const auto slot = t ? atlasSlots.find(t.get()) : atlasSlots.end();
            const uint64_t textureStamp = slot != atlasSlots.end() ? slot->second.stamp : 0;
            put(in, &opaqueDraws[g].key.mesh->stamp, sizeof(uint64_t));
            put(in, &textureStamp, sizeof textureStamp);
            in.push_back(static_cast<uint32_t>(cell));
            put(in, &groups[g].front(), sizeof(gl::Instance));
          }
        if (candidates.empty()) continue;  // (another camera's merged draw stays as it is)
        if (mergedMade[lit] && in == mergedMadeFrom[lit] && mergedJoined[lit].size() == candidates.size()) {
          for (size_t c = 0; c < candidates.size(); ++c) joins[candidates[c]] = mergedJoined[lit][c];
          continue;
        }
        remerged[lit] = true;
        mergedJoined[lit].assign(candidates.size(), 0);
        for (size_t c = 0; c < candidates.size(); ++c) {
          const size_t g = candidates[c];
          const std::shared_ptr<Mesh> source = opaqueDraws[g].key.mesh->source.lock();
          joins[g] = mergedJoined[lit][c] =
              source && mergeCopy(lit == 1, *source, groups[g].front(), *groupTexture[g], mergeView);
        }
        mergedMadeFrom[lit].swap(in);
      }
      std::vector<gl::MeshDraw> draws;
      int mergedAt[2] = {-1, -1};
      // Faceted copies no point light reaches go out together (with the unlit faceted
      // shader, which then must build), each triangle that may show lit here.
      const bool gatherFaceted = facetedProgram(false, 0) != nullptr;
      int facetedAt = -1;
      struct Gathered {
        int order;
        const gl::GpuMesh* form;
        const gl::Instance* inst;
        bool lit;
      };
      std::vector<Gathered> gathered;
      for (size_t g = 0; g < groups.size(); ++g) {
        const gl::MeshKey& key = opaqueDraws[g].key;
        if (joins[g]) {
          if (mergedAt[key.lit] < 0) {
            mergedAt[key.lit] = static_cast<int>(draws.size());
            draws.push_back({gl::MeshKey{nullptr, 0, key.lit, Blend::Opaque, false}, 0, 0});
          }
          continue;
        }
        // Untextured copies of a faceted mesh that no point light reaches are drawn
        // faceted (its light is the directional ones', the same at its three corners).
        gl::GpuMesh* faceted = nullptr;
        if (key.texture == whiteTexture && !key.mirrored)
          if (const std::shared_ptr<Mesh> source = key.mesh->source.lock()) faceted = facetedMesh(source);
        if (faceted) {
          gl::MeshKey facetKey = key;
          facetKey.mesh = faceted;
          facetKey.faceted = true;
          for (int reached = 0; reached < 2; ++reached) {
            const size_t first = instances.size();
            for (size_t c = 0; c < groups[g].size(); ++c) {
              if (groupLit[g][c] != reached) continue;
              if (!reached && gatherFaceted) {
                // Gathered with the other faceted copies, the triangles that may show only.
                if (facetedAt < 0) {
                  facetedAt = static_cast<int>(draws.size());
                  draws.push_back({gl::MeshKey{nullptr, whiteTexture, false, Blend::Opaque, false, true}, 0, 0});
                }
                gathered.push_back({groupOrder[g][c], faceted, &groups[g][c], key.lit});
                continue;
              }
              instances.push_back(groups[g][c]);
            }
            if (instances.size() > first)
              draws.push_back({reached ? key : facetKey, first, static_cast<GLsizei>(instances.size() - first)});
          }
          continue;
        }
        draws.push_back({key, instances.size(), static_cast<GLsizei>(groups[g].size())});
        instances.insert(instances.end(), groups[g].begin(), groups[g].end());
      }
      // The merged copies' places, turns, colours and texture cells are in their vertices.
      gl::Instance none;
      none.model = glm::mat4(1.0f);
      none.normalMat[0] = {1, 0, 0};
      none.normalMat[1] = {0, 1, 0};
      none.normalMat[2] = {0, 0, 1};
      none.color = glm::vec4(1.0f);
      none.emission = glm::vec3(0.0f);
      none.texST = {1, 1, 0, 0};
      for (int lit = 0; lit < 2; ++lit) {
        if (remerged[lit]) {
          mergedMade[lit] = uploadMerged(lit == 1) != nullptr;
          mergedDrawCopies[lit] = mergedCopies[lit];
          mergedCopies[lit] = 0;
        }
        if (mergedAt[lit] < 0) continue;
        gl::MeshDraw& d = draws[static_cast<size_t>(mergedAt[lit])];
        d.key.mesh = mergedMade[lit] ? &mergedMeshes[lit] : nullptr;
        d.key.texture = atlasTexture;
        d.first = instances.size();
        d.count = 1;
        instances.push_back(none);
      }
      if (facetedAt >= 0) {
        // Front to back, as the copies come.
        std::sort(gathered.begin(), gathered.end(), [](const Gathered& a, const Gathered& b) { return a.order < b.order; });
        const gl::ViewPixels view{viewProj, static_cast<float>(vx), static_cast<float>(vy), static_cast<float>(vw),
                                  static_cast<float>(vh)};
        std::vector<uint32_t>& in = facetedInputs;
        in.clear();
        put(in, &view, sizeof view);
        put(in, &lights.dirs, sizeof lights.dirs);
        put(in, lights.dirDir, sizeof lights.dirDir[0] * static_cast<size_t>(lights.dirs));
        put(in, lights.dirColor, sizeof lights.dirColor[0] * static_cast<size_t>(lights.dirs));
        for (const Gathered& c : gathered) {
          put(in, &c.form->stamp, sizeof c.form->stamp);
          in.push_back(c.lit ? 1u : 0u);
          put(in, c.inst, sizeof *c.inst);
        }
        if (!facetedMade || in != facetedMadeFrom) {
          for (const Gathered& c : gathered) mergeFacetedCopy(*c.form, *c.inst, c.lit, lights, view);
          facetedMade = uploadGathered(facetedMerged, facetedVertices, facetedIndices) != nullptr;
          facetedDrawCopies = facetedCopies;
          facetedCopies = 0;
          facetedMadeFrom.swap(in);
        }
        gl::MeshDraw& d = draws[static_cast<size_t>(facetedAt)];
        d.key.mesh = facetedMade ? &facetedMerged : nullptr;
        d.first = instances.size();
        d.count = 1;
        instances.push_back(none);
      }
      opaqueDraws.clear();
      for (gl::MeshDraw& d : draws)
        if (d.key.mesh) opaqueDraws.push_back(d);
    }

    // Everything blended, by sorting order, then back to front; meshes next to each
    // other in that order with one mesh, texture and shader go out together.
    std::stable_sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) {
      if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
      return a.distance > b.distance;
    });
    std::vector<gl::MeshDraw> blendedDraws;
    std::vector<int> blendedDrawAt(blended.size(), -1);  // the draw that starts at this item
    {
      // A see-through mesh joins the last draw of its mesh, texture and shader since the last
      // sprite, line or particle system, when no draw that started after that one may touch a
      // pixel it may touch: then drawing it earlier changes no pixel (see-through draws write
      // no depth). Each draw keeps the boxes of the window pixels its copies may touch (and
      // after kBoxes of them, one box around them all).
      constexpr size_t kBoxes = 32;
      const gl::ViewPixels view{viewProj, static_cast<float>(vx), static_cast<float>(vy), static_cast<float>(vw),
                                static_cast<float>(vh)};
      std::vector<std::vector<gl::PixelBox>> runBoxes;
      std::vector<std::vector<gl::Instance>> runInstances;
      std::vector<int> open;  // the draws since the last break, in the order they start
      for (size_t i = 0; i < blended.size(); ++i) {
        auto* mr = dynamic_cast<MeshRenderer*>(blended[i].r);
        if (!mr) {
          open.clear();
          continue;
        }
        Blend blend = blendOf(mr->drawMaterial());
        if (blend == Blend::Opaque) blend = Blend::Alpha;
        gl::MeshKey key;
        gl::Instance inst;
        if (!instanceOf(mr, blended[i].distance, blend, key, inst)) continue;
        // A copy of no opacity (its colour's alpha scales its vertices' and texture's) changes
        // no pixel where it is weighted by its opacity.
        if ((blend == Blend::Alpha || blend == Blend::Additive) && inst.color.a == 0.0f) continue;
        const gl::PixelBox box = gl::pixelBoxOf(key.mesh->lo, key.mesh->hi, inst.model, view);
        int join = -1;
        for (size_t k = open.size(); k-- > 0;) {
          const int r = open[k];
          if (blendedDraws[static_cast<size_t>(r)].key == key) {
            join = r;
            break;
          }
          const std::vector<gl::PixelBox>& boxes = runBoxes[static_cast<size_t>(r)];
          if (std::any_of(boxes.begin(), boxes.end(), [&](const gl::PixelBox& b) { return b.overlaps(box); })) break;
        }
        if (join >= 0) {
          ++blendedDraws[static_cast<size_t>(join)].count;
          std::vector<gl::PixelBox>& boxes = runBoxes[static_cast<size_t>(join)];
          if (boxes.size() < kBoxes) {
            boxes.push_back(box);
          } else {
            for (size_t b = 1; b < boxes.size(); ++b) boxes[0].add(boxes[b]);
            boxes.resize(1);
            boxes[0].add(box);
          }
          runInstances[static_cast<size_t>(join)].push_back(inst);
        } else {
          open.push_back(static_cast<int>(blendedDraws.size()));
          blendedDrawAt[i] = static_cast<int>(blendedDraws.size());
          blendedDraws.push_back({key, 0, 1});
          runBoxes.push_back({box});
          runInstances.push_back({inst});
        }
      }
      for (size_t r = 0; r < blendedDraws.size(); ++r) {
        blendedDraws[r].first = instances.size();
        instances.insert(instances.end(), runInstances[r].begin(), runInstances[r].end());
      }
    }

    if (!instances.empty()) {
      glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(gl::Instance)), instances.data(),
                   GL_STREAM_DRAW);
      for (gl::Program* up : {&unlitProgram, &untexturedUnlitProgram}) {
        glUseProgram(up->id);
        glUniformMatrix4fv(up->at("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
      }
      // A lit shader gets this camera's lights (its own count of them).
      auto setLights = [&](gl::Program& lp, int points) {
        glUseProgram(lp.id);
        glUniformMatrix4fv(lp.at("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        if (lights.dirs) {
          glUniform3fv(lp.at("uDirDir"), lights.dirs, glm::value_ptr(lights.dirDir[0]));
          glUniform3fv(lp.at("uDirColor"), lights.dirs, glm::value_ptr(lights.dirColor[0]));
        }
        if (points) {
          glUniform3fv(lp.at("uPointPos"), points, glm::value_ptr(lights.pointPos[0]));
          glUniform3fv(lp.at("uPointColor"), points, glm::value_ptr(lights.pointColor[0]));
          glUniform1fv(lp.at("uPointRange"), points, lights.pointRange);
        }
      };
      gl::Program* lit = litProgram(lights.dirs, lights.points);
      const bool litFellBack = !lit;
      if (!lit) lit = litProgram(0, 0);
      sceneLitProgram = lit->id;
      setLights(*lit, lights.points);
      // The lit shader without a texture, built when a lit draw of the white texture first
      // comes (where it cannot be built, the textured one draws it the same).
      sceneUntexturedLitProgram = sceneLitProgram;
      auto untexturedLit = [&](const gl::MeshDraw& d) { return d.key.lit && !d.key.faceted && d.key.texture == whiteTexture; };
      if (std::any_of(opaqueDraws.begin(), opaqueDraws.end(), untexturedLit) ||
          std::any_of(blendedDraws.begin(), blendedDraws.end(), untexturedLit)) {
        gl::Program* bare =
            litProgram(litFellBack ? 0 : lights.dirs, litFellBack ? 0 : lights.points, nullptr, true);
        if (bare) {
          sceneUntexturedLitProgram = bare->id;
          setLights(*bare, lights.points);
        }
      }
      sceneFacetedLitProgram = 0;
      GLuint facetedUnlitReady = 0;
      for (gl::MeshDraw& d : opaqueDraws) {
        if (!d.key.faceted) continue;
        gl::Program* fp = facetedProgram(d.key.lit, lights.dirs);
        if (!fp) {
          // No faceted shader here: the copies go out as they are.
          std::shared_ptr<Mesh> source = d.key.mesh->source.lock();
          d.key.mesh = source ? mesh(source) : nullptr;
          d.key.faceted = false;
          continue;
        }
        GLuint& ready = d.key.lit ? sceneFacetedLitProgram : facetedUnlitReady;
        if (ready) continue;
        setLights(*fp, 0);
        ready = fp->id;
      }
    }

    // Soft clouds: big additive soft dots first in the see-through order (after nothing
    // but additive things, so adding them earlier changes no sum) go into the reduced
    // layer, which is added to the cleared view before the opaque meshes cover it.
    std::vector<char> inSoftLayer(blended.size(), 0);
    {
      std::vector<const ParticleSystem*> clouds;
      for (size_t i = 0; i < blended.size(); ++i) {
        Renderer* r = blended[i].r;
        const Material& mat = r->drawMaterial();
        if (blendOf(mat) != Blend::Additive) break;
        auto* ps = dynamic_cast<ParticleSystem*>(r);
        if (!ps || mat.mainTexture || ps->particles().empty()) continue;
        const bool big = std::all_of(ps->particles().begin(), ps->particles().end(), [&](const ParticleSystem::Particle& p) {
          const float depth = cam->orthographic ? 1.0f : glm::dot(p.position - camPos, camFwd);
          return depth > cam->nearClipPlane && p.size * pixelsPerUnit / depth >= gl::kSoftLayerMinPixels;
        });
        if (!big) continue;
        inSoftLayer[i] = 1;
        clouds.push_back(ps);
      }
      // Nothing is drawn in the view yet: a view cleared to a colour holds that colour.
      const glm::vec4 clearedTo(glm::vec3(cam->backgroundColor), 1.0f);
      const bool cleared = cam->clearFlags == CameraClear::SolidColor;
      if (!clouds.empty() && !drawSoftLayer(clouds, viewProj, pixelsPerUnit, camPos, camFwd, camRight, camUp, cam->orthographic,
                                            vw, vh, cleared ? &clearedTo : nullptr, clearView))
        std::fill(inSoftLayer.begin(), inSoftLayer.end(), 0);
    }
    if (!viewCleared) clearView();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    setBlend(Blend::Opaque);
    for (const gl::MeshDraw& d : opaqueDraws)
      if (d.key.mesh) drawMeshes(d);

    for (size_t i = 0; i < blended.size(); ++i) {
      Renderer* r = blended[i].r;
      const Material& mat = r->drawMaterial();
      Blend blend = blendOf(mat);
      if (blend == Blend::Opaque) blend = Blend::Alpha;
      if (dynamic_cast<MeshRenderer*>(r)) {
        // Drawn with the run that starts at its first mesh.
        if (blendedDrawAt[i] < 0) continue;
        const gl::MeshDraw& d = blendedDraws[static_cast<size_t>(blendedDrawAt[i])];
        flatFlush();
        glEnable(GL_CULL_FACE);
        setBlend(d.key.blend);
        drawMeshes(d);
        continue;
      }
      glDisable(GL_CULL_FACE);
      if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
        if (!sr->sprite || !sr->sprite->texture) continue;
        const Sprite& sp = *sr->sprite;
        glm::vec2 size = sr->size();
        glm::vec2 lo = -sp.pivot * size, hi = lo + size;
        glm::mat4 m = sr->transform().localToWorldMatrix();
        auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
        float tw = static_cast<float>(sp.texture->width()), th = static_cast<float>(sp.texture->height());
        glm::vec2 u0(sp.rect.x / tw, sp.rect.y / th), u1((sp.rect.x + sp.rect.z) / tw, (sp.rect.y + sp.rect.w) / th);
        if (sr->flipX) std::swap(u0.x, u1.x);
        if (sr->flipY) std::swap(u0.y, u1.y);
        const glm::vec3 p[4] = {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
        const glm::vec2 uv[4] = {{u0.x, u0.y}, {u0.x, u1.y}, {u1.x, u1.y}, {u1.x, u0.y}};
        flatBegin(viewProj, texture(sp.texture), blend);
        flatQuad(p, uv, sr->color * mat.color);
        continue;
      }
      // Ribbons (lines and trails) facing the camera.
      auto ribbon = [&](const std::vector<glm::vec3>& pts, const std::vector<float>& widths,
                        const std::vector<glm::vec4>& cols) {
        if (pts.size() < 2) return;
        flatBegin(viewProj, texture(mat.mainTexture), blend);
        std::vector<glm::vec3> side(pts.size());
        for (size_t i = 0; i < pts.size(); ++i) {
          glm::vec3 tangent = pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0];
          glm::vec3 toCam = cam->orthographic ? -camFwd : camPos - pts[i];
          glm::vec3 s = glm::cross(tangent, toCam);
          float len = glm::length(s);
          side[i] = len > 1e-6f ? s / len * (widths[i] * 0.5f) : camRight * (widths[i] * 0.5f);
        }
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
          float v0 = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
          float v1 = static_cast<float>(i + 1) / static_cast<float>(pts.size() - 1);
          const glm::vec3 p[4] = {pts[i] - side[i], pts[i] + side[i], pts[i + 1] + side[i + 1], pts[i + 1] - side[i + 1]};
          const glm::vec2 uv[4] = {{v0, 0}, {v0, 1}, {v1, 1}, {v1, 0}};
          const glm::vec4 c[4] = {cols[i], cols[i], cols[i + 1], cols[i + 1]};
          flatQuad(p, uv, c);
        }
      };
      if (auto* lr = dynamic_cast<LineRenderer*>(r)) {
        std::vector<glm::vec3> pts = lr->worldPositions();
        if (lr->loop && pts.size() > 2) pts.push_back(pts.front());
        std::vector<float> w(pts.size());
        std::vector<glm::vec4> c(pts.size());
        for (size_t i = 0; i < pts.size(); ++i) {
          float k = pts.size() > 1 ? static_cast<float>(i) / static_cast<float>(pts.size() - 1) : 0.0f;
          w[i] = lr->startWidth + (lr->endWidth - lr->startWidth) * k;
          c[i] = (lr->startColor + (lr->endColor - lr->startColor) * k) * mat.color;
        }
        ribbon(pts, w, c);
        continue;
      }
      if (auto* tr = dynamic_cast<TrailRenderer*>(r)) {
        double now = world.time();
        std::vector<glm::vec3> pts;
        std::vector<float> w;
        std::vector<glm::vec4> c;
        float life = tr->time > 0 ? tr->time : 1.0f;
        auto add = [&](glm::vec3 p, double t) {
          float age = std::clamp(static_cast<float>(now - t) / life, 0.0f, 1.0f);  // 0 new, 1 old
          pts.push_back(p);
          w.push_back(tr->startWidth + (tr->endWidth - tr->startWidth) * age);
          c.push_back((tr->startColor + (tr->endColor - tr->startColor) * age) * mat.color);
        };
        add(tr->transform().position(), now);
        for (auto p = tr->points().rbegin(); p != tr->points().rend(); ++p) add(p->position, p->time);
        ribbon(pts, w, c);
        continue;
      }
      if (auto* ps = dynamic_cast<ParticleSystem*>(r)) {
        if (!inSoftLayer[i]) drawParticles(*ps, mat, viewProj, blend, camRight, camUp);
        continue;
      }
    }
    flatFlush();
  }
  glDisable(GL_SCISSOR_TEST);
  glFrontFace(GL_CW);
}

void GlRenderer::Impl::clearWindow() {
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  windowCleared = true;
}

// ---- Public ---------------------------------------------------------------------------

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;

bool GlRenderer::init(std::string& error) { return impl_->init(error); }

void GlRenderer::render(World& world, int width, int height) {
  Impl& im = *impl_;
  ++im.frame;
  im.stats = Stats{};
  im.width = std::max(1, width);
  im.height = std::max(1, height);
  // The window is cleared before the first camera draws into it (or after the cameras, when none does).
  im.windowCleared = false;
  im.drawScene(world);
  if (!im.windowCleared) im.clearWindow();
  im.drawUi(world);
  im.collectGarbage();
}

std::vector<uint8_t> GlRenderer::readPixels(int width, int height) const {
  std::vector<uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // GL gives the bottom row first.
  size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(px.begin() + static_cast<std::ptrdiff_t>(y * row), px.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     px.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  return px;
}

const GlRenderer::Stats& GlRenderer::lastFrameStats() const { return impl_->stats; }

bool writePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    logError("screenshot: nothing to write");
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    logError("screenshot: could not write ", path);
    return false;
  }
  return true;
}

}  // namespace engine
