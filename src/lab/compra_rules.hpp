#pragma once
// Pure rules of the lab confirm: the row data of a recipe row, the kind of a
// row, reading a typed amount, the element check of a craft and the load
// check, all in 64-bit sums that saturate.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compra {

// [0][k] the table id of pair k, [1][k] its quantity; -1 when empty.
using DatosFila = std::array<std::array<int, 10>, 2>;
DatosFila datosVacios();

enum class Tipo { Fabricar, Comprar, Especial, Nada };
// By the first table id: up to 25 (also -1) a craft row, 90 or 91 a buy row,
// 92 and above a special row, anything else (26 to 89) nothing.
Tipo tipoDe(int primerId);

// A typed amount: "-", an empty text and a negative number are ignored;
// other text, decimals and numbers beyond an int are a wrong amount.
struct Cantidad {
  enum Lectura { Ignorada, Valida, Mala } lectura;
  int valor = 0;
};
Cantidad leerCantidad(std::string_view texto);

// The first element pair the counts cannot pay for: its id and how many are missing.
struct Falta {
  int id;
  int64_t faltan;
};
std::optional<Falta> faltaElemento(const DatosFila& d, const std::vector<int>& cantidades);

// True when `agregado` more fits: carga + agregado <= capacidad.
bool cabe(int64_t capacidad, int64_t agregado, int64_t carga);
// price x amount, saturating.
int64_t total(int64_t precio, int64_t cantidad);
// The money left after paying (never more than before; a negative cost pays nothing).
float pagar(float dinero, int64_t costo);

// The weight of a special by its shown name among the localized special names
// (any letter case); none when no name matches, the names are not known yet
// or the weight is unknown (negative).
std::optional<int> pesoEspecial(std::string_view nombre, const std::vector<std::string>& nombresLocalizados,
                                const std::vector<int>& pesos);

}  // namespace compra
