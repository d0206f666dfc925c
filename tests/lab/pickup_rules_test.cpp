/*
 * Checks the pickup arithmetic on plain numbers: what a coin pays, the key cut from an element's
 * name, the rebound inside a rectangle and the magnet's step.
 */
#include <gtest/gtest.h>

#include "lab/pickup_rules.hpp"

using namespace pickups;

// Scale matters for type 0, where 1.9 pays 1 and 3.0 pays 3. Types 7 and -1 lie outside the
// classes and pay 0.
TEST(PickupRules, CoinValuesByClass) {
  struct Row {
    int tipo;
    float escala;
    float paga;
  } rows[] = {{0, 1.9f, 1}, {0, 3.0f, 3}, {1, 1, 50}, {2, 1, 100}, {3, 1, 150},
              {4, 1, 200},  {5, 1, 250},  {6, 1, 300}, {7, 1, 0},   {-1, 1, 0}};
  for (auto& r : rows) EXPECT_EQ(valorMoneda(r.tipo, r.escala), r.paga) << r.tipo << " " << r.escala;
}

TEST(PickupRules, ElementKeyIsTheFirstWord) {
  EXPECT_EQ(claveElemento("elementoOro"), "elementoOro");
  EXPECT_EQ(claveElemento("elementoOro (1)"), "elementoOro");
  EXPECT_EQ(claveElemento(" elementoOro"), " elementoOro");
  EXPECT_EQ(claveElemento(""), "");
}

TEST(PickupRules, SixthWallContactSpendsTheBudget) {
  Limites l;
  Rebote r;
  r.x = -7;
  r.z = 0;
  int contacts = 0;
  int steps = 0;
  // The budget ends at -1, so six contacts mean it began at 5. The step cap keeps a rebound that
  // stops touching walls from hanging the test.
  while (r.totalRebotesMineral >= 0 && steps < 100000) {
    int before = r.totalRebotesMineral;
    pasoRebote(r, l);
    contacts += before - r.totalRebotesMineral;
    ++steps;
  }
  EXPECT_EQ(r.totalRebotesMineral, -1);
  EXPECT_EQ(contacts, 6);
  // Left and bottom walls lie 4 units outside the rectangle; right and top on it.
  Rebote left{-24.0f, 0, -1, 1, 5};
  pasoRebote(left, l);
  EXPECT_EQ(left.izquierda, 1);
  Rebote right{5.05f, 0, 1, 1, 5};
  pasoRebote(right, l);
  EXPECT_EQ(right.izquierda, -1);
  EXPECT_EQ(right.totalRebotesMineral, 4);
}

TEST(PickupRules, MagnetStepMovesTowardTheTarget) {
  EXPECT_FLOAT_EQ(pasoHacia(1.0f, 3.0f, 0.08f), 1.08f);
  EXPECT_FLOAT_EQ(pasoHacia(1.0f, -3.0f, 0.08f), 0.92f);
  EXPECT_FLOAT_EQ(pasoHacia(1.0f, 1.0f, 0.08f), 1.0f);
  EXPECT_EQ(direccionInicial(2), -1);
  EXPECT_EQ(direccionInicial(1), 1);
}
