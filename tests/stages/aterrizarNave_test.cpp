// The planet stage's landing pad: the landing state it gives the ship, one
// touch per landing, and the 10 s fallback that shows the summary board once.
#include <gtest/gtest.h>

#include "../weapons/campo_armas.hpp"
#include "corrida_etapa.hpp"
#include "ship/class_nave.hpp"
#include "stages/aterrizarNave.hpp"

namespace {

struct Pista : CorridaEtapa {
  aterrizarNave* pad = nullptr;
  class_nave* nave = nullptr;
  Pista() {
    if (!cargar("planeta", 3)) return;
    world.step(0.02);  // every start has run
    pad = world.findObjectOfType<aterrizarNave>(true);
    nave = world.find("nave")->getComponent<class_nave>();
  }
};


}  // namespace

TEST(PistaPlaneta, TouchLandsTheShipAndParksThePad) {
  Pista p;
  ASSERT_TRUE(p.pad && p.nave);
  p.pad->alTocar(p.nave->gameObject());
  EXPECT_EQ(p.pad->aterrizajes(), 1);
  EXPECT_TRUE(p.nave->aterrizarNavePlaneta);
  EXPECT_TRUE(p.nave->invencible);
  EXPECT_TRUE(p.nave->moverSolo);
  EXPECT_TRUE(p.nave->inabilitarTurbo);
  EXPECT_EQ(p.pad->transform().localPosition(), glm::vec3(-100.0f));
  // A second touch during the same landing does nothing.
  p.pad->alTocar(p.nave->gameObject());
  EXPECT_EQ(p.pad->aterrizajes(), 1);
}

TEST(PistaPlaneta, AShipInGameOverOrAnotherTagDoesNotLand) {
  Pista p;
  ASSERT_TRUE(p.pad && p.nave);
  p.nave->GameOver(true);
  p.pad->alTocar(p.nave->gameObject());
  engine::GameObject* otro = p.world.createObject("roca");
  p.pad->alTocar(*otro);
  EXPECT_EQ(p.pad->aterrizajes(), 0);
  EXPECT_FALSE(p.nave->aterrizarNavePlaneta);
}

namespace {

// A small field: the ship, its board object and an active pad.
struct PistaSola : CampoArmas {
  aterrizarNave* pad = nullptr;
  engine::GameObject* tablero = nullptr;
  PistaSola() {
    tablero = world.createObject("MenuScoreLlegadaAsteroide");
    tablero->setActive(false);
    nave->MenuScoreLlegadaAsteroide = tablero;
    pad = world.createObject("plataformaAterrizaje")->addComponent<aterrizarNave>();
    world.stepFixedFrames(1);
  }
  void esperar(double segundos) {
    for (double t = 0; t < segundos; t += 0.02) world.step(0.02);
  }
};

}  // namespace

TEST(PistaPlaneta, FallbackShowsTheBoardOnceAfterTenRealSeconds) {
  PistaSola p;
  p.nave->entrarUnaPorVezAnimacion = true;
  p.pad->alTocar(p.nave->gameObject());
  p.esperar(9.8);
  EXPECT_FALSE(p.tablero->activeSelf());
  p.esperar(0.4);
  EXPECT_TRUE(p.tablero->activeSelf());
  EXPECT_FALSE(p.nave->entrarUnaPorVezAnimacion);
}

TEST(PistaPlaneta, FallbackShowsNoSecondBoardWhenTheApproachAlreadyShowedIt) {
  PistaSola p;
  p.nave->entrarUnaPorVezAnimacion = false;  // the ship's own landing approach played the landing
  p.pad->alTocar(p.nave->gameObject());
  p.esperar(10.5);
  EXPECT_FALSE(p.tablero->activeSelf());
}

TEST(PistaPlaneta, FallbackFindsNoShipAfterItIsGone) {
  PistaSola p;
  p.pad->alTocar(p.nave->gameObject());
  engine::destroy(&p.nave->gameObject());
  p.esperar(10.5);
  EXPECT_FALSE(p.tablero->activeSelf());
}
