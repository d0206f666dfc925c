/*
 * Drives two behaviours in bare worlds built by hand, with no scene loaded. The first test holds
 * one arrow key for a single fixed frame and measures how far moverPersonaje shifts its object;
 * the second steps once and checks that verVideoPremio has found the ship.
 */
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "interface/moverPersonaje.hpp"
#include "ship/verVideoPremio.hpp"
#include "ship/class_nave.hpp"

namespace {

TEST(DevelopmentWalker, ArrowKeysMoveInItsOwnAxes) {
  engine::World mundo;
  engine::GameObject* o = mundo.createObject("caminante");
  // A yaw of 90 degrees turns local +z to world +x and local +x to world -z, so Right must give z
  // = -0.2 and Up x = +0.2.
  o->transform().setLocalEulerAngles({0, 90, 0});  // its forward is +x
  o->addComponent<moverPersonaje>();
  struct Caso {
    engine::Key tecla;
    glm::vec3 paso;
  };
  const Caso casos[] = {{engine::Key::Up, {0.2f, 0, 0}},
                        {engine::Key::Down, {-0.2f, 0, 0}},
                        {engine::Key::Left, {0, 0, 0.2f}},
                        {engine::Key::Right, {0, 0, -0.2f}}};
  for (const Caso& c : casos) {
    const glm::vec3 antes = o->transform().localPosition();
    engine::Input::setKey(c.tecla, true);
    mundo.stepFixedFrames(1);
    // Key state belongs to engine::Input, not to the world, so a key left down would add its step
    // to the next case.
    engine::Input::setKey(c.tecla, false);
    const glm::vec3 d = o->transform().localPosition() - antes;
    EXPECT_NEAR(d.x, c.paso.x, 1e-5f);
    EXPECT_NEAR(d.z, c.paso.z, 1e-5f);
  }
}

TEST(RewardedVideoButton, KeepsTheShip) {
  engine::setLogQuiet(true);
  engine::World mundo;
  engine::GameObject* n = mundo.createObject("nave");
  n->setTag("nave");  // the stage's ship, as in the stage scenes
  auto* nave = n->addComponent<class_nave>();
  auto* v = mundo.createObject("video")->addComponent<verVideoPremio>();
  mundo.stepFixedFrames(1);
  EXPECT_EQ(v->objNave.get(), nave);
}

}  // namespace
