// The world's passes skip behaviours whose type does not override the hook,
// and the cached active-in-hierarchy state follows every switch and parent change.
#include "core_support.hpp"
#include "engine/registry.hpp"

using namespace engine;

namespace {

// The list is a function-local static shared by every behaviour here, and it outlives a test, so a
// test that compares it must clear it first.
struct Calls {
  static std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
  }
};

class OnlyFixed : public Behaviour {
 public:
  void fixedUpdate() override { Calls::log().push_back("fixed"); }
};

// Overrides only update() itself; the fixedUpdate() it inherits must still count, so its mask has
// both bits.
class UpdatesToo : public OnlyFixed {
 public:
  void update() override { Calls::log().push_back("update"); }
};

class Quiet : public Behaviour {};

// Registered, so the registry's factory and clones know its hooks.
class HookedLate final : public Behaviour {
 public:
  void lateUpdate() override { Calls::log().push_back("late"); }
};
ENGINE_TYPE(HookedLate) {}

}  // namespace

TEST_F(EngineTest, HooksOfATypeAreTheOnesItOrAParentOverrides) {
  EXPECT_EQ(Behaviour::hooksOf<OnlyFixed>(), hooks::FixedUpdate);
  EXPECT_EQ(Behaviour::hooksOf<UpdatesToo>(), hooks::FixedUpdate | hooks::Update);
  EXPECT_EQ(Behaviour::hooksOf<Quiet>(), 0);
  EXPECT_EQ(Behaviour::hooksOf<HookedLate>(), hooks::LateUpdate);
  struct Plain : Behaviour {};
  // Built directly rather than through addComponent, so nothing has told it its concrete type and
  // it keeps the full mask.
  Plain bare;
  EXPECT_EQ(bare.hooks(), hooks::All) << "a behaviour made without its type known takes part in every pass";
  GameObject* o = world.createObject("o");
  auto* made = o->addComponent("HookedLate");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(static_cast<Behaviour*>(made)->hooks(), hooks::LateUpdate);
}

TEST_F(EngineTest, EveryOverriddenHookIsStillCalledInItsPass) {
  Calls::log().clear();
  GameObject* a = world.createObject("a");
  a->addComponent<Quiet>();
  a->addComponent<UpdatesToo>();
  GameObject* b = world.createObject("b");
  b->addComponent("HookedLate");
  // One step of 0.02 s runs one fixed step, then the update pass, then the late pass, and the log
  // shows that order. Quiet overrides nothing and leaves no entry.
  world.step(0.02);
  EXPECT_EQ(Calls::log(), (std::vector<std::string>{"fixed", "update", "late"}));
  // A clone keeps taking part in the same passes.
  Calls::log().clear();
  // Only b is cloned, so just "late" doubles; a still gives one "fixed" and one "update".
  world.instantiate(*b);
  world.step(0.02);
  EXPECT_EQ(Calls::log(), (std::vector<std::string>{"fixed", "update", "late", "late"}));
}

TEST_F(EngineTest, ActiveInHierarchyFollowsSwitchesAndParents) {
  GameObject* root = world.createObject("root");
  GameObject* mid = world.createObject("mid");
  GameObject* leaf = world.createObject("leaf");
  mid->transform().setParent(&root->transform());
  leaf->transform().setParent(&mid->transform());
  GameObject* off = world.createObject("off");
  off->setActive(false);
  EXPECT_TRUE(leaf->activeInHierarchy());
  root->setActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy()) << "a grandparent switched off";
  root->setActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  // Only mid changes parent, yet leaf below it must change too: the cached state has to be
  // refreshed through the whole moved subtree, not just on the object that moved.
  mid->transform().setParent(&off->transform());
  EXPECT_FALSE(leaf->activeInHierarchy()) << "moved under an inactive parent";
  EXPECT_TRUE(root->activeInHierarchy());
  leaf->transform().setParent(&root->transform());
  EXPECT_TRUE(leaf->activeInHierarchy()) << "moved back out";
  EXPECT_FALSE(mid->activeInHierarchy());
  // The switch on off must reach mid, which joined it after it was switched off.
  off->setActive(true);
  EXPECT_TRUE(mid->activeInHierarchy());
}

TEST_F(EngineTest, ACopyPutUnderItsOriginalCopiesTheTreeAsItWasOnce) {
  GameObject* o = world.createObject("o");
  GameObject* kid = world.createObject("kid");
  kid->transform().setParent(&o->transform());
  // The parent given is the object being copied. If its children were read after the copy was
  // attached, the copy would find itself among them; the counts below prove the tree was taken
  // beforehand.
  GameObject* copy = world.instantiate(*o, {1, 0, 0}, glm::quat(1, 0, 0, 0), &o->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(o->transform().childCount(), 2u) << "the kid and the copy";
  ASSERT_EQ(copy->transform().childCount(), 1u) << "the copy holds a copy of the kid only";
  EXPECT_EQ(copy->transform().child(0)->gameObject().name(), "kid");
  EXPECT_EQ(copy->transform().child(0)->childCount(), 0u);
}
