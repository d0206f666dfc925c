// Engine core: the fixed step over many objects, and tag, type and name lookups among them.
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"

namespace {
class Spinner : public engine::Behaviour {
 public:
  float angle = 0;
  void fixedUpdate() override {
    angle += 1.5f;
    transform().setLocalPosition(transform().localPosition() + glm::vec3(0.01f, 0, 0));
  }
};

// A component most objects do not have.
class Rare : public engine::Behaviour {};

void populate(engine::World& w, int n) {
  for (int i = 0; i < n; ++i) {
    auto* o = w.createObject(std::string("o").append(std::to_string(i)));  // GCC 12 -Wrestrict misreads "o" + s
    o->setTag(i % 10 == 0 ? "enemigo1" : "Untagged");
    o->addComponent<Spinner>();
  }
  w.createObject("nave")->setTag("nave");
}
}  // namespace

static void BM_FixedStep2000Objects(benchmark::State& state) {
  engine::World w;
  populate(w, 2000);
  w.step(0.02);
  for (auto _ : state) w.step(0.02);
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FixedStep2000Objects)->Unit(benchmark::kMicrosecond);

static void BM_FindWithTagAmong2000(benchmark::State& state) {
  engine::World w;
  populate(w, 2000);
  for (auto _ : state) benchmark::DoNotOptimize(w.findWithTag("nave"));
}
BENCHMARK(BM_FindWithTagAmong2000);

static void BM_FindAllWithTag200Of2000(benchmark::State& state) {
  engine::World w;
  populate(w, 2000);
  for (auto _ : state) benchmark::DoNotOptimize(w.findAllWithTag("enemigo1"));
}
BENCHMARK(BM_FindAllWithTag200Of2000)->Unit(benchmark::kMicrosecond);

static void BM_FindByName(benchmark::State& state) {
  engine::World w;
  populate(w, 2000);
  for (auto _ : state) benchmark::DoNotOptimize(w.find("nave"));
}
BENCHMARK(BM_FindByName)->Unit(benchmark::kMicrosecond);

static void BM_FindObjectsOfType20Of2000(benchmark::State& state) {
  engine::World w;
  populate(w, 2000);
  for (int i = 0; i < 2000; i += 100) w.allObjects()[static_cast<size_t>(i)]->addComponent<Rare>();
  for (auto _ : state) benchmark::DoNotOptimize(w.findObjectsOfType<Rare>());
}
BENCHMARK(BM_FindObjectsOfType20Of2000)->Unit(benchmark::kMicrosecond);

// A frame over 2000 objects of which only 20 have a behaviour with an update.
static void BM_FrameWith20Of2000Behaving(benchmark::State& state) {
  engine::World w;
  for (int i = 0; i < 2000; ++i) {
    auto* o = w.createObject(std::string("o").append(std::to_string(i)));
    if (i % 100 == 0)
      o->addComponent<Spinner>();
    else
      o->addComponent<Rare>();
  }
  w.step(0.02);
  for (auto _ : state) w.step(0.02);
}
BENCHMARK(BM_FrameWith20Of2000Behaving)->Unit(benchmark::kMicrosecond);
