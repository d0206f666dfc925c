// A busy stage step: 100 enemies, 200 asteroids and 50 shots alive.
#include <benchmark/benchmark.h>

#include "enemies/controlEnemigo.hpp"
#include "engine/engine.hpp"
#include "stages/class_asteroides.hpp"
#include "ship/class_nave.hpp"
#include "weapons/mover_disparo.hpp"

namespace {
// Times a stage step under a steady load. Before each step, with the timer paused, rellenar drops
// references whose objects are gone and instantiates replacements up to the target counts, so
// losses in one step don't lighten the next.
struct Poblacion {
  std::vector<engine::Ref<engine::GameObject>> enemigos, asteroides, disparos;
};

void rellenar(engine::World& w, Poblacion& p) {
  auto vivos = [](std::vector<engine::Ref<engine::GameObject>>& v) { std::erase_if(v, [](auto& r) { return !r; }); };
  vivos(p.enemigos);
  vivos(p.asteroides);
  vivos(p.disparos);
  while (p.enemigos.size() < 100) {
    // The kind follows the current size: 0 gives Enemigo1, 9 gives Enemigo10 and 10 wraps to
    // Enemigo1, so a replacement may differ from the kind lost.
    int k = static_cast<int>(p.enemigos.size()) % 10 + 1;
    auto* o = w.instantiate(engine::Template{"enemigos/Enemigo" + std::to_string(k)}, {-10, 0, 20},
                            engine::eulerToQuat({90, 0, 0}));
    // A null result would leave the size unchanged and the loop endless, so filling stops short
    // instead.
    if (!o) break;
    o->getComponent<controlEnemigoComun>()->MoverEnemigo(true);
    p.enemigos.push_back(o);
  }
  while (p.asteroides.size() < 200) {
    // Columns repeat after 25 and rows after 8, so sizes 0 to 199 give 200 different spots; size
    // 30 gives x -15, z 16.
    float x = -20.0f + static_cast<float>(p.asteroides.size() % 25);
    auto* o = w.instantiate(engine::Template{"astre_" + std::to_string(p.asteroides.size() % 9)},
                            {x, 0, 10.0f + static_cast<float>(p.asteroides.size() % 8)}, engine::eulerToQuat({0, 180, 0}));
    if (!o) break;
    p.asteroides.push_back(o);
  }
  while (p.disparos.size() < 50) {
    float x = -20.0f + static_cast<float>(p.disparos.size() % 25);
    auto* o = w.instantiate(engine::Template{"disparo"}, {x, 0, -15}, engine::eulerToQuat({90, 0, 0}));
    if (!o) break;
    p.disparos.push_back(o);
  }
}
}  // namespace

static void BM_StageStep100Enemies200Asteroids50Shots(benchmark::State& state) {
  engine::setLogQuiet(true);
  engine::World w;
  w.loadScene("asteroides");
  w.step(0.02);
  Poblacion p;
  for (auto _ : state) {
    state.PauseTiming();
    rellenar(w, p);
    if (auto* nave = class_nave::deEscena()) nave->invencible = true;
    state.ResumeTiming();
    w.step(0.02);
  }
}
BENCHMARK(BM_StageStep100Enemies200Asteroids50Shots)->Unit(benchmark::kMicrosecond);
