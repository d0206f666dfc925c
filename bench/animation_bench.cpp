// Noise, curves and animators: the costs behind terrain building and bosses.
#include <benchmark/benchmark.h>

#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/curve.hpp"
#include "engine/engine.hpp"
#include "engine/noise.hpp"

// Times noise and curve evaluation in tight loops, and whole world steps with 200 animators or
// audio sources. Inputs are built before the timed loops, and the numeric results pass through
// DoNotOptimize because the compiler could otherwise drop the work. The world cases carry state
// from one iteration into the next.
static void BM_PerlinMap64x64(benchmark::State& state) {
  double offset = 1e6;
  for (auto _ : state) {
    double sum = 0;
    for (int z = 0; z < 64; ++z)
      for (int x = 0; x < 64; ++x) sum += engine::perlinNoise((x + offset) / 12.5, (z + offset) / 12.5);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 64 * 64);
}
BENCHMARK(BM_PerlinMap64x64)->Unit(benchmark::kMicrosecond);

static void BM_CurveEvaluate(benchmark::State& state) {
  engine::Curve c;
  for (int i = 0; i <= 8; ++i) c.addKey(i * 0.125f, (i % 3) * 0.5f);
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.evaluate(t));
    // t is tested before it grows, so a sweep takes one sample just past the last key at 1, then
    // restarts at 0.
    t = t > 1.0f ? 0.0f : t + 0.001f;
  }
}
BENCHMARK(BM_CurveEvaluate);

static void BM_FrameWith200Animators(benchmark::State& state) {
  std::string error;
  auto ctrl = engine::AnimatorController::parse(engine::Json::parse(R"({
    "parameters": {"estado": "int"},
    "states": {"a": {"clip": "spin"}, "b": {"clip": "spin"}},
    "transitions": [{"from": "a", "to": "b", "conditions": [["estado", "equals", 1]]},
                    {"from": "b", "to": "a", "conditions": [["estado", "equals", 0]]}],
    "clips": {"spin": {"length": 2, "tracks": [
      {"path": "", "property": "rotation.y", "keys": [[0, 0], [2, 360]]},
      {"path": "", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 1, 0], [2, 0, 0, 0]]}]}}})"),
                                                "bench", error);
  engine::World w;
  std::vector<engine::Animator*> all;
  for (int i = 0; i < 200; ++i) {
    auto* a = w.createObject("boss")->addComponent<engine::Animator>();
    a->setController(ctrl);
    all.push_back(a);
  }
  // The first step runs untimed, so one-off start work stays out of the figure.
  w.step(0.02);
  int frame = 0;
  for (auto _ : state) {
    // Frame 50 sends 1, which meets the a to b condition, and frame 100 sends 0 for the way back,
    // so transitions stay in the measured mix.
    if (++frame % 50 == 0)
      for (auto* a : all) a->setInteger("estado", (frame / 50) % 2);
    w.step(0.02);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameWith200Animators)->Unit(benchmark::kMicrosecond);

static void BM_FrameWith200PlayingSources(benchmark::State& state) {
  engine::World w;
  for (int i = 0; i < 200; ++i) {
    auto* s = w.createObject("speaker")->addComponent<engine::AudioSource>();
    s->clip = "shot";
    // Looping is set so that the load need not fade as simulated time passes the clip's end.
    s->loop = true;
    s->play();
  }
  for (auto _ : state) w.step(0.02);
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameWith200PlayingSources)->Unit(benchmark::kMicrosecond);
