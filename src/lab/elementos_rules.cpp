/*
 * Places the cells of the element box and works out the figures of a sale. Typed text goes through
 * one shared check, which is stricter when confirming than while typing. Money is computed in
 * double and limited to float's range before it is stored.
 */
#include "lab/elementos_rules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/cuentas.hpp"
#include "engine/text.hpp"

namespace elementos {

// Cells fill row by row: k = 7 is row 1, column 2, at (horizontal + 150, vertical - 78, 0).
glm::vec3 posicionCelda(int horizontal, int vertical, int k) {
  const int fila = k / LADO_CAJA;
  const int columna = k % LADO_CAJA;
  return {static_cast<float>(horizontal + 75 * columna), static_cast<float>(vertical - 78 * fila), 0.0f};
}

namespace {
ChequeoVenta chequear(std::string_view texto, int64_t poseidos, bool confirmar) {
  ChequeoVenta c;
  if (texto.empty() || texto == "-") return c;
  // This must precede the parsing, which would accept "-3" as a valid whole number.
  if (confirmar && texto.find('-') != std::string_view::npos) return c;
  auto n = engine::parseInt(texto);
  if (!n) return c;  // not a whole number
  // The amount is kept even when it exceeds the count owned, so the caller can still show it.
  c.cantidad = *n;
  int64_t resto;
  // On overflow the remainder takes the limit on its true side: 5 minus the lowest 64-bit number
  // becomes the highest one, and the sign test below still holds.
  if (__builtin_sub_overflow(poseidos, *n, &resto))
    resto = *n < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  c.estado = resto >= 0 ? Venta::Valida : Venta::SinCantidad;
  return c;
}
}  // namespace

ChequeoVenta chequearTotal(std::string_view texto, int64_t poseidos) { return chequear(texto, poseidos, false); }
ChequeoVenta chequearVenta(std::string_view texto, int64_t poseidos) { return chequear(texto, poseidos, true); }

double importeVenta(float precio, int64_t cantidad) {
  // An infinite or NaN price counts as 0.
  double p = std::isfinite(precio) ? static_cast<double>(precio) : 0.0;
  double v = p * static_cast<double>(cantidad);
  const double tope = static_cast<double>(std::numeric_limits<float>::max());
  if (!std::isfinite(v)) return v > 0 ? tope : -tope;
  return std::clamp(v, -tope, tope);
}

float sumarDinero(float dinero, double importe) {
  const double d = std::isfinite(dinero) ? static_cast<double>(dinero) : 0.0;
  const double i = std::isfinite(importe) ? importe : 0.0;
  const double tope = static_cast<double>(std::numeric_limits<float>::max());
  // The clamp comes before the cast, so the sum never leaves float's range.
  return static_cast<float>(std::clamp(d + i, -tope, tope));
}

}  // namespace elementos
