// Planet-stage terrain: building the whole tile grid (height maps, band
// textures, meshes, props and the landmark) for routes of growing length.
// The stage waits 3 s before it scales the world, so the build must be far
// shorter than that.
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "core/datosEnEscenas.hpp"
#include "stages/LevelGeneration.hpp"

static void BM_GeneratePlanetTerrain(benchmark::State& state) {
  engine::setLogQuiet(true);
  const int rows = static_cast<int>(state.range(0));
  size_t tiles = 0, objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::World w;
      engine::GameObject* carrier = w.instantiate(engine::Template{"pasarObjetosParametros"});
      carrier->setName("pasarObjetosParametros");
      auto* d = carrier->getComponent<datosEnEscenas>();
      d->setSemilla(200.0f);
      d->setSemillaSumatoria(347.25f);
      d->longitudRuta = rows;
      d->tipoMundo = {1, 4};
      d->mundoActual = 11;
      w.dontDestroyOnLoad(carrier);
      state.ResumeTiming();
      w.loadScene("planeta");
      w.step(0.02);  // the generator builds the grid before its first frame
      state.PauseTiming();
      tiles = w.find("cargadorTerrenosProcedural")->getComponent<LevelGeneration>()->getTodasLasTejas().size();
      objects = w.objectCount();
    }
    state.ResumeTiming();
  }
  state.counters["tiles"] = static_cast<double>(tiles);
  state.counters["objects"] = static_cast<double>(objects);
  engine::setLogQuiet(false);
}
BENCHMARK(BM_GeneratePlanetTerrain)->Arg(5)->Arg(10)->Arg(25)->Unit(benchmark::kMillisecond);
