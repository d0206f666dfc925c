#pragma once
// The weapons lab's data: the element table "archivosDatas/elementos" (table id;
// Spanish name; English name per line) and the five recipe tables
// "archivosDatas/elementos_y_combinatorias-4" to "-8" (Spanish name; English
// name; then pairs of table id and quantity; '#' starts a comment line), read
// into string grids in the language of a lab page.
//
// Reading is forgiving: a carriage return before a line feed and a final line
// feed are fine, a malformed row is skipped with a log line, and rows or pairs
// beyond what a grid holds are ignored; nothing is ever written out of range.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tablas {

inline constexpr const char* rutaElementos = "archivosDatas/elementos";
// The resource of recipe table n (4 to 8).
std::string rutaCombinatoria(int n);

inline constexpr int filasMaximas = 100;
inline constexpr int filasElementosLab = 40;  // the profile's element-name array
inline constexpr int idFinSprites = 200;
// Columns of the grid of recipe table n (4 to 8): 9, 11, 13, 15, 15.
int columnasDe(int tabla);

// Kinds of table ids.
inline constexpr int idMisiles = 90;
inline constexpr int idBombas = 91;
inline constexpr int idPrimerEspecial = 92;
inline constexpr bool esElemento(int id) { return id >= 1 && id <= 25; }

using Celda = std::optional<std::string>;  // none: never written
using Rejilla = std::vector<std::vector<Celda>>;

struct FilaElemento {
  std::string idTexto;  // field 0 as written
  int id = 0;
  std::string es, en;
};

struct TablasLab {
  std::string idioma = "en";
  std::vector<FilaElemento> elementos;  // in table order, at most `filasMaximas`
  // Element-name grid: [r] = {id text, name in the page language (none for
  // another language)}.
  std::vector<std::array<Celda, 2>> nombres;
  // Recipe grids 4 to 8 at index 0 to 4: `filasMaximas` rows of columnasDe(n)
  // cells; [r][0] the row name in the page language, [r][c] field c + 1 with
  // ids replaced by their names.
  std::array<Rejilla, 5> recetas;
  // Log lines of what was skipped.
  std::vector<std::string> avisos;

  // The name of a row in the page language (none in another language).
  Celda nombreEnIdioma(const FilaElemento& f) const;
  // The id of the first row whose Spanish or English name is exactly `nombre`; -1 when none.
  int regresarIdElemento(std::string_view nombre) const;
  // The name, in the page language, of the first row with that id; empty when none.
  std::string regresarNombreElemento(int id) const;
  // "elemento" + the Spanish name of the row named `nombre` in the page
  // language ("nada" once a row of id 200 or more is reached, empty at the end).
  std::string entregarElemento(std::string_view nombre) const;
  // The recipe grid of lab page i (1 to 5); null for any other page.
  const Rejilla* rejillaDePagina(int i) const;
};

// Reads the element table text into t.elementos and t.nombres.
void leerDataElementos(std::string_view texto, TablasLab& t);
// Reads recipe table n (4 to 8) into its grid; the element table must be read first.
void leerCombinatoria(std::string_view texto, int n, TablasLab& t);
// The six resources in the page language (a missing resource leaves its grid empty, with a log line).
TablasLab cargarTablas(const std::string& idioma);

// The first word of a name (up to the first blank) as a whole number.
std::optional<int> primeraPalabraEntera(std::string_view nombre);

}  // namespace tablas
