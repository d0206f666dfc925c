// The engine's trigger step and ray query next to Bullet's collision world on
// the same scene, in the same run, step for step.
//
// Scene: n spheres of radius 1 spread over a square play plane (200 x 200 for
// 1,000 spheres, the same density for more), every other one a trigger, all
// moving at up to 5 units/s in x and z, 20 ms steps. Spheres leaving the square
// come back on the other side, so the density (and the figure) does not drift
// with the number of iterations.
//
// Each iteration times one step (or one batch of rays) of every side in turn;
// the counters are the medians of those samples in microseconds, and `ratio`
// is the engine's median over the best Bullet broadphase's median (<= 1: the
// engine is at least as fast).
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"

namespace {

constexpr float kStep = 0.02f;

float sideFor(int n) { return 200.0f * std::sqrt(static_cast<float>(n) / 1000.0f); }

float wrap(float v, float half) {
  if (v > half) return v - 2.0f * half;
  if (v < -half) return v + 2.0f * half;
  return v;
}

struct Start {
  std::vector<glm::vec3> position, velocity;
};

Start startFor(int n) {
  engine::Random::seed(7);
  float half = sideFor(n) * 0.5f;
  Start s;
  for (int i = 0; i < n; ++i) {
    s.position.push_back({engine::Random::range(-half, half), 0, engine::Random::range(-half, half)});
    s.velocity.push_back({engine::Random::range(-5.0f, 5.0f), 0, engine::Random::range(-5.0f, 5.0f)});
  }
  return s;
}

class Counter : public engine::Behaviour {
 public:
  int contacts = 0;
  void onTriggerEnter(engine::Collider&) override { ++contacts; }
  void onTriggerStay(engine::Collider&) override { ++contacts; }
};

// The engine side: spheres with bodies and a behaviour that hears the contacts.
struct EngineScene {
  engine::World world;
  std::vector<engine::Transform*> transforms;
  float half;
  explicit EngineScene(int n) : half(sideFor(n) * 0.5f) {
    Start s = startFor(n);
    for (int i = 0; i < n; ++i) {
      engine::GameObject* o = world.createObject("s");
      o->transform().setPosition(s.position[i]);
      auto* c = o->addComponent<engine::SphereCollider>();
      c->radius = 1.0f;
      c->isTrigger = (i % 2) == 0;
      o->addComponent<engine::Rigidbody>()->velocity = s.velocity[i];
      o->addComponent<Counter>();
      transforms.push_back(&o->transform());
    }
  }
  void step() {
    world.system<engine::Physics>().fixedStep();
    for (engine::Transform* t : transforms) {
      glm::vec3 p = t->localPosition();
      if (std::fabs(p.x) > half || std::fabs(p.z) > half) t->setLocalPosition({wrap(p.x, half), p.y, wrap(p.z, half)});
    }
  }
  size_t contacts() { return world.system<engine::Physics>().contactCount(); }
};

// The Bullet side: a collision world of sphere objects, triggers in one group
// and solids in another so that solid pairs are filtered out like the engine does.
struct BulletScene {
  // Sweep-and-prune as built by default keeps a second tree for ray queries,
  // updated on every move; without it (`disableRaycastAccelerator`) it is
  // Bullet's fastest broadphase for this scene's trigger step.
  enum class Broadphase { SweepAndPrune, SweepAndPruneNoRayTree, Tree };
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  std::unique_ptr<btBroadphaseInterface> broadphase;
  std::unique_ptr<btCollisionWorld> world;
  btSphereShape shape{1.0f};
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<glm::vec3> position, velocity;
  float half;
  size_t lastContacts = 0;

