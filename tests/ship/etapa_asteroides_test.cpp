#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"

// The bare asteroid stage runs headless with the ship flying and firing.
TEST(EtapaAsteroides, LaNaveVuelaYDisparaSinPerderRanuras) {
  engine::setLogQuiet(true);
  engine::World world;
  ASSERT_EQ(engine::World::sceneList().at(2), "asteroides");
  ASSERT_TRUE(world.loadScene(2));
  engine::GameObject* o = world.find("nave");
  ASSERT_NE(o, nullptr);
  auto* nave = o->getComponent<class_nave>();
  ASSERT_NE(nave, nullptr);
  engine::Input::setButton("gun", true);
  int disparosVistos = 0;
  for (int i = 0; i < 500; ++i) {
    engine::Input::setAxis("Horizontal", (i / 100) % 2 ? 1.0f : -1.0f);
    world.step(0.02);
    disparosVistos = std::max(disparosVistos, static_cast<int>(world.findAllWithTag("disparo").size()));
    ASSERT_LE(nave->conteoDisparos, nave->totalDisparos);
    ASSERT_GE(nave->conteoDisparos, 0);
  }
  EXPECT_EQ(disparosVistos, nave->totalDisparos);
  // Shots leave their bounds and give their slots back: firing never stalls.
  engine::Input::setButton("gun", false);
  world.runFor(3.0);
  EXPECT_EQ(nave->conteoDisparos, 0);
  EXPECT_TRUE(world.findAllWithTag("disparo").empty());
}
