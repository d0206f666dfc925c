// The practice of the level files: the scene's loader reads the first world's
// level file once the ship knows its world, and its waves come on their ticks.
#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "enemies/class_base_Enemigo.hpp"
#include "engine/input.hpp"
#include "ship/class_nave.hpp"
#include "engine/engine.hpp"
#include "stages/cargarMundo.hpp"

TEST(PracticaOleadas, TheLevelFileOfTheFirstWorldBringsItsWavesOnTheirTicks) {
  engine::setLogQuiet(true);
  prueba::AjustesPropios ajustes("oleadas");
  engine::World world;
  ASSERT_TRUE(world.loadScene("practicaOleadas"));
  auto* cargador = world.find("cargadorOleadas")->getComponent<cargarMundo>();
  ASSERT_NE(cargador, nullptr);
  world.stepFixedFrames(5);
  EXPECT_EQ(cargador->totalEnemigoCoordenadas, 0) << "the file is read by the scene's own event, a moment in";
  world.stepFixedFrames(40);
  EXPECT_EQ(cargador->totalEnemigoCoordenadas, 9) << "archivosDatas/nivel1-1 has nine waves";
  EXPECT_FLOAT_EQ(cargador->coordenadaFinal, 70.0f) << "its platform wave comes on tick 70";
  auto enemigos = [&] { return world.findObjectsOfType<class_base_Enemigo>().size(); };
  EXPECT_EQ(enemigos(), 0u) << "before the first wave's tick";
  for (int i = 0; i < 400 && enemigos() == 0; ++i) world.stepFixedFrames(1);
  EXPECT_GT(enemigos(), 0u) << "the first wave (kind 1) came";
  EXPECT_GE(cargador->segunderoCargarMundos, 4);
  EXPECT_EQ(cargador->contadorEnemigoCoordenadas, 0) << "still the first wave";
  engine::setLogQuiet(false);
}

// The practice's ship follows the finger at the offset where it was grabbed,
// kept inside its flight rectangle (the second finger-drag steering).
TEST(PracticaOleadas, TheShipFollowsTheFingerInsideItsRectangle) {
  engine::setLogQuiet(true);
  prueba::AjustesPropios ajustes("oleadas_dedo");
  engine::World world;
  ASSERT_TRUE(world.loadScene("practicaOleadas"));
  auto* nave = world.find("nave")->getComponent<class_nave>();
  ASSERT_NE(nave, nullptr);
  for (int i = 0; i < 600 && nave->moverSolo; ++i) world.stepFixedFrames(1);
  ASSERT_FALSE(nave->moverSolo) << "the ship has flown in";
  world.stepFixedFrames(2);
  struct Caso {
    glm::vec2 dedo;  // where the finger moves to (it landed at the centre)
    int dx;          // the sign of the ship's move on x
    bool enElBorde;  // pressed against the rectangle's right side
  };
  const Caso casos[] = {{{700, 360}, +1, false}, {{580, 360}, -1, false}, {{1279, 360}, +1, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.dedo.x);
    engine::Input::touchBegin(1, {640, 360});
    world.stepFixedFrames(2);
    const glm::vec3 antes = nave->transform().position();
    engine::Input::touchMove(1, c.dedo);
    world.stepFixedFrames(3);
    const glm::vec3 despues = nave->transform().position();
    engine::Input::touchEnd(1, c.dedo);
    world.stepFixedFrames(2);
    EXPECT_EQ(despues.x > antes.x + 0.05f ? 1 : despues.x < antes.x - 0.05f ? -1 : 0, c.dx);
    EXPECT_NEAR(despues.z, antes.z, 0.05f) << "a sideways finger moves it sideways only";
    if (c.enElBorde) {
      EXPECT_FLOAT_EQ(despues.x, nave->Limite.xMax);
    }
    EXPECT_GE(despues.x, nave->Limite.xMin);
    EXPECT_LE(despues.x, nave->Limite.xMax);
  }
  engine::setLogQuiet(false);
}
