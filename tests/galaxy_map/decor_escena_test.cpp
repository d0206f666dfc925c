// Decor behaviours placed in scenes: their intervals and conditions, stepped headless.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"
#include "galaxy_map/flechaindicadora.hpp"
#include "galaxy_map/moverBarcoZembrio.hpp"
#include "galaxy_map/moverFondoEstrellas.hpp"
#include "ship/class_nave.hpp"
#include "stages/destirarFuegoTurbina.hpp"

namespace {

// Each tick moves the ship 2 units toward -x: 10, 8, 6, 4, 2. The tick that lands below limiteX (2
// < 3) only cuts the trail by setting its time to 0; the following tick returns the ship to 10 and
// restores the trail time to 5.
TEST(DecorIntervals, DecorativeShipMovesEveryTenthOfASecondAndComesBack) {
  engine::setLogQuiet(true);
  engine::World mundo;
  engine::GameObject* barco = mundo.createObject("avion");
  barco->transform().setLocalPosition({10, 0, 0});
  auto* estela = mundo.createObject("estela");
  estela->transform().setParent(&barco->transform(), false);
  auto* trail = estela->addComponent<engine::TrailRenderer>();
  auto* m = barco->addComponent<moverBarcoZembrio>();
  m->limiteX = 3;
  mundo.stepFixedFrames(1);
  EXPECT_FLOAT_EQ(barco->transform().localPosition().x, 8);  // the first tick
  // 0.1 s on 0.02 s steps: the gate ticks every sixth step (time must pass the mark).
  std::vector<float> xs;
  // -1 means not seen yet, so only the first step at x = 2 is recorded, before the return to the
  // start restores the trail time.
  float estelaAlCruzar = -1;
  for (int i = 0; i < 30; ++i) {
    mundo.stepFixedFrames(1);
    const float x = barco->transform().localPosition().x;
    // Only changes are stored, which makes each entry one tick however many steps lie between
    // them. The 30 steps leave room for the four ticks that take the ship from 8 down to 2 and
    // back to 10.
    if (xs.empty() || x != xs.back()) xs.push_back(x);
    if (x == 2 && estelaAlCruzar < 0) estelaAlCruzar = trail->time;
  }
  ASSERT_GE(xs.size(), 4u);
  EXPECT_FLOAT_EQ(xs[0], 8);
  EXPECT_FLOAT_EQ(xs[1], 6);
  EXPECT_FLOAT_EQ(xs[2], 4);
  EXPECT_FLOAT_EQ(xs[3], 2);  // below the limit: trail cut
  EXPECT_FLOAT_EQ(estelaAlCruzar, 0.0f);
  EXPECT_FLOAT_EQ(trail->time, 5.0f);  // moving again
  EXPECT_FLOAT_EQ(xs[4], 10);  // back at the start on the next tick
}

TEST(DecorIntervals, IndicatorArrowScrollsTwoUnitsASecond) {
  engine::World mundo;
  engine::GameObject* f = mundo.createObject("flecha");
  f->addComponent<engine::ui::RectTransform>();
  auto* img = f->addComponent<engine::ui::RawImage>();
  f->addComponent<flechaindicadora>();
  mundo.stepFixedFrames(1);
  // The baseline is read after a first step, so the 50 steps that follow measure exactly one
  // second of scrolling.
  const float y0 = img->uvRect.y;
  mundo.stepFixedFrames(50);
  EXPECT_FLOAT_EQ(img->uvRect.x, -9.0f);
  EXPECT_NEAR(img->uvRect.y - y0, 2.0f, 0.05f);
}

// A starfield together with the ship and turbine flame whose state sets its speed. The flame is
// linked to the ship by hand, and the tests change the fields of both between steps.
struct Cielo : ::testing::Test {
  engine::World mundo;
  class_nave* nave = nullptr;
  destirarFuegoTurbina* fuego = nullptr;
  engine::MeshRenderer* r = nullptr;
  void SetUp() override {
    engine::setLogQuiet(true);
    engine::GameObject* n = mundo.createObject("nave");
    n->setTag("nave");  // the stage's ship, as in the stage scenes
    nave = n->addComponent<class_nave>();
    engine::GameObject* f = mundo.createObject("fuego");
    fuego = f->addComponent<destirarFuegoTurbina>();
    nave->objdestirarFuegoTurbina = f;
    nave->velocidadTurbo = 4.0f;
    engine::GameObject* cielo = mundo.createObject("fondoEstrellas");
    r = cielo->addComponent<engine::MeshRenderer>();
    cielo->addComponent<moverFondoEstrellas>()->velocidadFondo = 0.2f;
  }
  // The offset falls as the stars scroll, so old minus new gives a positive distance for one step.
  float paso() {
    const float antes = r->material().mainTextureOffset.y;
    mundo.stepFixedFrames(1);
    return antes - r->material().mainTextureOffset.y;
  }
};

TEST_F(Cielo, StarfieldSpeedByBranch) {
  mundo.stepFixedFrames(1);
  struct Caso {
    const char* nombre;
    int16_t pausaControl;
    bool inabilitado, estirado, pausa;
    float paso;
  };
  const Caso casos[] = {
      {"approach, turbo allowed, flame stretched", 1, false, true, false, 0.01f * 4},
      {"approach over", 0, false, true, false, 0.01f},
      {"turbo disabled", 1, true, true, false, 0.01f},
      {"flame drawn back", 1, false, false, false, 0.01f},
      {"paused", 1, false, true, true, 0.0f},
  };
  for (const Caso& c : casos) {
    // All four fields are written for every row, so no row inherits state from the one before.
    nave->Limite.pausaControl = c.pausaControl;
    nave->inabilitarTurbo = c.inabilitado;
    fuego->estirar = c.estirado;
    nave->pausaMenu = c.pausa;
    EXPECT_NEAR(paso(), c.paso, 1e-5f) << c.nombre;
    EXPECT_FLOAT_EQ(r->material().mainTextureOffset.x, c.pausa ? r->material().mainTextureOffset.x : -7.0f);
  }
}

}  // namespace
