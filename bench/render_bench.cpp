// Rendering data without a window: particles, visibility and the text layout
// that every frame pays for before anything is drawn.
#include <benchmark/benchmark.h>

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
