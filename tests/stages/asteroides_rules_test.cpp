#include <gtest/gtest.h>

#include "stages/asteroides_rules.hpp"

using namespace asteroides;

TEST(AsteroidRules, SizeRangeAndResistanceByWorld) {
  EXPECT_EQ(rangoTamano(10), (std::pair<float, float>{1.5f, 0.5f}));
  EXPECT_EQ(rangoTamano(30), (std::pair<float, float>{1.5f, 1.5f}));
  EXPECT_EQ(rangoTamano(60), (std::pair<float, float>{1.5f, 3.0f}));
  EXPECT_EQ(rangoTamano(-1).second, 0.0f) << "world -1 gives a finite range";
  EXPECT_EQ(resistencia(0.5f), 3);
  EXPECT_EQ(resistencia(1.5f), 9);
  EXPECT_EQ(resistencia(3.0f), 19);
  EXPECT_EQ(danoEmbestida(1.5f), 15);
}

TEST(AsteroidRules, ExperienceAwardNeverDividesByZero) {
  EXPECT_EQ(premioExperiencia(2, 10, 1), 4);
  EXPECT_EQ(premioExperiencia(1, 60, 4), 4);
  EXPECT_EQ(premioExperiencia(1, 10, 20), 1) << "at least 1";
  EXPECT_EQ(premioExperiencia(1, 10, 0), 3) << "a level of 0 counts as 1";
}

TEST(AsteroidRules, DropThresholds) {
  EXPECT_EQ(caida(9, 9, 7), Caida::Elemento);
  EXPECT_EQ(caida(8, 9, 7), Caida::Moneda);
  EXPECT_EQ(caida(7, 9, 7), Caida::Moneda);
  EXPECT_EQ(caida(6, 9, 7), Caida::Nada);
  EXPECT_STREQ(elementoDeCaida(0), "elementoIridio");
  EXPECT_STREQ(elementoDeCaida(3), "elementoAgua");
}

// The second world's gate skill takes iron and carbon: an asteroid draw gives each.
TEST(AsteroidRules, DrawsGiveEveryElementOnce) {
  const char* const esperados[] = {"elementoIridio", "elementoPlata", "elementoOro",
                                   "elementoAgua",   "elementoHierro", "elementoCarbon"};
  ASSERT_EQ(kElementosDeCaida, 6);
  for (int t = 0; t < kElementosDeCaida; ++t) EXPECT_STREQ(elementoDeCaida(t), esperados[t]) << "draw " << t;
}
