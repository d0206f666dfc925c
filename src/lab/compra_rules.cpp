/*
 * Decides what a lab row costs, whether it can be made or carried, and what money is left, using
 * only the values passed in. Optional results stand for "nothing missing" or "unknown", so callers
 * must test them before use. Table ids of elements start at 1, while the counts are indexed from
 * 0.
 */
#include "lab/compra_rules.hpp"

#include <limits>

#include "engine/text.hpp"
#include "core/cuentas.hpp"

namespace compra {

DatosFila datosVacios() {
  DatosFila d;
  for (auto& fila : d) fila.fill(-1);
  return d;
}

Tipo tipoDe(int id) {
  if (id <= 25) return Tipo::Fabricar;
  if (id == 90 || id == 91) return Tipo::Comprar;
  if (id >= 92) return Tipo::Especial;
  return Tipo::Nada;
}

// "12" gives Valida with 12 and "-5" gives Ignorada. "-99999999999999999999" does not fit 64 bits
// but is still Ignorada, whereas "-5x" is Mala.
Cantidad leerCantidad(std::string_view texto) {
  std::string_view t = engine::trim(texto);
  if (t.empty() || t == "-") return {Cantidad::Ignorada};
  std::optional<int64_t> n = engine::parseInt(t);
  if (!n) {
    // A negative number too long for 64 bits is still a negative number.
    if (t[0] == '-' && t.size() > 1 && t.substr(1).find_first_not_of("0123456789") == std::string_view::npos)
      return {Cantidad::Ignorada};
    return {Cantidad::Mala};
  }
  if (*n < 0) return {Cantidad::Ignorada};
  if (*n > std::numeric_limits<int>::max()) return {Cantidad::Mala};
  return {Cantidad::Valida, static_cast<int>(*n)};
}

std::optional<Falta> faltaElemento(const DatosFila& d, const std::vector<int>& cantidades) {
  for (size_t k = 0; k < d[0].size(); ++k) {
    int id = d[0][k], necesita = d[1][k];
    // Empty pairs and ids outside 1 to 25 are skipped, since only those ids are elements with a
    // count here.
    if (necesita == -1 || id < 1 || id > 25) continue;
    size_t i = static_cast<size_t>(id - 1);
    // An element beyond the end of the counts is taken as none owned. For id 3 with 5 needed and
    // cantidades[2] equal to 2, the result is {3, 3}.
    int64_t tiene = i < cantidades.size() ? cantidades[i] : 0;
    if (tiene < necesita) return Falta{id, static_cast<int64_t>(necesita) - tiene};
  }
  return std::nullopt;
}

bool cabe(int64_t capacidad, int64_t agregado, int64_t carga) { return cuentas::sumar(agregado, carga) <= capacidad; }

int64_t total(int64_t precio, int64_t cantidad) { return cuentas::multiplicar(precio, cantidad); }

// Funds are not checked here, so the result can be negative.
float pagar(float dinero, int64_t costo) {
  if (costo <= 0) return dinero;
  double resto = static_cast<double>(dinero) - static_cast<double>(costo);
  // The double is limited before the cast, because converting a value outside float's range is
  // undefined.
  if (resto < -static_cast<double>(std::numeric_limits<float>::max())) return -std::numeric_limits<float>::max();
  return static_cast<float>(resto);
}

std::optional<int> pesoEspecial(std::string_view nombre, const std::vector<std::string>& nombres,
                                const std::vector<int>& pesos) {
  const std::string buscado = engine::toUpper(nombre);
  if (buscado.empty()) return std::nullopt;
  for (size_t k = 0; k < nombres.size() && k < pesos.size(); ++k) {
    if (nombres[k].empty() || engine::toUpper(nombres[k]) != buscado) continue;
    // The first matching name decides: a negative weight ends the search as unknown, even if the
    // name appears again later.
    if (pesos[k] < 0) return std::nullopt;
    return pesos[k];
  }
  return std::nullopt;
}

}  // namespace compra
