// Trigger detection and ray casts among many moving colliders, and among
// many still ones with a few moving.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"

namespace {

class Counter : public engine::Behaviour {
 public:
  int contacts = 0;
  void onTriggerEnter(engine::Collider&) override { ++contacts; }
  void onTriggerStay(engine::Collider&) override { ++contacts; }
};

// n spheres spread over a 200 x 200 play plane, every one a trigger with a body, all moving.
std::vector<engine::Transform*> populate(engine::World& world, int n) {
  std::vector<engine::Transform*> placed;
  engine::Random::seed(7);
  for (int i = 0; i < n; ++i) {
    engine::GameObject* o = world.createObject("s");
    o->transform().setPosition({engine::Random::range(-100.0f, 100.0f), 0, engine::Random::range(-100.0f, 100.0f)});
    auto* c = o->addComponent<engine::SphereCollider>();
    c->radius = 1.0f;
    c->isTrigger = (i % 2) == 0;
    auto* rb = o->addComponent<engine::Rigidbody>();
    rb->velocity = {engine::Random::range(-5.0f, 5.0f), 0, engine::Random::range(-5.0f, 5.0f)};
    o->addComponent<Counter>();
    placed.push_back(&o->transform());
  }
  return placed;
}

// Spheres leaving the play plane come back on the other side, so the density
// (and the figure) does not depend on how many iterations run.
void wrapAround(const std::vector<engine::Transform*>& placed) {
  auto wrap = [](float v) { return v > 100.0f ? v - 200.0f : v < -100.0f ? v + 200.0f : v; };
  for (engine::Transform* t : placed) {
    glm::vec3 p = t->localPosition();
    if (std::fabs(p.x) > 100.0f || std::fabs(p.z) > 100.0f) t->setLocalPosition({wrap(p.x), p.y, wrap(p.z)});
  }
}

void BM_TriggerStep1000MovingSpheres(benchmark::State& state) {
  engine::setLogQuiet(true);
  engine::World world;
  auto placed = populate(world, 1000);
  engine::Physics& physics = world.system<engine::Physics>();
  for (auto _ : state) {
    physics.fixedStep();
    wrapAround(placed);
    benchmark::DoNotOptimize(physics.contactCount());
  }
  state.counters["contacts"] = static_cast<double>(physics.contactCount());
}
BENCHMARK(BM_TriggerStep1000MovingSpheres)->Unit(benchmark::kMicrosecond);

// A terrain-like scene: 1,000 trigger spheres with bodies standing still,
// crowded enough to touch, and Arg(0) of them moving each step (the rest
// keep their contacts from step to step).
void BM_TriggerStep1000MostlyStill(benchmark::State& state) {
  engine::setLogQuiet(true);
  engine::World world;
  const int moving = static_cast<int>(state.range(0));
  std::vector<engine::Transform*> placed;
  engine::Random::seed(7);
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject* o = world.createObject("s");
    o->transform().setPosition({engine::Random::range(-30.0f, 30.0f), 0, engine::Random::range(-30.0f, 30.0f)});
    auto* c = o->addComponent<engine::SphereCollider>();
    c->radius = 1.0f;
    c->isTrigger = true;
    auto* rb = o->addComponent<engine::Rigidbody>();
    rb->useGravity = false;
    if (i < moving) rb->velocity = {engine::Random::range(-5.0f, 5.0f), 0, engine::Random::range(-5.0f, 5.0f)};
    o->addComponent<Counter>();
    placed.push_back(&o->transform());
  }
  engine::Physics& physics = world.system<engine::Physics>();
  auto wrap = [](float v) { return v > 30.0f ? v - 60.0f : v < -30.0f ? v + 60.0f : v; };
  for (auto _ : state) {
    physics.fixedStep();
    for (int i = 0; i < moving; ++i) {
      glm::vec3 p = placed[static_cast<size_t>(i)]->localPosition();
      if (std::fabs(p.x) > 30.0f || std::fabs(p.z) > 30.0f)
        placed[static_cast<size_t>(i)]->setLocalPosition({wrap(p.x), p.y, wrap(p.z)});
    }
    benchmark::DoNotOptimize(physics.contactCount());
  }
  state.counters["contacts"] = static_cast<double>(physics.contactCount());
}
BENCHMARK(BM_TriggerStep1000MostlyStill)->Arg(0)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_Raycast100UnitsAmong1000(benchmark::State& state) {
  engine::setLogQuiet(true);
  engine::World world;
  populate(world, 1000);
  world.step(0.02);
  int hits = 0;
  float z = -100.0f;
  for (auto _ : state) {
    auto h = engine::Physics::raycast({-50.0f, 0.0f, z}, {1, 0, 0}, 100.0f);
    hits += h.has_value();
    z = z >= 100.0f ? -100.0f : z + 0.37f;
  }
  state.counters["hitRate"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Raycast100UnitsAmong1000)->Unit(benchmark::kMicrosecond);

}  // namespace
