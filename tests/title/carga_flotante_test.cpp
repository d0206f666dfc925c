// The loading bonus's floating text: created at the picture under the
// holder of the loading canvas's pictures, rising one unit a physics step, gone after 2 s.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "title/nowLoading.hpp"
#include "interface/numeroEnCanvasFlotando.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

TEST(BonusCarga, TheFloatingTextRisesUnderTheCanvasAndGoes) {
  engine::setLogQuiet(true);
  engine::World world;
  world.createScene("carga");
  engine::GameObject* canvas = world.createObject("imagenesPlanetas");
  auto* perfil = world.createObject(portadores::mapa)->addComponent<itemsNave>();
  // A large capacity keeps the hold from limiting the grant, so the luck of 3 can show up as +3.
  perfil->Capacidad(100000);
  perfil->Suerte(3);
  auto* carga = world.createObject("controlCarga")->addComponent<nowLoading>();
  world.stepFixedFrames(1);
  carga->v = {40.0f, -120.0f, -2.0f};
  carga->darBonus();
  engine::GameObject* f = world.find("numeroEnCanvasFlotando(Clone)");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->transform().parent(), &canvas->transform());
  EXPECT_EQ(f->transform().localScale(), glm::vec3(1.0f));
  const std::string texto = f->getComponent<engine::ui::Text>()->text;
  // The kind of bonus is drawn at random, so each of the three possible texts is accepted.
  EXPECT_TRUE(texto == "B:+3" || texto == "M:+3" || texto == "D: 0") << texto;
  world.stepFixedFrames(10);
  EXPECT_FLOAT_EQ(f->transform().localPosition().x, 40.0f);
  // Ten steps take y from -120 to -110; the tolerance allows for one step more or less, depending
  // on when the rise begins.
  EXPECT_NEAR(f->transform().localPosition().y, -110.0f, 1.01f);
  // That makes 110 steps of 0.02 s, or 2.2 s, past the text's life of 2 s.
  world.stepFixedFrames(100);
  EXPECT_EQ(world.find("numeroEnCanvasFlotando(Clone)"), nullptr);
  engine::setLogQuiet(false);
}
