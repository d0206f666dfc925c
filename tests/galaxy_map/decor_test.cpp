/*
 * Checks the arithmetic behind the map's decoration: points on an ellipse, progress along an orbit
 * and the bobbing of the tutorial hand. These rules are called directly with plain values,
 * including zero, negative and NaN input, and need no world. The last test does build one, to
 * check that several entry components share a single intro object.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "galaxy_map/decor_rules.hpp"
#include "interface/entrarAmenuPlaneta.hpp"

namespace {

void expectCerca(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// t runs from 0 to 1 clockwise from the top. With centre (1, -2) and radii 5 and 3, t = 0 gives
// (1, -2 + 3) = (1, 1) and t = 0.25 gives (1 + 5, -2) = (6, -2).
TEST(MapDecor, EllipseEvaluatesAroundItsCentre) {
  Ellipse e(5, 3);
  e.posxActual = 1;
  e.posyActual = -2;
  struct Caso {
    float t;
    glm::vec2 punto;
  };
  const Caso casos[] = {{0.0f, {1, 1}}, {0.25f, {6, -2}}, {0.5f, {1, -5}}, {0.75f, {-4, -2}}, {1.0f, {1, 1}}};
  for (const Caso& c : casos) {
    const glm::vec2 p = e.Evaluate(c.t);
    EXPECT_NEAR(p.x, c.punto.x, 1e-5f) << c.t;
    EXPECT_NEAR(p.y, c.punto.y, 1e-5f) << c.t;
  }
}

// Four segments need five points, because the first is repeated at the end to close the line. A
// segment count of zero or less gives no points.
TEST(MapDecor, EllipseOutlineIsClosed) {
  const auto p = decor::puntosElipse(4, 5, 3);
  ASSERT_EQ(p.size(), 5u);
  const glm::vec3 esperados[] = {{0, 3, 0}, {5, 0, 0}, {0, -3, 0}, {-5, 0, 0}, {0, 3, 0}};
  for (size_t i = 0; i < p.size(); ++i) expectCerca(p[i], esperados[i]);
  EXPECT_TRUE(decor::puntosElipse(0, 5, 3).empty());
  EXPECT_TRUE(decor::puntosElipse(-3, 5, 3).empty());
}

// Speed is one over the period, with the period held to at least 0.1, so 0.05, zero, negative and
// NaN periods all give 10.
TEST(MapDecor, OrbitPeriodAndWrap) {
  struct Caso {
    float periodo, velocidad;
  };
  const Caso casos[] = {{3, 1.0f / 3}, {0.1f, 10}, {0.05f, 10}, {0, 10}, {-1, 10}, {std::nanf(""), 10}};
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(decor::velocidadOrbita(c.periodo), c.velocidad) << c.periodo;
  EXPECT_NEAR(decor::avanzarOrbita(0.95f, 0.02f, 1.0f), 0.97f, 1e-6f);
  // 0.99 + 0.02 = 1.01, and the whole turn is dropped while the remainder is kept.
  EXPECT_NEAR(decor::avanzarOrbita(0.99f, 0.02f, 1.0f), 0.01f, 1e-6f);  // from just below 1 back past 0
  EXPECT_FLOAT_EQ(decor::avanzarOrbita(0.5f, std::nanf(""), 1.0f), 0.0f);
}

TEST(MapDecor, TutorialHandBobsBetweenZeroAndTop) {
  decor::Mano m;
  float maximo = 0, minimo = 1;
  int vueltas = 0;
  for (int i = 0; i < 200; ++i) {
    const int antes = m.direccion;
    m = decor::pasoMano(m, 0.1f, 2.0f);
    // Counts only the turns from down to up, so each one marks a full bob. One bob takes about 42
    // steps of 0.1, so 200 steps hold at least three.
    if (m.direccion != antes && m.direccion == 1) ++vueltas;
    maximo = std::max(maximo, m.contador);
    minimo = std::min(minimo, m.contador);
  }
  EXPECT_GT(maximo, 2.0f);  // up to just above the top
  EXPECT_LE(maximo, 2.1f + 1e-4f);
  EXPECT_LE(minimo, 1e-4f);  // down to 0 or just below
  EXPECT_GE(minimo, -0.1f - 1e-4f);
  EXPECT_GE(vueltas, 3);  // and it repeats
  // One row per branch: above the top turns down, at 0 turns up, in between keeps going.
  EXPECT_EQ(decor::pasoMano({2.05f, 1}, 0.1f, 2.0f).direccion, -1);
  EXPECT_EQ(decor::pasoMano({0.0f, -1}, 0.1f, 2.0f).direccion, 1);
  EXPECT_EQ(decor::pasoMano({1.0f, -1}, 0.1f, 2.0f).direccion, -1);
}

TEST(MapDecor, OnlyOneIntroEverExists) {
  engine::World world;
  // No step is run, so the intro must be created as the first component is added, and the two
  // after it must find it already there.
  for (int i = 0; i < 3; ++i) world.createObject("entrada")->addComponent<entrarAmenuPlaneta>();
  int intros = 0;
  for (auto* o : world.allObjects(true))
    if (o->name() == "Intro") ++intros;
  EXPECT_EQ(intros, 1);
}

}  // namespace
