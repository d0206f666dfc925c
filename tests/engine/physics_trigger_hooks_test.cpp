// A behaviour gets the trigger calls its type overrides, each kind on its own:
// one that overrides only enter, only stay or only exit hears just that one,
// and a behaviour whose parent type overrides one hears it too.
#include "physics_support.hpp"

using namespace engine;

namespace {

class Heard : public Behaviour {
 public:
  static Journal& journal() {
    static Journal j;
    return j;
  }

 protected:
  void note(const char* what, Collider& other) {
    journal().push_back(std::string(what) + " " + gameObject().name() + "-" + other.gameObject().name());
  }
};
class EntersOnly : public Heard {
 public:
  void onTriggerEnter(Collider& o) override { note("enter", o); }
};
class StaysOnly : public Heard {
 public:
  void onTriggerStay(Collider& o) override { note("stay", o); }
};
class ExitsOnly : public Heard {
 public:
  void onTriggerExit(Collider& o) override { note("exit", o); }
};
class StaysByParent : public StaysOnly {};
// Gives another object a behaviour that hears stays, on its first enter.
class GivesStayHearer : public Heard {
 public:
  GameObject* to = nullptr;
  void onTriggerEnter(Collider&) override {
    if (to && !to->getComponent<StaysOnly>()) to->addComponent<StaysOnly>();
  }
};

}  // namespace

TEST(TriggerHooks, EachKindIsTheTypesOwnOrItsParents) {
  struct Row {
    uint16_t hooks, expected;
    const char* what;
  };
  const Row rows[] = {
      {Behaviour::hooksOf<EntersOnly>(), hooks::Triggers | hooks::TriggerEnter, "enter only"},
      {Behaviour::hooksOf<StaysOnly>(), hooks::Triggers | hooks::TriggerStay, "stay only"},
      {Behaviour::hooksOf<ExitsOnly>(), hooks::Triggers | hooks::TriggerExit, "exit only"},
      {Behaviour::hooksOf<StaysByParent>(), hooks::Triggers | hooks::TriggerStay, "stay from the parent type"},
      {Behaviour::hooksOf<ContactLog>(), hooks::Triggers | hooks::TriggerEnter | hooks::TriggerStay | hooks::TriggerExit,
       "all three"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.hooks, r.expected) << r.what;
}

TEST_F(PhysicsTest, EachBehaviourHearsTheKindsOfContactItsTypeOverrides) {
  // A moving body passes through a trigger; the trigger's object carries one
  // behaviour of each kind, the body's object one that hears stays by its parent type.
  GameObject* gate = world.createObject("gate");
  gate->addComponent<SphereCollider>()->isTrigger = true;
  gate->addComponent<EntersOnly>();
  gate->addComponent<StaysOnly>();
  gate->addComponent<ExitsOnly>();
  GameObject* ship = world.createObject("ship");
  ship->transform().setPosition({3, 0, 0});
  ship->addComponent<SphereCollider>();
  ship->addComponent<Rigidbody>()->useGravity = false;
  ship->addComponent<StaysByParent>();
  Journal heard;
  for (float x : {3.0f, 0.5f, 0.0f, 3.0f}) {
    ship->transform().setPosition({x, 0, 0});
    Heard::journal().clear();
    world.step(0.02);
    heard.insert(heard.end(), Heard::journal().begin(), Heard::journal().end());
  }
  EXPECT_EQ(heard, (Journal{"enter gate-ship", "stay gate-ship", "stay ship-gate", "exit gate-ship"}));
}

TEST_F(PhysicsTest, AStayIsHeardByABehaviourAddedEarlierInTheSameStep) {
  // Two objects in contact with no behaviour that hears it; in a later step an
  // enter, delivered before the stays, gives the first one such a behaviour:
  // it hears that step's stay.
  GameObject* rock = world.createObject("rock");
  rock->addComponent<SphereCollider>()->isTrigger = true;
  GameObject* stone = world.createObject("stone");
  stone->transform().setPosition({0.5f, 0, 0});
  stone->addComponent<SphereCollider>();
  stone->addComponent<Rigidbody>()->useGravity = false;
  GameObject* gate = world.createObject("gate");
  gate->transform().setPosition({10, 0, 0});
  gate->addComponent<SphereCollider>()->isTrigger = true;
  gate->addComponent<GivesStayHearer>()->to = rock;
  GameObject* ship = world.createObject("ship");
  ship->transform().setPosition({20, 0, 0});
  ship->addComponent<SphereCollider>();
  ship->addComponent<Rigidbody>()->useGravity = false;
  Heard::journal().clear();
  world.step(0.02);
  world.step(0.02);
  EXPECT_TRUE(Heard::journal().empty()) << "no behaviour hears the rock and the stone yet";
  ship->transform().setPosition({10, 0, 0});
  world.step(0.02);
  EXPECT_EQ(Heard::journal(), (Journal{"stay rock-stone"}));
  world.step(0.02);
  EXPECT_EQ(Heard::journal(), (Journal{"stay rock-stone", "stay rock-stone"}));
}
