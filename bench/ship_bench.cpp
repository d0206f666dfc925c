#include <benchmark/benchmark.h>

#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"

// One fixed step of the bare asteroid stage with the ship steering and firing at full rate.
static void BM_PasoEtapaNaveDisparando(benchmark::State& state) {
  engine::setLogQuiet(true);
  engine::World world;
  world.loadScene("asteroides");
  auto* nave = world.find("nave")->getComponent<class_nave>();
  engine::Input::setButton("gun", true);
  nave->totalDisparos = 20;
  world.stepFixedFrames(50);
  int i = 0;
  for (auto _ : state) {
    engine::Input::setAxis("Horizontal", (i++ / 100) % 2 ? 1.0f : -1.0f);
    world.stepFixedFrames(1);
  }
  state.counters["disparos"] = static_cast<double>(world.findAllWithTag("disparo").size());
}
BENCHMARK(BM_PasoEtapaNaveDisparando);
