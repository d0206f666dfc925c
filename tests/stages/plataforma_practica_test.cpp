// The landing platform approach of the older, file-driven stage: the level
// file's platform wave places the platform far off at its distance and angle,
// it steps toward the arrival marker on its pace, and on arrival its landing
// pad opens and the approach ends; the ship lands on it by flying onto it.
#include <gtest/gtest.h>

#include <cmath>

#include "../ajustes_propios.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "galaxy_map/moverFondoPlanetas.hpp"
#include "ship/class_nave.hpp"
#include "stages/cargarMundo.hpp"

namespace {

struct Practica {
  prueba::AjustesPropios ajustes{"plataforma"};
  engine::World world;
  class_nave* nave = nullptr;
  moverFondoPlanetas* plataforma = nullptr;
  engine::GameObject* pista = nullptr;
  Practica() {
    engine::setLogQuiet(true);
    if (!world.loadScene("practicaOleadas")) return;
    nave = world.find("nave")->getComponent<class_nave>();
    engine::GameObject* p = world.find("plataformaLejana");
    plataforma = p ? p->getComponent<moverFondoPlanetas>() : nullptr;
    pista = world.find("plataformaLejana/pistaLlegada", true);
  }
  ~Practica() {
    engine::Input::resetAll();
    engine::setLogQuiet(false);
  }
  // Steps with the ship kept alive: the approach is the point here.
  void pasos(int n) {
    for (int i = 0; i < n; ++i) {
      nave->vidas = 9;
      nave->invencible = true;
      world.step(0.02);
    }
  }
  glm::vec3 pos() const { return plataforma->transform().position(); }
};

}  // namespace

TEST(PlataformaPractica, ThePlatformWavePlacesItFarOffAndItStepsInOnItsPace) {
  Practica p;
  ASSERT_TRUE(p.nave && p.plataforma && p.pista);
  p.pasos(40);  // the level file is read half a second in
  // nivel1-1's platform wave is at tick 70, angle 150: (−sin 150° × 70, 2, −cos 150° × 70).
  EXPECT_FLOAT_EQ(p.plataforma->distanciaInicial, 70.0f);
  EXPECT_NEAR(p.plataforma->pendienteX, -0.5f, 1e-5f);
  EXPECT_NEAR(p.plataforma->pendienteZ, 0.8660254f, 1e-5f);
  EXPECT_NEAR(p.pos().y, 2.0f, 1e-5f);
  EXPECT_FALSE(p.pista->activeSelf()) << "its pad opens only on arrival";
  EXPECT_FLOAT_EQ(p.plataforma->decrementadorTiempo, 70.0f) << "the distance, in whole steps";
  // The counter drops by one at each step of its pace, and the platform moves to its place.
  auto siguienteCambio = [&] {
    const float antes = p.plataforma->decrementadorTiempo;
    int n = 0;
    while (p.plataforma->decrementadorTiempo == antes && n < 200) {
      p.pasos(1);
      ++n;
    }
    EXPECT_FLOAT_EQ(p.plataforma->decrementadorTiempo, antes - 1.0f);
    EXPECT_NEAR(p.pos().z, antes * p.plataforma->pendienteZ, 1e-3f);
    return n;
  };
  // Turbo off with the flame stretcher's flag as the ship leaves it: the quick
  // pace, a count every half second.
  ASSERT_FALSE(p.nave->inabilitarTurbo);
  siguienteCambio();
  EXPECT_EQ(siguienteCambio(), 25);
  EXPECT_EQ(siguienteCambio(), 25);
  // The turbo on (T): a count every whole second.
  engine::Input::setKey(engine::Key::T, true);
  p.pasos(1);
  engine::Input::setKey(engine::Key::T, false);
  ASSERT_TRUE(p.nave->inabilitarTurbo);
  siguienteCambio();
  EXPECT_EQ(siguienteCambio(), 50);
  EXPECT_LT(p.pos().x, -7.5f) << "still left of the arrival marker";
  EXPECT_EQ(p.nave->Limite.pausaControl, 1);
}

TEST(PlataformaPractica, OnArrivalThePadOpensTheApproachEndsAndTheShipLandsOnIt) {
  Practica p;
  ASSERT_TRUE(p.nave && p.plataforma && p.pista);
  p.pasos(40);
  ASSERT_FLOAT_EQ(p.plataforma->distanciaInicial, 70.0f);
  p.plataforma->decrementadorTiempo = 16.0f;  // a shorter approach
  int n = 0;
  for (; n < 50 * 20 && !p.pista->activeSelf(); ++n) p.pasos(1);
  ASSERT_TRUE(p.pista->activeSelf()) << "the platform arrived";
  EXPECT_EQ(p.nave->Limite.pausaControl, 0) << "the approach ends";
  const glm::vec3 llegada = p.world.find("llegadaMapa")->transform().position();
  EXPECT_GE(p.pos().x, llegada.x);
  EXPECT_LE(p.pos().z, llegada.z + p.plataforma->centroPuntoZ + 1e-3f);
  const glm::vec3 quieta = p.pos();
  p.pasos(150);
  EXPECT_EQ(p.pos(), quieta) << "it moves no more";

  // The player flies onto it with the arrow keys.
  using engine::Key;
  for (int i = 0; i < 50 * 20 && !p.nave->aterrizarNavePlaneta; ++i) {
    const glm::vec3 s = p.nave->posicionCuerpo();
    engine::Input::setKey(Key::Right, s.x < quieta.x - 0.3f);
    engine::Input::setKey(Key::Left, s.x > quieta.x + 0.3f);
    engine::Input::setKey(Key::Up, s.z < quieta.z - 0.3f);
    engine::Input::setKey(Key::Down, s.z > quieta.z + 0.3f);
    p.pasos(1);
  }
  engine::Input::resetAll();
  EXPECT_TRUE(p.nave->aterrizarNavePlaneta) << "landed on the arrived platform";
}
