#pragma once
// Helpers shared by the physics tests.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"

// Writes "enter <own>-<other>", "stay ..." and "exit ..." into a shared journal.
class ContactLog : public engine::Behaviour {
 public:
  static std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
  }
  // Destroys its own object at the first contact (like a shot that ends).
  bool destroyOnEnter = false;
  int enters = 0;

  void onTriggerEnter(engine::Collider& other) override {
    ++enters;
    note("enter", other);
    if (destroyOnEnter) engine::destroy(&gameObject());
  }
  void onTriggerStay(engine::Collider& other) override { note("stay", other); }
  void onTriggerExit(engine::Collider& other) override { note("exit", other); }

 private:
  void note(const char* what, engine::Collider& other) {
    journal().push_back(std::string(what) + " " + gameObject().name() + "-" + other.gameObject().name());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ContactLog::journal().clear();
    engine::setLogQuiet(true);
  }
  void TearDown() override { engine::setLogQuiet(false); }

  // One fixed step; returns the contacts it delivered.
  std::vector<std::string> step() {
    ContactLog::journal().clear();
    world.step(0.02);
    return ContactLog::journal();
  }

  engine::GameObject* sphere(const std::string& name, glm::vec3 at, float radius, bool trigger = true,
                             bool body = false) {
    engine::GameObject* o = world.createObject(name);
    o->transform().setPosition(at);
    auto* c = o->addComponent<engine::SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    if (body) o->addComponent<engine::Rigidbody>();
    o->addComponent<ContactLog>();
    return o;
  }

  // `n` spheres, boxes and capsules in turn (seeded), placed within `half` of the origin
  // across and from `low` to `high` up, turned about y and z, spheres up to `maxRadius`;
  // every fifth a trigger, on layers 0 to 3 in turn.
  std::vector<engine::Collider*> mixedShapes(int n, float half, float low, float high, float maxRadius) {
    using namespace engine;
    std::vector<Collider*> made;
    Random::seed(3);
    for (int i = 0; i < n; ++i) {
      GameObject* o = world.createObject(concat("c", i));
      o->transform().setPosition({Random::range(-half, half), Random::range(low, high), Random::range(-half, half)});
      o->transform().setEulerAngles({0, Random::range(0.0f, 360.0f), Random::range(0.0f, 30.0f)});
      switch (i % 3) {
        case 0:
          made.push_back(o->addComponent<SphereCollider>());
          static_cast<SphereCollider*>(made.back())->radius = Random::range(0.2f, maxRadius);
          break;
        case 1:
          made.push_back(o->addComponent<BoxCollider>());
          static_cast<BoxCollider*>(made.back())->size = {Random::range(0.5f, 4.0f), 1.0f, Random::range(0.5f, 4.0f)};
          break;
        default:
          made.push_back(o->addComponent<CapsuleCollider>());
          break;
      }
      made.back()->isTrigger = i % 5 == 0;
      o->setLayer(i % 4);
    }
    return made;
  }

  engine::World world;
};

using Journal = std::vector<std::string>;

// A sphere collider with a contact log; `body` gives it a rigidbody without gravity.
inline engine::GameObject* ball(engine::World& w, const char* name, glm::vec3 at, float radius, bool trigger,
                                bool body) {
  engine::GameObject* o = w.createObject(name);
  o->transform().setPosition(at);
  auto* c = o->addComponent<engine::SphereCollider>();
  c->radius = radius;
  c->isTrigger = trigger;
  if (body) o->addComponent<engine::Rigidbody>()->useGravity = false;
  o->addComponent<ContactLog>();
  return o;
}

// One fixed step of `w`; returns the contacts it delivered.
inline Journal stepOnce(engine::World& w) {
  ContactLog::journal().clear();
  w.step(0.02);
  return ContactLog::journal();
}