  BulletScene(int n, Broadphase kind) : half(sideFor(n) * 0.5f) {
    if (kind != Broadphase::Tree) {
      btVector3 lo(-half - 10, -10, -half - 10), hi(half + 10, 10, half + 10);
      broadphase = std::make_unique<btAxisSweep3>(lo, hi, static_cast<unsigned short>(std::min(n + 16, 16383)), nullptr,
                                                  kind == Broadphase::SweepAndPruneNoRayTree);
    } else {
      broadphase = std::make_unique<btDbvtBroadphase>();
    }
    world = std::make_unique<btCollisionWorld>(&dispatcher, broadphase.get(), &config);
    Start s = startFor(n);
    position = s.position;
    velocity = s.velocity;
    for (int i = 0; i < n; ++i) {
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(&shape);
      btTransform t;
      t.setIdentity();
      t.setOrigin(btVector3(position[i].x, position[i].y, position[i].z));
      o->setWorldTransform(t);
      bool trigger = (i % 2) == 0;
      int group = trigger ? 1 : 2;
      int mask = trigger ? (1 | 2) : 1;
      world->addCollisionObject(o.get(), group, mask);
      objects.push_back(std::move(o));
    }
  }
  ~BulletScene() {
    for (auto& o : objects) world->removeCollisionObject(o.get());
  }
  void step() {
    for (size_t i = 0; i < objects.size(); ++i) {
      glm::vec3& p = position[i];
      p += velocity[i] * kStep;
      p.x = wrap(p.x, half);
      p.z = wrap(p.z, half);
      objects[i]->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
    }
    world->performDiscreteCollisionDetection();
    size_t contacts = 0;
    int m = dispatcher.getNumManifolds();
    for (int i = 0; i < m; ++i) contacts += dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0;
    lastContacts = contacts;
  }
};

template <class F>
double micros(F&& f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void report(benchmark::State& state, const std::vector<double>& ours, const std::vector<double>& sap,
            const std::vector<double>& tree) {
  double e = median(ours), s = median(sap), t = median(tree);
  state.counters["engine_us"] = e;
  state.counters["bullet_sap_us"] = s;
  state.counters["bullet_dbvt_us"] = t;
  state.counters["ratio"] = e / std::max(1e-9, std::min(s, t));
}

// The trigger step against sweep-and-prune without its ray tree too.
void report(benchmark::State& state, const std::vector<double>& ours, const std::vector<double>& sap,
            const std::vector<double>& sapNoRays, const std::vector<double>& tree) {
  report(state, ours, sap, tree);
  double e = median(ours), s = median(sapNoRays);
  state.counters["bullet_sap_norays_us"] = s;
  state.counters["ratio"] = e / std::max(1e-9, std::min({median(sap), s, median(tree)}));
}

void BM_PeerTriggerStep(benchmark::State& state) {
  engine::setLogQuiet(true);
  const int n = static_cast<int>(state.range(0));
  EngineScene ours(n);
  BulletScene sap(n, BulletScene::Broadphase::SweepAndPrune), tree(n, BulletScene::Broadphase::Tree);
  BulletScene sapNoRays(n, BulletScene::Broadphase::SweepAndPruneNoRayTree);
  // A few steps first so that every side has its contacts and caches.
  for (int i = 0; i < 5; ++i) {
    ours.step();
    sap.step();
    sapNoRays.step();
    tree.step();
  }
  std::vector<double> a, b, b2, c;
  for (auto _ : state) {
    a.push_back(micros([&] { ours.step(); }));
    b.push_back(micros([&] { sap.step(); }));
    b2.push_back(micros([&] { sapNoRays.step(); }));
    c.push_back(micros([&] { tree.step(); }));
  }
  report(state, a, b, b2, c);
  state.counters["engine_contacts"] = static_cast<double>(ours.contacts());
  state.counters["bullet_contacts"] = static_cast<double>(tree.lastContacts);
}
BENCHMARK(BM_PeerTriggerStep)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Rays of 100 units along x across the plane, 64 a batch, after one step.
void BM_PeerRaycast(benchmark::State& state) {
  engine::setLogQuiet(true);
  const int n = static_cast<int>(state.range(0));
  EngineScene ours(n);
  BulletScene sap(n, BulletScene::Broadphase::SweepAndPrune), tree(n, BulletScene::Broadphase::Tree);
  ours.world.step(kStep);
  sap.step();
  tree.step();
  const float half = sideFor(n) * 0.5f;
  constexpr int kBatch = 64;
  int oursHits = 0, bulletHits = 0;
  // Each side walks the same rows, batch after batch, across the whole plane.
  float zOurs = -half, zSap = -half, zTree = -half;
  auto bulletRays = [&](BulletScene& b, float& z, int& hits) {
    for (int i = 0; i < kBatch; ++i) {
      btVector3 from(-half * 0.5f, 0, z), to(-half * 0.5f + 100.0f, 0, z);
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      b.world->rayTest(from, to, cb);
      hits += cb.hasHit();
      z = z >= half ? -half : z + 0.37f * (half / 100.0f);
    }
  };
  std::vector<double> a, b, c;
  for (auto _ : state) {
    a.push_back(micros([&] {
                  float& z = zOurs;
                  for (int i = 0; i < kBatch; ++i) {
                    auto h = engine::Physics::raycast({-half * 0.5f, 0.0f, z}, {1, 0, 0}, 100.0f);
                    oursHits += h.has_value();
                    z = z >= half ? -half : z + 0.37f * (half / 100.0f);
                  }
                }) /
                kBatch);
    int ignored = 0;
    b.push_back(micros([&] { bulletRays(sap, zSap, ignored); }) / kBatch);
    c.push_back(micros([&] { bulletRays(tree, zTree, bulletHits); }) / kBatch);
  }
  report(state, a, b, c);
  double rays = static_cast<double>(state.iterations()) * kBatch;
  state.counters["engine_hit_rate"] = oursHits / std::max(1.0, rays);
  state.counters["bullet_hit_rate"] = bulletHits / std::max(1.0, rays);
}
BENCHMARK(BM_PeerRaycast)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
