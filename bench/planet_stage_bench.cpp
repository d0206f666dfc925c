// A planet-stage fixed step at full waves: the generated terrain scrolling, the
// waves of the hardest difficulty alive (ten at a time, up to three waves), their
// shots, and the autopilot flying and firing.
#include <benchmark/benchmark.h>

#include "enemies/class_base_Enemigo.hpp"
#include "engine/engine.hpp"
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
}  // namespace

static void BM_PlanetStageStepFullWaves(benchmark::State& state) {
  engine::setLogQuiet(true);
  engine::Random::seed(7);
  engine::World w;
  auto e = entradasPorDefecto::para(3, 7);
  e.longitudRuta = 12;
  entradasPorDefecto::crearPortador(w, e);
  w.loadScene("planeta");
  piloto::pilotoAutomatico pilot(7);
  // Past the start sequence, with the scroll running.
  for (int i = 0; i < 50 * 6; ++i) w.step(0.02);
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
