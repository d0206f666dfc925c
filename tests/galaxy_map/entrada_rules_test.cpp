// The entry controller's pure rules: the planet seed table, the close-up camera
// by planet size, the close-up text, the entry roll, the shrink and the turn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "galaxy_map/mapa_rules.hpp"

namespace {

struct CasoSemilla {
  const char* nombre;
  int v;
  // Expected row for this name and base value. The test compares its four fields one by one, so a
  // failure names the wrong column.
  mapa::FilaSemilla fila;
};

class TablaSemillas : public ::testing::TestWithParam<CasoSemilla> {};

TEST_P(TablaSemillas, GivesTheRowOfThePlaceName) {
  const CasoSemilla& c = GetParam();
  mapa::FilaSemilla f = mapa::filaSemilla(c.nombre, c.v);
  EXPECT_EQ(f.semilla, c.fila.semilla);
  EXPECT_EQ(f.clima1, c.fila.clima1);
  EXPECT_EQ(f.clima2, c.fila.clima2);
  EXPECT_EQ(f.mundo, c.fila.mundo);
}

// A tenth of this still fits an int after a factor of 10 but overflows after a factor of 60, which
// is the case the mundoIncand row needs.
constexpr int kMax = std::numeric_limits<int>::max();
// The seed is a factor times the base value in the rows that follow it: with 5, mundoCrac gives 10
// x 5 = 50 and mundoIncand 60 x 5 = 300; with 7, mundoCrac gives 70. Names match by exact case, so
// "mundocrac" falls to the default row.
INSTANTIATE_TEST_SUITE_P(
    Filas, TablaSemillas,
    ::testing::Values(CasoSemilla{"mundoCrac", 5, {50, 1, 0, 10}}, CasoSemilla{"mundoFrostz", 5, {100, 3, 0, 20}},
                      CasoSemilla{"mundoSand", 5, {30, 5, 0, 30}}, CasoSemilla{"mundoQueb", 5, {80, 1, 0, 40}},
                      CasoSemilla{"mundoTorm", 5, {250, 6, 0, 50}}, CasoSemilla{"mundoIncand", 5, {300, 7, 9, 60}},
                      // Another base value: the two constant rows keep their seeds.
                      CasoSemilla{"mundoCrac", 7, {70, 1, 0, 10}}, CasoSemilla{"mundoSand", 7, {30, 5, 0, 30}},
                      CasoSemilla{"mundoQueb", 7, {80, 1, 0, 40}},
                      // Any other name: the default row.
                      CasoSemilla{"planetaTutorial", 5, {50, 8, 0, -1}}, CasoSemilla{"", 5, {50, 8, 0, -1}},
                      CasoSemilla{"mundocrac", 5, {50, 8, 0, -1}},
                      // A huge base value saturates instead of wrapping.
                      CasoSemilla{"mundoIncand", kMax / 10, {kMax, 7, 9, 60}},
                      CasoSemilla{"otro", -kMax, {std::numeric_limits<int>::min(), 8, 0, -1}}));

struct CasoCamara {
  float escala;
  float tamano;
  float lejania;
};
// The rows sit on both sides of each limit: 13 and 10 belong to the larger band, while 7 belongs
// to the smallest. NaN must also land in the smallest band.
class CamaraCercana : public ::testing::TestWithParam<CasoCamara> {};

TEST_P(CamaraCercana, FollowsThePlanetSize) {
  mapa::CamaraCercana c = mapa::camaraCercana(GetParam().escala);
  EXPECT_FLOAT_EQ(c.tamanoOrtografico, GetParam().tamano);
  EXPECT_FLOAT_EQ(c.lejaniaZ, GetParam().lejania);
}

INSTANTIATE_TEST_SUITE_P(Filas, CamaraCercana,
                         ::testing::Values(CasoCamara{20, 7, 5}, CasoCamara{13, 7, 5}, CasoCamara{12.99f, 6, 10},
                                           CasoCamara{10, 6, 10}, CasoCamara{9.99f, 5, 15}, CasoCamara{7.01f, 5, 15},
                                           CasoCamara{7, 3, 16}, CasoCamara{0.5f, 3, 16},
                                           CasoCamara{std::nanf(""), 3, 16}));

// Area is half the scale and mass three times it, so 12 reads 6.00 and 36.00. A negative or NaN
// scale reads 0.00, and a default caption set gives the English words.
TEST(TextoEntrada, AddsAreaAndMassInEnglish) {
  EXPECT_EQ(mapa::textoEntrada("Frostz", 12.0f, {}), "Frostz\nArea: 6.00 Millions\nMass: 36.00 Millions");
  EXPECT_EQ(mapa::textoEntrada("Frostz", 12.0f, {"Área", "Masa", "Millones"}),
            "Frostz\nÁrea: 6.00 Millones\nMasa: 36.00 Millones");
  EXPECT_EQ(mapa::textoEntrada("", -4.0f, {"A", "B", "M"}), "\nA: 0.00 M\nB: 0.00 M");
  EXPECT_EQ(mapa::textoEntrada("x", std::nanf(""), {"A", "B", "M"}), "x\nA: 0.00 M\nB: 0.00 M");
}

TEST(GiroEntrada, EndsAfterExactly137StepsOf15Degrees) {
  float cuenta = 0.0f;
  // Starts at 1 because the call that returns false is a step too, yet it ends the loop without
  // being counted: 136 true results plus that one make 137.
  int pasos = 1;
  while (mapa::pasoDeGiro(cuenta)) ++pasos;
  EXPECT_EQ(pasos, 137);
  EXPECT_EQ(cuenta, 0.0f);
}

// An unchanged result is the stop signal. Twenty steps of 0.05 reach zero only up to float
// rounding, so either 19 or 20 steps are accepted.
TEST(EncogerNave, StopsAtTheLastStepThatKeepsTheScaleAtZeroOrAbove) {
  glm::vec3 s(1.0f);
  int pasos = 0;
  // The bound ends the test even if the scale never stops changing.
  for (int i = 0; i < 100; ++i) {
    glm::vec3 n = mapa::encoger(s, 0.05f);
    if (n == s) break;
    s = n;
    ++pasos;
  }
  EXPECT_GE(s.x, 0.0f);
  EXPECT_LT(s.x, 0.05f);
  EXPECT_GE(pasos, 19);
  EXPECT_LE(pasos, 20);
  // 0.03 - 0.05 would fall below zero, so the input comes back as it was.
  EXPECT_EQ(mapa::encoger(glm::vec3(0.03f), 0.05f), glm::vec3(0.03f));
}

TEST(GirarHacia, TurnsByAtMostTheAllowedAngle) {
  glm::vec3 z(0, 0, 1), x(1, 0, 0);
  // The target has length 5 and the result must have length 1, so the target's length must not
  // leak into the direction.
  glm::vec3 a = mapa::girarHacia(z, x * 5.0f, 0.1f);
  EXPECT_NEAR(std::acos(glm::dot(glm::normalize(a), z)), 0.1f, 1e-4f);
  EXPECT_NEAR(glm::length(a), 1.0f, 1e-4f);
  // The angle between z and x is about 1.571 radians, less than the 3.0 allowed.
  EXPECT_EQ(mapa::girarHacia(z, x, 3.0f), x);                    // within reach: straight at it
  EXPECT_EQ(mapa::girarHacia(z, glm::vec3(0.0f), 0.1f), z);      // no target: unchanged
  // The cross product of opposite vectors is zero and gives no turning axis, so this case needs an
  // axis from elsewhere.
  glm::vec3 atras = mapa::girarHacia(z, -z, 0.1f);               // opposite: still turns
  EXPECT_NEAR(std::acos(glm::dot(glm::normalize(atras), z)), 0.1f, 1e-4f);
}

}  // namespace
