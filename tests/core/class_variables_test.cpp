/*
 * Checks which numbers class_variables holds according to how it came to exist: added to an object
 * in a world, constructed alone, or built from scene JSON. Both world routes give a missile speed
 * of 30 and a hard hit of 4, while a lone instance reads 0 for those two. No test runs a step, so
 * the values must be there as soon as the component is added or built.
 */
#include "core/class_variables.hpp"

#include <gtest/gtest.h>

#include "engine/world.hpp"

TEST(ClassVariables, ValoresAlCrearseEnUnObjeto) {
  engine::World world;
  world.createScene("prueba");
  engine::GameObject* o = world.createObject("enemigo");
  auto* v = o->addComponent<class_variables>();
  EXPECT_FLOAT_EQ(v->TiempoAutoDestrucionMisil(), 15.0f);
  EXPECT_FLOAT_EQ(v->VelocidadMisil(), 30.0f);
  EXPECT_EQ(v->Retorno(), "");
  EXPECT_EQ(v->QuitarResistenciaBombazo(), 5);
  EXPECT_FLOAT_EQ(v->ENEMIGO_SPEED(), 1.0f);
  EXPECT_EQ(v->QuitarResistenciaMisilazo(), 8);
  EXPECT_EQ(v->PasadasEnemigas(), 2);
  EXPECT_EQ(v->GolpeDuro(), 4);
  EXPECT_EQ(v->ResistenciaBombazo(), 5);
  EXPECT_EQ(v->ResistenciaEnemigos(), 6);
  EXPECT_EQ(v->TotalEnemigosExistentes(), 10);
  EXPECT_EQ(v->TotalPtsMaximoTrazadoRuta(), 25);
}

TEST(ClassVariables, ObjetoSueltoSoloTieneElConteoDeEnemigos) {
  class_variables v;
  EXPECT_EQ(v.TotalEnemigosExistentes(), 10);
  EXPECT_FLOAT_EQ(v.ENEMIGO_SPEED(), 0.0f);
  EXPECT_FLOAT_EQ(v.VelocidadMisil(), 0.0f);
  EXPECT_FLOAT_EQ(v.TiempoAutoDestrucionMisil(), 0.0f);
  EXPECT_EQ(v.ResistenciaEnemigos(), 0);
  EXPECT_EQ(v.GolpeDuro(), 0);
  EXPECT_EQ(v.PasadasEnemigas(), 0);
  EXPECT_EQ(v.TotalPtsMaximoTrazadoRuta(), 25);
  // The same name reads without an argument and writes with one.
  v.ENEMIGO_SPEED(0.3f);
  EXPECT_FLOAT_EQ(v.ENEMIGO_SPEED(), 0.3f);
}

TEST(ClassVariables, LaEscenaNoFijaSusValores) {
  engine::World world;
  world.createScene("prueba");
  // 99 and 1 differ from the expected 30 and 4, so a value taken from the JSON would show.
  engine::Json j = engine::Json::parse(
      R"({"name":"class_variables","components":[{"type":"class_variables","velocidadMisil":99,"golpeDuro":1}]})");
  engine::GameObject* o = world.build(j);
  ASSERT_NE(o, nullptr);
  auto* v = class_variables::deEscena();
  ASSERT_NE(v, nullptr);
  EXPECT_FLOAT_EQ(v->VelocidadMisil(), 30.0f);
  EXPECT_EQ(v->GolpeDuro(), 4);
}
