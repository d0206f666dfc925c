// Rendering data without a window: particles, visibility and the text layout
// that every frame pays for before anything is drawn.
#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.hpp"
#include "engine/render.hpp"
#include "engine/render/font.hpp"
#include "engine/render/gl_internal.hpp"

static void BM_ParticlesThousandAlive(benchmark::State& state) {
  engine::World world;
  auto* o = world.createObject("smoke");
  auto* ps = o->addComponent<engine::ParticleSystem>();
  ps->emissionRate = 1000;
  ps->startLifetime = 1.0f;
  ps->maxParticles = 2000;
  ps->simulate(1.5f);
  for (auto _ : state) ps->simulate(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * ps->particleCount());
}
BENCHMARK(BM_ParticlesThousandAlive)->Unit(benchmark::kMicrosecond);

// A frame of a stage-sized scene: 600 mesh renderers, one camera, the visibility pass.
static void BM_VisibilityOf600Renderers(benchmark::State& state) {
  engine::World world;
  auto* cam = world.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({0, 30, 0});
  cam->transform().setEulerAngles({90, 0, 0});
  cam->addComponent<engine::Camera>();
  for (int i = 0; i < 600; ++i) {
    auto* o = world.createObject("tile");
    o->transform().setPosition({static_cast<float>(i % 30) * 4 - 60, 0, static_cast<float>(i / 30) * 4 - 40});
    o->addComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::primitive(engine::PrimitiveType::Cube);
    o->addComponent<engine::MeshRenderer>();
  }
  for (auto _ : state) world.step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BM_VisibilityOf600Renderers)->Unit(benchmark::kMicrosecond);

static void BM_TerrainGridNormals(benchmark::State& state) {
  auto g = engine::Mesh::grid(11, 11, 10, 10);
  for (int k = 0; k < g->vertexCount(); ++k) g->setVertexHeight(k, static_cast<float>(k % 7) * 0.3f);
  for (auto _ : state) {
    g->recalculateNormals();
    g->recalculateBounds();
  }
}
BENCHMARK(BM_TerrainGridNormals)->Unit(benchmark::kMicrosecond);

static void BM_HudTextLayout(benchmark::State& state) {
  static engine::Font font;
  std::string err;
  if (!font.loaded() && !font.load(engine::Font::kDefaultPath, err)) {
    state.SkipWithError(err.c_str());
    return;
  }
  engine::TextLayout l;
  l.fontSize = 24;
  l.rect = {0, 0, 400, 200};
  for (auto _ : state) {
    auto q = engine::layoutText(font, "ENERGÍA 120/150  <color=#ffcc00>MISILES 12</color>  PUNTUACIÓN 004200", l);
    benchmark::DoNotOptimize(q.data());
  }
}
BENCHMARK(BM_HudTextLayout)->Unit(benchmark::kMicrosecond);

// The faceted form of the biggest prop (made once when a mesh is first drawn or
// changes, so it must stay far below a frame) and the vertices it spares.
static void BM_FacetPropMesh(benchmark::State& state) {
  auto m = engine::Mesh::load("meshes/prop_castillo");
  if (!m) {
    state.SkipWithError("meshes/prop_castillo is missing");
    return;
  }
  std::vector<float> vertices;
  std::vector<uint32_t> indices;
  for (auto _ : state) benchmark::DoNotOptimize(engine::gl::facetMesh(*m, vertices, indices));
  state.counters["vertices_before"] = static_cast<double>(m->vertexCount());
  state.counters["vertices_after"] = static_cast<double>(vertices.size() / 12);
}
BENCHMARK(BM_FacetPropMesh)->Unit(benchmark::kMicrosecond);

// A frame whose gathered props must be made again: 500 copies of the biggest crystal prop,
// each about 4 pixels tall as the terrain flies in, put in the world, their triangles that
// can show kept and lit (the planet stage's view before the ship flies low).
static void BM_GatherFacetedProps(benchmark::State& state) {
  auto m = engine::Mesh::load("meshes/prop_safiroFucsia");
  if (!m) {
    state.SkipWithError("meshes/prop_safiroFucsia is missing");
    return;
  }
  engine::gl::GpuMesh form;
  if (!engine::gl::facetMesh(*m, form.formVertices, form.formIndices)) {
    state.SkipWithError("the prop has no faceted form");
    return;
  }
  engine::GlRenderer::Impl impl;
  engine::gl::ViewPixels view;
  view.w = 1280;
  view.h = 720;
  // 160 units away, looking down the 25 by 20 grid of props a unit apart.
  view.viewProj = glm::perspective(glm::radians(60.0f), 1280.0f / 720.0f, 0.3f, 300.0f) *
                  glm::lookAt(glm::vec3(0, 160, -40), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
  engine::gl::LightSet lights;
  lights.dirs = 1;
  lights.dirDir[0] = glm::normalize(glm::vec3(-0.3f, -0.8f, 0.5f));
  lights.dirColor[0] = glm::vec3(1.0f);
  std::vector<engine::gl::Instance> copies;
  for (int z = 0; z < 20; ++z)
    for (int x = 0; x < 25; ++x) {
      engine::gl::Instance inst;
      inst.model = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(x - 12, 0.7f, z - 10)), glm::vec3(0.7f, 1.4f, 0.7f));
      const glm::mat3 normalMat = glm::inverseTranspose(glm::mat3(inst.model));
      for (int c = 0; c < 3; ++c) inst.normalMat[c] = normalMat[c];
      inst.color = glm::vec4(1.0f);
      inst.emission = glm::vec3(0.0f);
      inst.texST = {1, 1, 0, 0};
      copies.push_back(inst);
    }
  for (auto _ : state) {
    impl.facetedVertices.clear();
    impl.facetedIndices.clear();
    for (const engine::gl::Instance& inst : copies) impl.mergeFacetedCopy(form, inst, true, lights, view);
    benchmark::DoNotOptimize(impl.facetedIndices.data());
  }
  state.counters["triangles_before"] = static_cast<double>(form.formIndices.size() / 3 * copies.size());
  state.counters["triangles_after"] = static_cast<double>(impl.facetedIndices.size() / 3);
}
BENCHMARK(BM_GatherFacetedProps)->Unit(benchmark::kMicrosecond);

// The pixel boxes a frame works out for its see-through copies (one each, to tell which may
// join an earlier draw): the title has about a hundred, so this must stay a few microseconds.
static void BM_PixelBoxes400(benchmark::State& state) {
  engine::gl::ViewPixels view;
  view.viewProj = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f) *
                  glm::lookAt(glm::vec3(0, 0, -30), glm::vec3(0), glm::vec3(0, 1, 0));
  view.w = 1280;
  view.h = 720;
  std::vector<glm::mat4> models;
  for (int i = 0; i < 400; ++i)
    models.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(i % 20 - 10, i / 20 - 10, i % 7)));
  for (auto _ : state) {
    engine::gl::PixelBox all{1e30f, 1e30f, -1e30f, -1e30f};
    for (const glm::mat4& m : models) all.add(engine::gl::pixelBoxOf(glm::vec3(-0.5f), glm::vec3(0.5f), m, view));
    benchmark::DoNotOptimize(all);
  }
  state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_PixelBoxes400)->Unit(benchmark::kMicrosecond);
