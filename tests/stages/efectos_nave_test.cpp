/*
 * Runs small visual effects one at a time in an otherwise bare world, with no ship: a scrolling
 * overlay, running lights, a pulsing turbine, a blinking light, a glow and a flame. Each test
 * builds an object, adds the effect, advances fixed frames and reads back the material, light or
 * transform that the effect changes. Effects act only on whole frames of 0.02 s, so the timed
 * checks either count frames or allow for a frame's difference. Parts that an effect works on,
 * such as a light or a sprite, are added before the effect itself.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderers.hpp"
#include "engine/world.hpp"
#include "stages/destirarFuegoTurbina.hpp"
#include "stages/girarTurbinaPlasma.hpp"
#include "stages/luzIntermitente.hpp"
#include "stages/moverFondoTurbo.hpp"
#include "stages/moverLucesAlrededor.hpp"
#include "stages/resplandecer.hpp"

namespace {

// The test library builds a new fixture for each test, so each has its own world and clock, and
// the times given in seconds count from that world's start.
struct EfectosNave : ::testing::Test {
  engine::World mundo;
  void SetUp() override { engine::setLogQuiet(true); }
  double t() const { return mundo.time(); }
};

TEST_F(EfectosNave, OverlayWaitsScrollsThenFadesOut) {
  engine::GameObject* o = mundo.createObject("fondoTurbo");
  o->transform().setPosition({0, 0, 4});
  auto* sprite = o->addComponent<engine::SpriteRenderer>();
  auto* f = o->addComponent<moverFondoTurbo>();
  mundo.stepFixedFrames(1);
  // Untouched for the first second.
  while (t() < 0.98) mundo.stepFixedFrames(1);
  EXPECT_FALSE(f->nivelCargado);
  EXPECT_EQ(sprite->material().mainTextureOffset, glm::vec2(0.0f));
  mundo.stepFixedFrames(3);
  ASSERT_TRUE(f->nivelCargado);
  const float y1 = sprite->material().mainTextureOffset.y;
  mundo.stepFixedFrames(5);
  EXPECT_LT(sprite->material().mainTextureOffset.y, y1);  // scrolling down
  EXPECT_FLOAT_EQ(sprite->material().mainTextureOffset.x, -7.0f);
  EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);  // no fading before the 3 s mark
  // After the mark it fades 0.03 a step: 34 steps still draw, the 35th stops it.
  while (t() <= f->tiempoTransicion) mundo.stepFixedFrames(1);
  // The alpha starts at 1: 33 steps of 0.03 leave 0.01, the 34th uses that up, and the 35th finds
  // nothing left to fade and clears nivelCargado. The limit of 100 ends the loop if the flag never
  // clears.
  int pasos = 0;
  while (f->nivelCargado && pasos < 100) {
    mundo.stepFixedFrames(1);
    ++pasos;
  }
  EXPECT_EQ(pasos, 35);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
  const glm::vec2 quieto = sprite->material().mainTextureOffset;
  mundo.stepFixedFrames(10);
  EXPECT_EQ(sprite->material().mainTextureOffset, quieto);
}

TEST_F(EfectosNave, FourRunningLightsReturnToTheFirstAfter2_8s) {
  engine::GameObject* anillo = mundo.createObject("luces");
  std::vector<engine::Light*> luces;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* l = mundo.createObject("luz" + std::to_string(i));
    l->transform().setParent(&anillo->transform(), false);
    luces.push_back(l->addComponent<engine::Light>());
  }
  // The lights must already be children of the ring here, because they are counted and switched
  // off as the component is added: the checks below run before any frame.
  auto* m = anillo->addComponent<moverLucesAlrededor>();
  EXPECT_EQ(m->totalLuces, 4);
  for (auto* l : luces) {
    EXPECT_FALSE(l->enabled);
    EXPECT_FLOAT_EQ(l->range, 0.0f);
  }
  mundo.stepFixedFrames(1);  // the first tick: light 0 on
  EXPECT_TRUE(luces[0]->enabled);
  EXPECT_EQ(m->conteoLuces, 0);
  const double inicio = t();
  int vueltas = 0;
  double regreso = 0;
  // Light 0 is lit from the start, so its being on counts as a return only after the last light
  // has had its turn. The vueltas counter then keeps the first such moment and ignores later
  // frames.
  bool enElUltimo = false;
  while (t() < inicio + 4.0) {
    mundo.stepFixedFrames(1);
    if (m->conteoLuces == 3) enElUltimo = true;
    if (enElUltimo && luces[0]->enabled && vueltas++ == 0) regreso = t();
  }
  // Four lights in 2.8 s is 0.7 s each on average, and the tolerance is one frame.
  EXPECT_NEAR(regreso - inicio, 2.8, 0.021);
}

TEST_F(EfectosNave, TurbineWithoutAxisFlagsOnlyPulses) {
  engine::GameObject* o = mundo.createObject("turbina");
  o->transform().setLocalEulerAngles({10, 20, 30});
  auto* g = o->addComponent<girarTurbinaPlasma>();
  engine::GameObject* llama = mundo.createObject("llamaTurbo");
  llama->setActive(false);
  g->turbinaTurbo = llama;
  float maximo = 0, minimo = 9;
  for (int i = 0; i < 300; ++i) {
    mundo.stepFixedFrames(1);
    const glm::vec3 e = o->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3f);
    EXPECT_NEAR(e.y, 20, 1e-3f);
    EXPECT_NEAR(e.z, 30, 1e-3f);
    // The first frames are left out so that the extremes come from the settled pulse and not from
    // its start.
    if (i > 100) {
      maximo = std::max(maximo, o->transform().localScale().x);
      minimo = std::min(minimo, o->transform().localScale().x);
    }
  }
  EXPECT_NEAR(maximo, 1.1f, 0.051f);  // pulses between its own scale and 0.1 more
  EXPECT_NEAR(minimo, 1.0f, 0.051f);
  g->estirarTurbo();
  mundo.stepFixedFrames(3);
  EXPECT_EQ(o->transform().localScale(), glm::vec3(3.0f));
  EXPECT_TRUE(llama->activeSelf());
  g->desestirarTurbo();
  EXPECT_FALSE(llama->activeSelf());
  // With a flag set it turns 0.5° per tick; a 0.05 s gate on 0.02 s steps
  // ticks every third step, 17 times a second.
  g->rotarDireccionY = true;
  const float y0 = o->transform().localEulerAngles().y;
  // Fifty frames are one second, and a tick on every third frame makes 17 ticks: 17 x 0.5 = 8.5
  // degrees. Starting from 20 the angle stays far from 360, so the plain difference is valid.
  mundo.stepFixedFrames(50);
  EXPECT_NEAR(o->transform().localEulerAngles().y - y0, 8.5f, 0.01f);
}

// The windows last 5 s: steady, blinking, steady. The 0.05 s left out after 5 s and 10 s allow the
// frame that changes window to toggle the light. A toggle every 2 s fits two or three times into
// the middle window, depending on where the first one falls.
TEST_F(EfectosNave, BlinkingLightAlternatesSteadyAndBlinkingWindows) {
  engine::GameObject* o = mundo.createObject("baliza");
  auto* luz = o->addComponent<engine::Light>();
  o->addComponent<luzIntermitente>();
  int cambiosVentana1 = 0, cambiosVentana2 = 0;
  bool antes = luz->enabled;
  while (t() < 15.0) {
    mundo.stepFixedFrames(1);
    if (luz->enabled != antes) {
      if (t() < 5.0) ++cambiosVentana1;
      if (t() > 5.05 && t() < 10.0) ++cambiosVentana2;
      if (t() > 10.05 && t() < 15.0) ADD_FAILURE() << "steady window toggled at " << t();
    }
    antes = luz->enabled;
  }
  EXPECT_EQ(cambiosVentana1, 0);
  EXPECT_GE(cambiosVentana2, 2);  // a toggle every 2 s
  EXPECT_LE(cambiosVentana2, 3);
}

TEST_F(EfectosNave, GlowPulsesBetweenItsRangeAndTheMinimum) {
  engine::GameObject* o = mundo.createObject("halo");
  auto* luz = o->addComponent<engine::Light>();
  // The range is set before the component is added, as the pulse is built around it: at most 4 +
  // 0.5, and never under 0.5. Falling below 1 shows that it really travels down and does not just
  // hover near 4.
  luz->range = 4.0f;
  o->addComponent<resplandecer>();
  float maximo = 0, minimo = 99;
  for (int i = 0; i < 200; ++i) {
    mundo.stepFixedFrames(1);
    maximo = std::max(maximo, luz->range);
    minimo = std::min(minimo, luz->range);
  }
  EXPECT_LE(maximo, 4.5f + 1e-4f);
  EXPECT_GE(minimo, 0.5f - 1e-4f);
  EXPECT_LT(minimo, 1.0f);
}

// Only the y scale carries the turbo look, 15 when stretched and 5 when not. The flag starts out
// true, and a change shows after the next frame.
TEST_F(EfectosNave, FlameLengthShowsTheTurboLook) {
  engine::GameObject* o = mundo.createObject("fuegoTurbina");
  auto* f = o->addComponent<destirarFuegoTurbina>();
  mundo.stepFixedFrames(1);
  EXPECT_EQ(o->transform().localScale(), glm::vec3(5, 15, 5));
  f->estirar = false;
  mundo.stepFixedFrames(1);
  EXPECT_EQ(o->transform().localScale(), glm::vec3(5, 5, 5));
}

}  // namespace
