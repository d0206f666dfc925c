// The practice of the level files: the scene's loader reads the first world's
// level file once the ship knows its world, and its waves come on their ticks.
#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "enemies/class_base_Enemigo.hpp"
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
