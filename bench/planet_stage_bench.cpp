// A planet-stage fixed step at full waves: the generated terrain scrolling, the
// waves of the hardest difficulty alive (ten at a time, up to three waves), their
// shots, and the autopilot flying and firing.
#include <benchmark/benchmark.h>

#include <optional>
#include <random>
#include <vector>

#include "enemies/class_base_Enemigo.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/entradasPorDefecto.hpp"
#include "pilots/pilotoAutomatico.hpp"

namespace {
int enemigosVivos(engine::World& w) {
  int n = 0;
  for (int k = 1; k <= 10; ++k) n += static_cast<int>(w.findAllWithTag("enemigo" + std::to_string(k)).size());
  return n;
}

void rellenar(engine::World& w, std::vector<engine::Ref<engine::GameObject>>& extra) {
  std::erase_if(extra, [](auto& r) { return !r; });
  // Three waves of ten of the planet's kinds.
  while (extra.size() < 30) {
    const int k = 1 + static_cast<int>(extra.size()) % 3;
    auto* o = w.instantiate(engine::Template{"enemigos/Enemigo" + std::to_string(k)}, {-10, 0, 20},
                            engine::eulerToQuat({90, 0, 0}));
    if (!o) break;
    o->getComponent<class_base_Enemigo>()->MoverEnemigo(true);
    extra.push_back(o);
  }
}
// The planet stage of the hardest world on a seeded short route, stepped past
// its start sequence so that the scroll runs.
void etapaEnMarcha(engine::World& w) {
  engine::setLogQuiet(true);
  engine::Random::seed(7);
  auto e = entradasPorDefecto::para(3, 7);
  e.longitudRuta = 12;
  entradasPorDefecto::crearPortador(w, e);
  w.loadScene("planeta");
  for (int i = 0; i < 50 * 6; ++i) w.step(0.02);
}
}  // namespace

static void BM_PlanetStageStepFullWaves(benchmark::State& state) {
  engine::World w;
  etapaEnMarcha(w);
  piloto::pilotoAutomatico pilot(7);
  auto* lg = w.findObjectOfType<LevelGeneration>();
  std::vector<engine::Ref<engine::GameObject>> extra;
  for (auto _ : state) {
    state.PauseTiming();
    rellenar(w, extra);
    if (auto* nave = class_nave::deEscena()) nave->invencible = true;
    if (lg && lg->tope && !lg->topefinal) lg->habilitarMovimientoMapaLlegada();
    state.ResumeTiming();
    pilot.pilotar(w);
    w.step(0.02);
  }
  state.counters["enemies"] = enemigosVivos(w);
  state.counters["tiles"] = lg ? static_cast<double>(lg->getTodasLasTejas().size()) : 0.0;
}
BENCHMARK(BM_PlanetStageStepFullWaves)->Unit(benchmark::kMicrosecond)->Iterations(1500);

// The autopilot's 35 looks down at the ground around the ship in the planet
// stage, after a step has moved things: cast one by one (Arg 0) or together
// (Arg 1), through triggers as the pilot looks. The world step is not timed.
static void BM_PlanetGroundLooks(benchmark::State& state) {
  engine::World w;
  etapaEnMarcha(w);
  std::vector<engine::Ray> rayos;
  std::vector<std::optional<engine::RaycastHit>> golpes(35);
  const bool juntas = state.range(0) != 0;
  int halladas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.step(0.02);
    const class_nave* nave = class_nave::deEscena();
    const glm::vec3 p = nave ? nave->posicionCuerpo() : glm::vec3(0.0f);
    rayos.clear();
    for (float dx : {0.0f, -2.5f, 2.5f, -5.0f, 5.0f, -8.0f, 8.0f})
      for (float dz : {-1.5f, 0.0f, 2.0f, 4.5f, 7.5f})
        rayos.emplace_back(glm::vec3(p.x + dx, 60.0f, p.z + dz), glm::vec3(0, -1, 0));
    state.ResumeTiming();
    if (juntas) {
      engine::Physics::raycastAll(rayos, golpes, 120.0f, engine::kAllLayers, engine::TriggerQuery::Ignore);
    } else {
      for (size_t i = 0; i < rayos.size(); ++i)
        golpes[i] = engine::Physics::raycast(rayos[i].origin, rayos[i].direction, 120.0f, engine::kAllLayers,
                                             engine::TriggerQuery::Ignore);
    }
    for (const auto& g : golpes) halladas += g.has_value();
  }
  state.counters["hits_per_look"] = static_cast<double>(halladas) / (35.0 * static_cast<double>(state.iterations()));
  state.counters["colliders"] = static_cast<double>(w.system<engine::Physics>().colliderCount());
}
BENCHMARK(BM_PlanetGroundLooks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The autopilot's move choice over its one-second look-ahead, with a seeded
// crowd of N threats around the ship (half of them shots, half foes on their
// paths), as the stages give it every step: its working room kept between calls.
static void BM_PilotMoveChoice(benchmark::State& state) {
  const cuadrado campo{-20.0f, 5.0f, -17.0f, 10.0f};
  std::mt19937 azar(11);
  auto en = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(azar); };
  const glm::vec3 p(-7.0f, 0.0f, -5.0f);
  std::vector<piloto::Amenaza> amenazas;
  for (int j = 0; j < state.range(0); ++j) {
    piloto::Amenaza a;
    a.posicion = p + glm::vec3(en(-12.0f, 12.0f), 0.0f, en(-4.0f, 14.0f));
    a.radio = en(1.8f, 3.5f);
    if (j % 2) {
      a.velocidad = glm::vec3(en(-4.0f, 4.0f), 0.0f, en(-30.0f, -8.0f));
    } else {
      glm::vec3 at = a.posicion;
      for (int k = 0; k < 57; ++k) a.ruta.push_back(at += glm::vec3(0.1f, 0.0f, -0.2f));
    }
    amenazas.push_back(std::move(a));
  }
  piloto::PlanMovimiento plan;
  int derecha = 0;
  for (auto _ : state) {
    const glm::ivec2 m = piloto::elegirMovimiento(campo, 12.0f, p, {3.0f, 0.0f, 1.0f}, amenazas, 0.02f, plan);
    derecha += m.x > 0;
    benchmark::DoNotOptimize(derecha);
  }
}
BENCHMARK(BM_PilotMoveChoice)->Arg(4)->Arg(16)->Arg(32);
