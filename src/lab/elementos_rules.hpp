#pragma once
// Rules of the element box that need no scene: where a cell sits and the
// checks of the sale dialog.
#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

namespace elementos {

inline constexpr int LADO_CAJA = 5;  // the box is 5 x 5 cells

// Screen position of the cell of element k: (horizontal + 75 column, vertical - 78 row, 0).
glm::vec3 posicionCelda(int horizontal, int vertical, int k);

enum class Venta {
  Valida,       // a whole number within the count owned (0 too)
  SinCantidad,  // more than owned
  Erronea,      // empty, "-", negative (when confirming) or not a whole number
};

struct ChequeoVenta {
  Venta estado = Venta::Erronea;
  int64_t cantidad = 0;  // the amount read (0 unless it is a number)
};

// The running total while typing: a negative number passes (the total shows
// it), so does any number within the count; more than owned does not.
ChequeoVenta chequearTotal(std::string_view texto, int64_t poseidos);
// Confirming: a minus sign anywhere is a wrong amount.
ChequeoVenta chequearVenta(std::string_view texto, int64_t poseidos);

// Price x amount as money (kept finite).
double importeVenta(float precio, int64_t cantidad);
// Money plus a sale amount, kept finite (a float's range; NaN money reads as 0).
float sumarDinero(float dinero, double importe);

}  // namespace elementos
