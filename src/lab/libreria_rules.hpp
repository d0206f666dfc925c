#pragma once
// The library screen's yield table and the layout of one of its rows, kept
// apart from the scene so they are tested on their own.
#include <string>
#include <string_view>
#include <vector>

namespace libreria {

// The three groups of rows, built in this order.
enum class Grupo { Objetos, Enemigos, Asteroide };

// The comma-separated yield text of a thing by its object name: element keys
// and "cash N" items; the empty string for a name outside the table.
std::string objetoEntrega(std::string_view etiquetaObjeto);

// The yield text split at ','.
std::vector<std::string> items(const std::string& cadena);

// One piece of a row, at a local position under the scroll content.
struct Pieza {
  enum class Tipo { Texto, Icono, Modelo, Nombre } tipo;
  std::string valor;  // the text, the icon key ("moneda" for money) or the thing's name
  float x = 0.0f, y = 0.0f;
};

// The name a row shows for its thing, upper-cased, in Spanish for "es" and in
// English otherwise ("ENEMY 3", "ASTEROID"; the object name itself for a name
// outside the table).
std::string nombreVisible(std::string_view nombre, std::string_view idioma);

// The y of row r (0 first): -35 x columnasy x r - 50.
float filaY(int r, int columnasy);

// The pieces of the row of `nombre` as row `r`: the "=>" text and the model at
// the first non-empty item, an icon per non-empty item (the coin for a money
// item, props only), a "," text between two element icons and, right of the
// icons, the thing's name (the Nombre piece holds the object name). Empty for a name
// with no yield (it gets no row and the rows after it close up).
std::vector<Pieza> fila(Grupo g, const std::string& nombre, int r, int filax, int columnasy);

// The scale of a thing's model when its name asks for its own; every model
// stands in the middle of the models' column (x) and of its row. `escala` 0
// keeps the scale.
struct AjusteModelo {
  float escala[3] = {0, 0, 0};
  float x = 85.0f;
  bool sinGiro = false;  // the spinner is switched off
};
AjusteModelo ajusteModelo(std::string_view nombre);

}  // namespace libreria
