// A scene load asked for while a scene is still being built (an awake that
// moves on at once) waits for the end of the step: the scene under
// construction is finished first, and nothing of it is touched after it goes.
#include <algorithm>

#include "core_support.hpp"

using namespace engine;

namespace {

class LoadOnAwake : public Behaviour {
 public:
  std::string scene;
  void awake() override { World::current().loadScene(scene); }
};

int count(const std::string& line) {
  return static_cast<int>(std::count(Recorder::journal().begin(), Recorder::journal().end(), line));
}

}  // namespace

ENGINE_TYPE(LoadOnAwake) { t.field("scene", &LoadOnAwake::scene); }

TEST_F(EngineTest, ALoadAskedForDuringABuildWaitsForTheEndOfTheStep) {
  ASSERT_TRUE(world.loadScene("loadsOnAwake"));
  // The scene being built is whole: every object after the loader woke up.
  EXPECT_NE(world.find("After"), nullptr);
  EXPECT_EQ(count("awake before"), 1);
  EXPECT_EQ(count("awake after"), 1);
  EXPECT_EQ(count("awake after/child"), 1);
  EXPECT_EQ(world.find("S"), nullptr) << "the asked-for scene comes at the end of the step";

  world.step(0.02);
  EXPECT_NE(world.find("S"), nullptr);
  EXPECT_EQ(world.find("After"), nullptr);
  EXPECT_EQ(world.activeScene()->name(), "second");
  EXPECT_EQ(count("destroy after"), 1);
}

TEST_F(EngineTest, ALoadAskedForByAnInstantiatedObjectWaitsToo) {
  ASSERT_TRUE(world.loadScene("first"));
  Json node = {{"name", "Mover"}, {"components", Json::array({{{"type", "LoadOnAwake"}, {"scene", "second"}}})}};
  GameObject* o = world.build(node, nullptr, world.activeScene());
  ASSERT_NE(o, nullptr);
  EXPECT_NE(world.find("A"), nullptr) << "the current scene stays until the step ends";
  world.step(0.02);
  EXPECT_EQ(world.find("A"), nullptr);
  EXPECT_NE(world.find("S"), nullptr);
}
