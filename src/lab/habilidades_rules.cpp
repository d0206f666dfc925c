/*
 * Builds the numbered skill slots from the recipe tables, lays them out on screen and looks skills
 * up by name. A slot number is a position among the named rows, so the display, the tables and the
 * profile agree only while all skip empty names in the same order. Lookups try the profile's names
 * first and turn to the tables when none matches. Names from the tables are upper-cased, and
 * comparisons are exact.
 */
#include "lab/habilidades_rules.hpp"

#include <cmath>

#include "engine/resources.hpp"
#include "engine/text.hpp"
#include "ship/itemsNave.hpp"

namespace habilidades {

std::vector<std::string> nombresFilas(std::string_view texto, std::string_view idioma) {
  std::vector<std::string> nombres;
  size_t inicio = 0;
  // A text ending in a line feed makes one last pass with an empty line, which ends the loop
  // below.
  while (inicio <= texto.size()) {
    size_t fin = texto.find('\n', inicio);
    std::string_view linea = texto.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    if (linea.empty()) break;
    if (linea.front() != '#') {
      const std::vector<std::string> campos = engine::split(linea, ';');
      std::string nombre;
      if (idioma == "es" && !campos.empty()) nombre = campos[0];
      else if (idioma == "en" && campos.size() > 1) nombre = campos[1];
      // A row without a name in this language still adds an empty entry, so the same index means
      // the same row in both languages.
      nombres.push_back(nombre);
    }
    if (fin == std::string_view::npos) break;
    inicio = fin + 1;
  }
  return nombres;
}

std::vector<std::string> nombresTabla(int tabla, std::string_view idioma) {
  auto texto = engine::Resources::readText("archivosDatas/elementos_y_combinatorias-" + std::to_string(tabla));
  if (!texto) return {};
  return nombresFilas(*texto, idioma);
}

std::vector<Ranura> ranurasLab(const std::vector<std::string>& pagina1, const std::vector<std::string>& pagina2,
                               const std::vector<std::string>& pagina3) {
  std::vector<Ranura> out;
  int a = 0;
  for (size_t i = 0; i < pagina1.size() && a < kRanuras; ++i) {
    if (pagina1[i].empty()) continue;
    // The height follows the row and the slot follows the count of names. If the second row is
    // empty, the third gets slot 1 at y 280, leaving a gap.
    out.push_back({a, engine::toUpper(pagina1[i]), {100.0f, 340.0f - 30.0f * static_cast<float>(i)}});
    ++a;
  }
  int j = a, r = a;
  float x = 0.0f;
  for (const auto* pagina : {&pagina2, &pagina3})
    for (const std::string& nombre : *pagina) {
      if (nombre.empty()) continue;
      if (j >= kRanuras) return out;
      out.push_back({j, engine::toUpper(nombre), {x + 100.0f, 340.0f - 30.0f * static_cast<float>(r)}});
      ++j;
      // With 10 names on page 1, slots 10 to 12 take y 40, 10 and -20. Then j is 13, so slot 13
      // opens the next column at (360, 340).
      if (j % 13 == 0) {
        r = 0;
        x += 260.0f;
      } else {
        ++r;
      }
    }
  return out;
}

void avanzarLista(float& columnas, int& bajar, float filas, float altura) {
  ++bajar;
  // With the default layout, row 15 is at y -250 and still fits; row 16 would be at -280, so the
  // list moves to a new column.
  if (filas - altura * static_cast<float>(bajar) <= -251.0f) {
    // From -120 this gives -120 + 240 - 20 = 100, and from 100 it gives 280. The spacing is not
    // constant, as each column depends on the one before.
    columnas = columnas + 2.0f * std::fabs(columnas) - 20.0f;
    bajar = 0;
  }
}

glm::vec2 posicionLista(int contador) {
  float columnas = -120.0f;
  const float filas = 200.0f, altura = 30.0f;
  int bajar = 0;
  // The steps are replayed from slot 0 because a column's x can only be reached through the
  // earlier ones.
  for (int k = 0; k < contador; ++k) avanzarLista(columnas, bajar, filas, altura);
  return {columnas, filas - static_cast<float>(bajar) * altura};
}

std::vector<NombresRanura> ranurasDeTablas() {
  std::vector<NombresRanura> out;
  for (int tabla = 4; tabla <= 6; ++tabla) {
    const auto es = nombresTabla(tabla, "es");
    const auto en = nombresTabla(tabla, "en");
    for (size_t i = 0; i < es.size() || i < en.size(); ++i) {
      NombresRanura n{i < es.size() ? engine::toUpper(es[i]) : "", i < en.size() ? engine::toUpper(en[i]) : ""};
      // A row named in just one language keeps its slot; only a row empty in both is dropped, and
      // the later rows move up.
      if (n.es.empty() && n.en.empty()) continue;
      if (static_cast<int>(out.size()) >= kRanuras) return out;
      out.push_back(std::move(n));
    }
  }
  return out;
}

const std::vector<std::string>& nombresConocidos() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const std::vector<std::string> nombres = [] {
    std::vector<std::string> out;
    for (const NombresRanura& n : ranurasDeTablas())
      for (const std::string* x : {&n.es, &n.en})
        if (!x->empty()) out.push_back(*x);
    return out;
  }();
  return nombres;
}

int ranuraHabilidad(const itemsNave& perfil, const std::string& nombre) {
  const auto& nombres = perfil.nombreHabilidades;
  const size_t n = std::min<size_t>(kRanuras, nombres.size());
  for (size_t i = 0; i < n; ++i)
    if (nombres[i] == nombre) return static_cast<int>(i);
  // These tables are also read once and kept. A match here needs `nombre` in upper case.
  static const std::vector<NombresRanura> tablas = ranurasDeTablas();
  for (size_t i = 0; i < tablas.size(); ++i)
    if (tablas[i].es == nombre || tablas[i].en == nombre) {
      // A slot the lab has not named yet, or named in the other language.
      if (i >= nombres.size() || nombres[i] == "-1" || nombres[i].empty() || nombres[i] == tablas[i].es ||
          nombres[i] == tablas[i].en)
        return static_cast<int>(i);
      // The slot already holds some other skill's name, so the search ends without an answer.
      return -1;
    }
  return -1;
}

bool tieneHabilidad(const itemsNave& perfil, const std::string& nombre, int* ranura) {
  const int i = ranuraHabilidad(perfil, nombre);
  if (i < 0) return false;
  // The slot is reported even if the count is 0 and the answer is false; it is left untouched only
  // when no slot is found.
  if (ranura) *ranura = i;
  const auto& cantidades = perfil.cantidadHabilidades;
  // A slot beyond the end of the counts is treated as not owned.
  return static_cast<size_t>(i) < cantidades.size() && cantidades[static_cast<size_t>(i)] >= 1;
}

// Only worlds 2 and 3 ask for a skill; any other number gets the default, open gate with empty
// names.
Puerta puertaMundo(int mundo) {
  if (mundo == 2) return {false, "ATMOSPHERE BREAKER I", "ROMPEDOR ATMOSFERA I"};
  if (mundo == 3) return {false, "ATMOSPHERE BREAKER II", "ROMPEDOR ATMOSFERA II"};
  return {};
}

}  // namespace habilidades
