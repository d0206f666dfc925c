// The pure rules of the lab confirm: kinds of rows, typed amounts, the element
// check, the load check and saturating money.
#include <gtest/gtest.h>

#include <limits>

#include "lab/compra_rules.hpp"

namespace {

using compra::Cantidad;
using compra::Tipo;

// The first id alone picks the kind of row. The ids sit on both sides of each cut: up to 25 is
// crafting (an empty -1 too), 26 to 89 is nothing, 90 and 91 are bought goods, and 92 upwards is a
// special.
TEST(TipoDeFila, FollowsTheFirstId) {
  const std::pair<int, Tipo> casos[] = {{-1, Tipo::Fabricar}, {1, Tipo::Fabricar},  {25, Tipo::Fabricar},
                                        {26, Tipo::Nada},     {50, Tipo::Nada},      {89, Tipo::Nada},
                                        {90, Tipo::Comprar},  {91, Tipo::Comprar},   {92, Tipo::Especial},
                                        {102, Tipo::Especial}, {200, Tipo::Especial}};
  for (auto [id, tipo] : casos) EXPECT_EQ(compra::tipoDe(id), tipo) << id;
}

// One typed text with the reading it must give. valor is compared only when the reading is Valida,
// so the 0 in the other cases is a filler.
struct CasoCantidad {
  const char* texto;
  Cantidad::Lectura lectura;
  int valor;
};
class LeerCantidad : public ::testing::TestWithParam<CasoCantidad> {};

TEST_P(LeerCantidad, ReadsOrRefuses) {
  Cantidad c = compra::leerCantidad(GetParam().texto);
  EXPECT_EQ(c.lectura, GetParam().lectura);
  if (c.lectura == Cantidad::Valida) {
    EXPECT_EQ(c.valor, GetParam().valor);
  }
}

// A blank text or a leading minus is ignored, even with more digits than an int holds, while a
// positive number past 2147483647 is refused. Spaces around the digits are accepted; a letter, a
// point or an exponent refuses the whole text instead of reading the digits before it.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerCantidad,
    ::testing::Values(CasoCantidad{"", Cantidad::Ignorada, 0}, CasoCantidad{"  ", Cantidad::Ignorada, 0},
                      CasoCantidad{"-", Cantidad::Ignorada, 0}, CasoCantidad{"-3", Cantidad::Ignorada, 0},
                      CasoCantidad{"-99999999999999999999999", Cantidad::Ignorada, 0},
                      CasoCantidad{"0", Cantidad::Valida, 0}, CasoCantidad{"7", Cantidad::Valida, 7},
                      CasoCantidad{" 12 ", Cantidad::Valida, 12},
                      CasoCantidad{"2147483647", Cantidad::Valida, 2147483647},
                      CasoCantidad{"2147483648", Cantidad::Mala, 0},
                      CasoCantidad{"99999999999999999999999", Cantidad::Mala, 0},
                      CasoCantidad{"abc", Cantidad::Mala, 0}, CasoCantidad{"1.5", Cantidad::Mala, 0},
                      CasoCantidad{"3x", Cantidad::Mala, 0}, CasoCantidad{"1e3", Cantidad::Mala, 0}));

TEST(FaltaElemento, NamesTheFirstElementShort) {
  compra::DatosFila d = compra::datosVacios();
  // d[0][k] is the id of pair k and d[1][k] its amount. Ids count from 1 but cuentas from 0, so
  // element 1 is held in cuentas[0].
  d[0][0] = 1, d[1][0] = 3;  // 3 of element 1
  d[0][1] = 5, d[1][1] = 1;
  std::vector<int> cuentas(25, 0);
  cuentas[0] = 2;
  cuentas[4] = 9;
  auto f = compra::faltaElemento(d, cuentas);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->id, 1);
  // 3 wanted less 2 held leaves 1. Element 5 has 9 against 1, so it is not the one named.
  EXPECT_EQ(f->faltan, 1);
  cuentas[0] = 3;
  EXPECT_FALSE(compra::faltaElemento(d, cuentas));
  // Pairs that are no element (-1, a good, a short count array) are skipped.
  d[0][2] = -1, d[1][2] = 4;
  d[0][3] = 90, d[1][3] = 4;
  EXPECT_FALSE(compra::faltaElemento(d, cuentas));
  d[0][4] = 25, d[1][4] = 1;
  // Only three counts are given: element 1 is covered (9 for 3), but 5 and 25 lie past the end. A
  // shortage is still reported, so an element without a count is taken as not held.
  EXPECT_TRUE(compra::faltaElemento(d, std::vector<int>(3, 9)));
}

TEST(Carga, EqualToTheCapacityFits) {
  // 10 + 190 is exactly 200 and fits; one more makes 201 and does not.
  EXPECT_TRUE(compra::cabe(200, 10, 190));
  EXPECT_FALSE(compra::cabe(200, 10, 191));
  EXPECT_FALSE(compra::cabe(200, std::numeric_limits<int64_t>::max(), 1));  // saturates, never wraps
  EXPECT_TRUE(compra::cabe(100, 60, 40));
}

TEST(Dinero, TotalsSaturateAndPayingNeverRaisesMoney) {
  EXPECT_EQ(compra::total(1000, 2), 2000);
  // The square of the largest int still fits in 64 bits, so it must come out exact. The braces
  // widen the first factor before the product, which would overflow as an int.
  EXPECT_EQ(compra::total(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()),
            int64_t{std::numeric_limits<int>::max()} * std::numeric_limits<int>::max());
  EXPECT_EQ(compra::total(std::numeric_limits<int64_t>::max(), 2), std::numeric_limits<int64_t>::max());
  EXPECT_FLOAT_EQ(compra::pagar(2000.0f, 2000), 0.0f);
  EXPECT_FLOAT_EQ(compra::pagar(50.0f, -10), 50.0f);
  EXPECT_FLOAT_EQ(compra::pagar(50.0f, 0), 50.0f);
  // pagar does not stop at zero: a total above the money leaves a negative result, so the price
  // has to be checked before paying.
  EXPECT_LT(compra::pagar(50.0f, std::numeric_limits<int64_t>::max()), 0.0f);
}

TEST(PesoEspecial, ByTheShownNameAnyCase) {
  // The two lists run in parallel, the weight of a name being at the same index. A weight of -1
  // stands for unknown and gives no result.
  std::vector<std::string> nombres = {"TORRENT", "COSMIC", ""};
  std::vector<int> pesos = {15, -1, 3};
  EXPECT_EQ(compra::pesoEspecial("torrent", nombres, pesos), 15);
  EXPECT_FALSE(compra::pesoEspecial("COSMIC", nombres, pesos));   // unknown weight
  EXPECT_FALSE(compra::pesoEspecial("0 TORRENT", nombres, pesos));  // no such name
  EXPECT_FALSE(compra::pesoEspecial("", nombres, pesos));          // an unset name never matches
  EXPECT_FALSE(compra::pesoEspecial("TORRENT", {}, pesos));         // names not known yet
}

}  // namespace
