/*
 * Checks the stepping rules of efectos with plain numbers, without building a world. The alpha
 * step, colour index and scroll offset go through tables of input and expected output. The route
 * colour and the blend carry state from call to call, the first in a timer the caller owns, the
 * second in a factor and a direction fed back from each result, so their tests loop.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "interface/efectos_rules.hpp"

namespace {

TEST(InterfaceEffects, AlphaPulseStep) {
  struct Caso {
    float conteo, enUso, paso;
  };
  // The same 100 goes to pasoAlfa as its third argument, on a 0 to 255 scale; as a fraction it is
  // about 0.392, so 0.7 lies between the bounds and 0.2 below them.
  const float bajo = 100.0f / 255.0f;
  const Caso casos[] = {
      {bajo, -0.1f, 0.1f},   // at the lower bound it climbs
      {0.2f, -0.1f, 0.1f},   // below it too
      {1.0f, 0.1f, -0.1f},   // at 1 it drops
      {1.05f, 0.1f, -0.1f},  // above it too
      {0.7f, -1.0f, -1.0f},  // in between the step in use stays (the first drop of 1)
      {0.7f, 0.1f, 0.1f},
  };
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(efectos::pasoAlfa(c.conteo, c.enUso, 100, 0.1f), c.paso) << c.conteo;
  EXPECT_FLOAT_EQ(efectos::pasoAlfa(0.1f, -1, 100, -0.1f), 0.1f);  // climbs by the magnitude
}

TEST(InterfaceEffects, ColourIndexWraps) {
  struct Caso {
    int num;
    size_t cantidad;
    int indice;  // -1: nothing to apply
  };
  const Caso casos[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 0}, {-1, 3, 0}, {0, 0, -1}};
  for (const Caso& c : casos) {
    auto i = efectos::indiceColor(c.num, c.cantidad);
    // An empty result where an index is due becomes 99, which no row expects, so it fails as a
    // plain mismatch.
    if (c.indice < 0) EXPECT_FALSE(i.has_value());
    else EXPECT_EQ(i.value_or(99), static_cast<size_t>(c.indice));
  }
}

TEST(InterfaceEffects, RouteColourStepsEveryTwentiethCall) {
  float timer = 0;
  int pasos = 0, ultimo = 0;
  for (int llamada = 1; llamada <= 60; ++llamada)
    if (efectos::pasoColorCada20(timer)) ++pasos, ultimo = llamada;
  // Three steps ending on call 60 fit calls 20, 40 and 60; a rule that fired on call 1 would end
  // on 41.
  EXPECT_EQ(pasos, 3);
  EXPECT_EQ(ultimo, 60);
}

TEST(InterfaceEffects, BlendOvershootsOneStepAndClamps) {
  // Red runs from 0 in a to 1 in b, so color.r shows the factor as clamped for blending.
  const engine::Color a{0, 0, 0, 1}, b{1, 1, 1, 0};
  float f = 0;
  int dir = 1;
  float maximo = 0, minimo = 0;
  for (int i = 0; i < 60; ++i) {
    auto m = efectos::pasoTransparencia(a, b, f, dir);
    EXPECT_GE(m.color.r, 0.0f);
    EXPECT_LE(m.color.r, 1.0f);
    f = m.factor;
    dir = m.alternar;
    maximo = std::max(maximo, f);
    minimo = std::min(minimo, f);
  }
  // It turns only once past a bound, at most one step beyond it.
  EXPECT_GT(maximo, 1.0f);
  EXPECT_LE(maximo, 1.05f + 1e-4f);
  EXPECT_LT(minimo, 0.0f);
  EXPECT_GE(minimo, -0.05f - 1e-4f);
  auto turn = efectos::pasoTransparencia(a, b, 1.05f, 1);
  EXPECT_EQ(turn.alternar, -1);
  EXPECT_FLOAT_EQ(turn.color.r, 1.0f);
  // A factor that is not a number must still give a usable colour, here the red of a.
  EXPECT_FLOAT_EQ(efectos::pasoTransparencia(a, b, std::nanf(""), 1).color.r, 0.0f);
}

TEST(InterfaceEffects, ScrollerAxes) {
  struct Caso {
    bool x, y;
    glm::vec2 despues;
  };
  const Caso casos[] = {{false, false, {0.5f, 0.5f}}, {true, false, {0.499f, 0.5f}}, {false, true, {0.5f, 0.501f}},
                        {true, true, {0.499f, 0.501f}}};
  for (const Caso& c : casos) {
    const glm::vec2 o = efectos::pasoDesplazamiento({0.5f, 0.5f}, 0.001f, c.x, c.y);
    EXPECT_FLOAT_EQ(o.x, c.despues.x);
    EXPECT_FLOAT_EQ(o.y, c.despues.y);
  }
}

}  // namespace
