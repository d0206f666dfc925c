// The planet stage's land-here button: it shows only while a landing stop holds
// the ground and the ship still flies; a tap on it (or the key L) sets the ship
// down by itself, the summary board follows, and the stop's continue sends the
// stage on as after a landing on the pad.
#include <gtest/gtest.h>

#include "../tocar_pantalla.hpp"
#include "corrida_etapa.hpp"
#include "engine/input.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/aterrizarNave.hpp"

namespace {

struct AterrizarAqui : CorridaEtapa {
  LevelGeneration* lg = nullptr;
  class_nave* nave = nullptr;
  engine::GameObject* boton = nullptr;
  AterrizarAqui() {
    if (!cargar("planeta", 2, [](entradasPorDefecto::Entradas& e) { e.longitudRuta = 4; })) return;
    lg = world.findObjectOfType<LevelGeneration>();
    nave = world.find("nave")->getComponent<class_nave>();
    boton = world.find("botonAterrizarAqui", true);
    lg->movimientoEjeZ *= 4.0f;  // a quicker stage
    nave->invencible = true;
  }
  bool hastaParada() {
    for (int i = 0; i < 50 * 400 && !lg->tope; ++i) world.step(0.02);
    world.step(0.02);
    return lg->tope;
  }
  bool tablero() const { return nave->MenuScoreLlegadaAsteroide && nave->MenuScoreLlegadaAsteroide->activeInHierarchy(); }
  bool hastaTablero() {
    for (int i = 0; i < 50 * 12 && !tablero(); ++i) world.step(0.02);
    return tablero();
  }
  void tecla(engine::Key k) {
    engine::Input::setKey(k, true);
    world.step(0.02);
    engine::Input::setKey(k, false);
    world.step(0.02);
  }
  ~AterrizarAqui() { engine::Input::resetAll(); }
};

}  // namespace

TEST(AterrizarAqui, TheButtonShowsOnlyDuringAStopAndItsTapLandsTheShip) {
  AterrizarAqui a;
  ASSERT_TRUE(a.lg && a.nave && a.boton);
  a.world.runFor(4.0);
  EXPECT_FALSE(a.boton->activeSelf()) << "in flight the ground does not halt: no button";
  a.tecla(engine::Key::L);
  EXPECT_FALSE(a.nave->aterrizarNavePlaneta) << "L lands only at a stop";

  ASSERT_TRUE(a.hastaParada());
  EXPECT_TRUE(a.boton->activeInHierarchy());
  prueba::tocarEnPantalla(a.world, a.boton);
  EXPECT_TRUE(a.nave->aterrizarNavePlaneta);
  EXPECT_TRUE(a.nave->invencible);
  EXPECT_TRUE(a.nave->moverSolo);
  EXPECT_FALSE(a.nave->inabilitarTurbo);
  a.world.step(0.02);
  EXPECT_FALSE(a.boton->activeSelf()) << "landed: the button goes";
  auto* pad = a.world.findObjectOfType<aterrizarNave>(true);
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->aterrizajes(), 0) << "the pad was not touched";

  // The board follows the landing, and Return is the stop's continue.
  ASSERT_TRUE(a.hastaTablero());
  a.world.runFor(0.6);
  a.tecla(engine::Key::Return);
  EXPECT_FALSE(a.lg->tope);
  EXPECT_EQ(a.nave->mundoActual, 12) << "the next run segment";
  EXPECT_FALSE(a.nave->aterrizarNavePlaneta) << "back in flight";
  EXPECT_FALSE(a.tablero());
  EXPECT_FALSE(a.boton->activeSelf());
}

TEST(AterrizarAqui, TheKeyLLandsAtAStopButNotWhilePaused) {
  AterrizarAqui a;
  ASSERT_TRUE(a.lg && a.nave && a.boton);
  ASSERT_TRUE(a.hastaParada());
  a.tecla(engine::Key::P);
  ASSERT_TRUE(a.nave->pausaMenu);
  EXPECT_FALSE(a.boton->activeSelf()) << "the pause hides it";
  a.tecla(engine::Key::L);
  EXPECT_FALSE(a.nave->aterrizarNavePlaneta);
  a.tecla(engine::Key::P);
  ASSERT_FALSE(a.nave->pausaMenu);
  EXPECT_TRUE(a.boton->activeSelf());
  a.tecla(engine::Key::L);
  EXPECT_TRUE(a.nave->aterrizarNavePlaneta);
  EXPECT_TRUE(a.hastaTablero());
}
