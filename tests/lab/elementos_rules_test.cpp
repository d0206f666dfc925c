/*
 * Checks the pure arithmetic of the elements grid and of its sale dialog, with no world or scene
 * loaded. A cell's position comes from a corner and an index. A typed sale amount goes through two
 * checks, one for the total shown while typing and one for the yes button, which part ways on
 * negative amounts. The money for an amount is worked out separately and has to stay finite
 * whatever the factors.
 */
#include <gtest/gtest.h>

#include <limits>

#include "lab/elementos_rules.hpp"

using namespace elementos;

TEST(ElementosRules, CellPositions) {
  struct Row {
    int k;
    // Five cells make a row, 75 apart across and 78 apart down. Cell 7 is column 2 of row 1: x =
    // 100 + 2 * 75 = 250 and y = 400 - 78 = 322.
    float x, y;
  } rows[] = {{0, 100, 400}, {4, 400, 400}, {5, 100, 322}, {7, 250, 322}, {24, 400, 88}};
  for (const auto& r : rows) {
    glm::vec3 p = posicionCelda(100, 400, r.k);
    EXPECT_EQ(p.x, r.x) << r.k;
    EXPECT_EQ(p.y, r.y) << r.k;
    EXPECT_EQ(p.z, 0.0f);
  }
}

TEST(ElementosRules, SaleChecks) {
  struct Row {
    const char* texto;
    int64_t poseidos;
    Venta total;      // while typing
    Venta confirmar;  // at the yes button
    int64_t cantidad;
  } rows[] = {
      {"3", 5, Venta::Valida, Venta::Valida, 3},
      {"5", 5, Venta::Valida, Venta::Valida, 5},  // everything owned
      {"0", 5, Venta::Valida, Venta::Valida, 0},
      {"6", 5, Venta::SinCantidad, Venta::SinCantidad, 6},
      {"-3", 5, Venta::Valida, Venta::Erronea, -3},  // a negative total shows, the sale does not
      {"-", 5, Venta::Erronea, Venta::Erronea, 0},
      {"", 5, Venta::Erronea, Venta::Erronea, 0},
      {"abc", 5, Venta::Erronea, Venta::Erronea, 0},
      {"2.5", 5, Venta::Erronea, Venta::Erronea, 0},
      {"99999999999999999999", 5, Venta::Erronea, Venta::Erronea, 0},
      {"9223372036854775807", 5, Venta::SinCantidad, Venta::SinCantidad, std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", 5, Venta::Valida, Venta::Erronea, std::numeric_limits<int64_t>::min()},
  };
  for (const auto& r : rows) {
    ChequeoVenta t = chequearTotal(r.texto, r.poseidos);
    ChequeoVenta v = chequearVenta(r.texto, r.poseidos);
    EXPECT_EQ(t.estado, r.total) << r.texto;
    EXPECT_EQ(v.estado, r.confirmar) << r.texto;
    // The amount is compared in the refused rows too: 6 is kept although only 5 are owned, and a
    // text that cannot be read leaves 0.
    EXPECT_EQ(t.cantidad, r.cantidad) << r.texto;
  }
}

TEST(ElementosRules, SaleAmountStaysFinite) {
  EXPECT_DOUBLE_EQ(importeVenta(12.5f, 4), 50.0);
  EXPECT_DOUBLE_EQ(importeVenta(12.5f, -3), -37.5);
  EXPECT_DOUBLE_EQ(importeVenta(std::numeric_limits<float>::quiet_NaN(), 4), 0.0);
  // The product is far above the largest float, so it is held at that value.
  EXPECT_DOUBLE_EQ(importeVenta(std::numeric_limits<float>::max(), std::numeric_limits<int64_t>::max()),
                   static_cast<double>(std::numeric_limits<float>::max()));
}
