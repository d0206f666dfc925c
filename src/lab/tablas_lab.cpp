/*
 * Turns the element table and the five recipe tables into grids for one language. `cargarTablas`
 * sets the language first, then reads the elements, then the recipes, because `leerCombinatoria`
 * swaps ids for names found in `elementos`. Both readers share `lineas` for numbered lines and
 * `aviso` for messages, which they also collect in `avisos`; a bad row is dropped and reading goes
 * on.
 */
#include "lab/tablas_lab.hpp"

#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/text.hpp"

namespace tablas {

std::string rutaCombinatoria(int n) { return "archivosDatas/elementos_y_combinatorias-" + std::to_string(n); }

// A width is one name cell plus pairs of cells: 9 holds 4 pairs, 15 holds 7. The 0 for other
// numbers makes `leerCombinatoria` return before it computes a grid index.
int columnasDe(int tabla) {
  switch (tabla) {
    case 4: return 9;
    case 5: return 11;
    case 6: return 13;
    case 7:
    case 8: return 15;
  }
  return 0;
}

namespace {

// The lines of a text: cut at each line feed, a carriage return before it
// dropped; blank lines (a final line feed leaves one) are left out.
std::vector<std::pair<int, std::string>> lineas(std::string_view texto) {
  std::vector<std::pair<int, std::string>> out;
  int numero = 0;
  for (const std::string& l : engine::split(texto, '\n')) {
    // Counts blank lines as well, so the numbers in the messages match the lines of the resource.
    ++numero;
    std::string linea = l;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (engine::trim(linea).empty()) continue;
    out.emplace_back(numero, std::move(linea));
  }
  return out;
}

std::string aviso(std::string_view tabla, int linea, std::string_view porque) {
  std::string s = std::string(tabla) + " line " + std::to_string(linea) + ": " + std::string(porque);
  engine::logWarning(s);
  return s;
}

}  // namespace

Celda TablasLab::nombreEnIdioma(const FilaElemento& f) const {
  if (idioma == "es") return f.es;
  if (idioma == "en") return f.en;
  return std::nullopt;
}

int TablasLab::regresarIdElemento(std::string_view nombre) const {
  for (const FilaElemento& f : elementos)
    if (f.es == nombre || f.en == nombre) return f.id;
  return -1;
}

std::string TablasLab::regresarNombreElemento(int id) const {
  // Ids are compared as text with the trimmed field, so a row written "07" is not found for 7.
  const std::string buscado = std::to_string(id);
  for (const FilaElemento& f : elementos)
    if (f.idTexto == buscado) return nombreEnIdioma(f).value_or("");
  return {};
}

// Matches in the page language but answers with the Spanish name. The walk ends at the first row
// with id 200 or more, so sprite rows must come before it in the table.
std::string TablasLab::entregarElemento(std::string_view nombre) const {
  for (const FilaElemento& f : elementos) {
    if (f.id < idFinSprites && ((idioma == "es" && f.es == nombre) || (idioma == "en" && f.en == nombre)))
      return "elemento" + f.es;
    if (f.id >= idFinSprites) return "nada";
  }
  return {};
}

const Rejilla* TablasLab::rejillaDePagina(int i) const {
  // Page i shows table i + 3: page 1 is index 0, table 4.
  if (i < 1 || i > 5) return nullptr;
  return &recetas[static_cast<size_t>(i - 1)];
}

void leerDataElementos(std::string_view texto, TablasLab& t) {
  t.elementos.clear();
  t.nombres.clear();
  bool lleno = false;
  for (auto& [n, linea] : lineas(texto)) {
    std::vector<std::string> f = engine::split(linea, ';');
    if (f.size() < 3) {
      t.avisos.push_back(aviso(rutaElementos, n, "fewer than three fields; row skipped"));
      continue;
    }
    std::optional<int> id = engine::parseInt32(f[0]);
    if (!id) {
      t.avisos.push_back(aviso(rutaElementos, n, "the table id \"" + f[0] + "\" is not a whole number; row skipped"));
      continue;
    }
    // Only accepted rows count towards the 40, as malformed ones were skipped above. `lleno`
    // limits the message to one for the whole table.
    if (static_cast<int>(t.elementos.size()) >= filasElementosLab) {
      if (!lleno) t.avisos.push_back(aviso(rutaElementos, n, "more rows than the lab holds; the rest is ignored"));
      lleno = true;
      continue;
    }
    FilaElemento fila{std::string(engine::trim(f[0])), *id, f[1], f[2]};
    // Must come before the move below, which empties `fila`. Pushing to both lists keeps their
    // indexes aligned.
    t.nombres.push_back({fila.idTexto, t.nombreEnIdioma(fila)});
    t.elementos.push_back(std::move(fila));
  }
}

void leerCombinatoria(std::string_view texto, int n, TablasLab& t) {
  const int columnas = columnasDe(n);
  if (columnas == 0) return;
  const std::string nombreTabla = rutaCombinatoria(n);
  Rejilla& g = t.recetas[static_cast<size_t>(n - 4)];
  // The grid gets its full 100 rows at once; those not filled keep cells without a value, even for
  // an empty text.
  g.assign(filasMaximas, std::vector<Celda>(static_cast<size_t>(columnas)));
  int r = 0;
  bool lleno = false;
  for (auto& [numero, linea] : lineas(texto)) {
    // Reading the first character is valid because `lineas` leaves out blank lines. A '#' after a
    // space does not start a comment.
    if (linea[0] == '#') continue;
    if (r >= filasMaximas) {
      if (!lleno) t.avisos.push_back(aviso(nombreTabla, numero, "more than 100 recipe rows; the rest is ignored"));
      lleno = true;
      continue;
    }
    std::vector<std::string> f = engine::split(linea, ';');
    if (f.size() < 2) {
      t.avisos.push_back(aviso(nombreTabla, numero, "no English name; row skipped"));
      continue;
    }
    // The row is built aside and moved into the grid once accepted, so a rejected one leaves no
    // gap.
    std::vector<Celda> fila(static_cast<size_t>(columnas));
    if (t.idioma == "es")
      fila[0] = f[0];
    else if (t.idioma == "en")
      fila[0] = f[1];
    bool malo = false, primerId = true;
    // Both names share cell 0, so field i goes to cell i - 1: field 2, the first id, lands in cell
    // 1. The first empty field ends the row. In table 4, field 10 would be cell 9 of 9, so the
    // extra pairs are cut while the row is kept.
    for (size_t i = 2; i < f.size() && !f[i].empty(); ++i) {
      size_t c = i - 1;
      if (c >= static_cast<size_t>(columnas)) {
        t.avisos.push_back(aviso(nombreTabla, numero, "more pairs than the table holds; the rest is ignored"));
        break;
      }
      std::optional<int> numeroCampo = engine::parseInt32(f[i]);
      if (i % 2 == 0) {
        // Text that is not a number stays as written; a number with no matching element gives an
        // empty string, not an unset cell.
        fila[c] = numeroCampo ? t.regresarNombreElemento(*numeroCampo) : f[i];
        // A buy or special row needs a whole number as the first word of both names.
        if (primerId && numeroCampo && *numeroCampo > 25 &&
            (!primeraPalabraEntera(f[0]) || !primeraPalabraEntera(f[1]))) {
          t.avisos.push_back(aviso(nombreTabla, numero, "a buy row's name must begin with its amount; row skipped"));
          malo = true;
          break;
        }
        // Only the first id decides whether this is a buy row; later ids above 25 are not checked.
        primerId = false;
      } else {
        if (!numeroCampo || *numeroCampo < 0) {
          t.avisos.push_back(
              aviso(nombreTabla, numero, "the quantity \"" + f[i] + "\" is not a whole number of 0 or more; row skipped"));
          malo = true;
          break;
        }
        fila[c] = f[i];
      }
    }
    if (malo) continue;
    g[static_cast<size_t>(r++)] = std::move(fila);
  }
}

TablasLab cargarTablas(const std::string& idioma) {
  TablasLab t;
  t.idioma = idioma;
  auto leer = [&t](const std::string& ruta) {
    std::optional<std::string> texto = engine::Resources::readText(ruta);
    if (!texto) t.avisos.push_back(aviso(ruta, 0, "the text resource is missing"));
    return texto.value_or("");
  };
  leerDataElementos(leer(rutaElementos), t);
  for (int n = 4; n <= 8; ++n) leerCombinatoria(leer(rutaCombinatoria(n)), n, t);
  return t;
}

std::optional<int> primeraPalabraEntera(std::string_view nombre) {
  // Without a blank, `find` gives npos and the whole name is taken; "500 abc" gives 500.
  size_t blanco = nombre.find(' ');
  return engine::parseInt32(nombre.substr(0, blanco));
}

}  // namespace tablas
