/*
 * Steps the enemy path functions one call at a time and compares positions, pass ends and removal
 * with known values. A Trayectoria is set up for its kind, then handed to pasoTrayectoria again
 * and again; it carries the state between steps, while the returned result holds the position and
 * the pass-finished and remove flags. The last test checks ram damage per kind instead.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "enemies/trayectorias.hpp"

using namespace enemigos;

namespace {
// Passed wherever the path code wants a value between two bounds. Returning the midpoint makes
// every run repeat exactly, so fixed coordinates can be expected.
float mitad(float lo, float hi) { return (lo + hi) / 2; }

struct Vuelo {
  int pasos = 0;
  int pasadas = 0;
  bool eliminado = false;
  float x = 0, z = 0;
};
// Flies one enemy until a step asks for removal or maxPasos is reached. The removing step still
// counts in pasos, and a pass it finishes counts in pasadas, because the loop condition is tested
// afterwards.
Vuelo volar(int tipo, float S, int P, int maxPasos, float naveX = -7.5f, float naveZ = -17) {
  Trayectoria t;
  iniciarTrayectoria(tipo, t, 10, mitad);
  Vuelo v;
  for (; v.pasos < maxPasos && !v.eliminado; ++v.pasos) {
    auto r = pasoTrayectoria(tipo, t, S, P, 10, naveX, naveZ, mitad);
    v.pasadas += r.pasadaTerminada;
    v.eliminado = r.eliminar;
    v.x = r.x;
    v.z = r.z;
  }
  return v;
}
}  // namespace

TEST(EnemyPaths, FirstStepJumpsOntoThePath) {
  Trayectoria t1;
  iniciarTrayectoria(1, t1, 10, mitad);
  auto a = pasoTrayectoria(1, t1, 1, 2, 10, 0, 0, mitad);
  EXPECT_NEAR(a.x, -19.935f, 1e-3);
  EXPECT_NEAR(a.z, -28.99f, 1e-2);
  Trayectoria t4;
  iniciarTrayectoria(4, t4, 10, mitad);
  auto b = pasoTrayectoria(4, t4, 1, 2, 10, 0, 0, mitad);
  EXPECT_NEAR(b.x, 5.0f, 1e-3);
  EXPECT_NEAR(b.z, -27.0f, 1e-3);
}

TEST(EnemyPaths, KindFiveEndsAPassOnItsFirstStepAndRestartsHigh) {
  Trayectoria t;
  iniciarTrayectoria(5, t, 10, mitad);
  auto r = pasoTrayectoria(5, t, 1, 2, 10, 0, 0, mitad);
  EXPECT_TRUE(r.pasadaTerminada);
  EXPECT_FALSE(r.eliminar);
  EXPECT_FLOAT_EQ(r.x, -20);
  EXPECT_FLOAT_EQ(r.z, 26);
}

TEST(EnemyPaths, KindSevenTurnsBackToTheTopAtEachSide) {
  Trayectoria t;
  iniciarTrayectoria(7, t, 10, mitad);
  ResultadoPaso r;
  // The cap keeps a path that never finishes a pass from hanging the test.
  int steps = 0;
  while (!r.pasadaTerminada && steps++ < 10000) r = pasoTrayectoria(7, t, 5, 2, 10, 0, 0, mitad);
  EXPECT_GT(r.x, 5);
  EXPECT_EQ(t.alternar, -1);
  auto next = pasoTrayectoria(7, t, 5, 2, 10, 0, 0, mitad);
  EXPECT_FLOAT_EQ(next.z, 15) << "t = 0 again: z starts from 15";
  EXPECT_FLOAT_EQ(next.x, 5);
}

// Removal needs more passes than the limit: with limit 2 the kinds go after three or four, and
// kind 9 with limit 0 goes after one.
TEST(EnemyPaths, PassLimitsByKind) {
  // kind, speed, passes flown when removed (pass limit 2), or -1 for never
  struct Row {
    int tipo;
    float S;
    int P;
    int pasadas;
  } rows[] = {{1, 1, 2, 4}, {2, 1, 2, 3}, {3, 1, 2, 3}, {4, 1, 2, 4}, {5, 1, 2, 3},  {6, 1, 2, 3},
              {7, 5, 2, 4}, {8, 1, 2, 3}, {9, 0.3f, 0, 1}, {10, 1, 2, -1}};
  for (auto& row : rows) {
    Vuelo v = volar(row.tipo, row.S, row.P, 200000);
    if (row.pasadas < 0) {
      EXPECT_FALSE(v.eliminado) << row.tipo;
    } else {
      EXPECT_TRUE(v.eliminado) << row.tipo;
      EXPECT_EQ(v.pasadas, row.pasadas) << row.tipo;
    }
  }
}

TEST(EnemyPaths, KindNineSinksAtItsSpeedAndKindTenFollowsTheShip) {
  Trayectoria t9;
  iniciarTrayectoria(9, t9, 10, mitad);
  auto a = pasoTrayectoria(9, t9, 0.3f, 0, 10, 0, 0, mitad);
  auto b = pasoTrayectoria(9, t9, 0.3f, 0, 10, 0, 0, mitad);
  EXPECT_NEAR(a.z - b.z, 0.15f, 1e-5);

  Trayectoria t10;
  iniciarTrayectoria(10, t10, 10, mitad);
  // Read before stepping, since the step works on t10 itself. The ship is lower on both axes, so
  // both coordinates drop by 0.1.
  float x0 = t10.x1, z0 = t10.y1;
  auto c = pasoTrayectoria(10, t10, 1, 2, 10, -30, -30, mitad);
  EXPECT_NEAR(c.x, x0 - 0.1f, 1e-5);
  EXPECT_NEAR(c.z, z0 - 0.1f, 1e-5);
  // Standing on the ship's coordinate it steps past and back.
  Trayectoria t;
  // Filled by hand to start exactly level with the ship. A tie moves up to 0.1; the next step
  // finds itself above 0 and returns.
  t.x = t.x1 = 0;
  t.y = t.y1 = 0;
  auto d = pasoTrayectoria(10, t, 1, 2, 10, 0, 0, mitad);
  EXPECT_NEAR(d.x, 0.1f, 1e-6);
  auto e = pasoTrayectoria(10, t, 1, 2, 10, 0, 0, mitad);
  EXPECT_NEAR(e.x, 0.0f, 1e-6);
}

TEST(EnemyPaths, RamDamageWithTheDefaultFactor) {
  int want[10] = {4, 24, 28, 20, 24, 32, 32, 32, 36, 40};
  // Kinds count from 1 and the array from 0, hence k - 1.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(danoEmbestida(4, valoresTipo(k).quitar_energia), want[k - 1]) << k;
  EXPECT_EQ(danoEmbestida(0, valoresTipo(9).quitar_energia), 0) << "kind 9's own tuning gives factor 0";
  EXPECT_STREQ(valoresTipo(1).objetoAleatorio2, "elementoExtraño1");
  EXPECT_EQ(valoresTipo(0).quitar_energia, 1);
}
