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

// A root with 500 children, moved every step: each child's world point is asked
// once, so each one works out its world matrix from the moved root again.
static void BM_ChildPointsAfterTheParentMoved500(benchmark::State& state) {
  engine::World w;
  auto* root = w.createObject("tile");
  std::vector<engine::Transform*> kids;
  for (int i = 0; i < 500; ++i) {
    auto* o = w.createObject("prop");
    o->transform().setParent(&root->transform(), false);
    o->transform().setLocalPosition({static_cast<float>(i % 20), 0.5f, static_cast<float>(i / 20)});
    o->transform().setLocalEulerAngles({0, static_cast<float>(i), 0});
    o->transform().setLocalScale({1.5f, 1.5f, 1.5f});
    kids.push_back(&o->transform());
  }
  float x = 0;
  for (auto _ : state) {
    x += 0.25f;
    root->transform().setLocalPosition({x, 0, 0});
    glm::vec3 sum(0.0f);
    for (engine::Transform* t : kids) sum += t->transformPoint({0, 1, 0});
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_ChildPointsAfterTheParentMoved500)->Unit(benchmark::kMicrosecond);

// One object made from its template and destroyed again, over and over.
static void instantiateAndDestroy(benchmark::State& state, const char* templateName) {
  engine::World w;
  w.createScene("bench");
  const engine::Template shot{templateName};
  for (auto _ : state) {
    engine::GameObject* o = w.instantiate(shot, {1, 2, 3}, glm::quat(1, 0, 0, 0));
    benchmark::DoNotOptimize(o);
    w.destroy(o);
    w.flushDestroyed();
  }
}

// The enemy shot of the voyage.
static void BM_InstantiateEnemyShot(benchmark::State& state) { instantiateAndDestroy(state, "disparo_enemigo"); }
BENCHMARK(BM_InstantiateEnemyShot)->Unit(benchmark::kMicrosecond);

// The ship's shot (the most built object of the practice stage).
static void BM_InstantiateShipShot(benchmark::State& state) { instantiateAndDestroy(state, "disparo"); }
BENCHMARK(BM_InstantiateShipShot)->Unit(benchmark::kMicrosecond);
