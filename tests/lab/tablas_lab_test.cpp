// The element and recipe tables: the text formats, what a malformed text does,
// the lookups between names and ids, and the game's own six tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/text.hpp"
#include "lab/habilidades_rules.hpp"
#include "lab/tablas_lab.hpp"
#include "ship/itemsNave.hpp"

namespace {

using tablas::TablasLab;

// The ids jump from 3 to 90 and 200, so a lookup that took the id for a row position would fail
// here. The last row is the end marker that a failed entregarElemento stops at.
const char* kElementos = "1;Oro;Gold\n2;Plata;Silver\n3;Platino;Platinum\n90;Misiles;Missiles\n200;Fin;End\n";

// The language is set before the text is read, because the reader fills the name column of
// t.nombres for that language.
TablasLab conElementos(const std::string& idioma, const char* texto = kElementos) {
  engine::setLogQuiet(true);
  TablasLab t;
  t.idioma = idioma;
  tablas::leerDataElementos(texto, t);
  return t;
}

std::string celda(const tablas::Rejilla& g, size_t r, size_t c) { return g[r][c].value_or("<none>"); }

TEST(TablaElementos, ReadsIdsAndBothNames) {
  TablasLab t = conElementos("en");
  ASSERT_EQ(t.elementos.size(), 5u);
  EXPECT_EQ(t.elementos[1].id, 2);
  EXPECT_EQ(t.elementos[1].es, "Plata");
  EXPECT_EQ(t.elementos[1].en, "Silver");
  EXPECT_EQ(t.nombres[1][1], "Silver");
  EXPECT_TRUE(t.avisos.empty());  // the final line feed is no fault
}

struct CasoTexto {
  const char* nombre;
  const char* texto;
  size_t filas;
  size_t avisos;
  const char* ultimoEn;  // English name of the last row read
};
class TextoElementos : public ::testing::TestWithParam<CasoTexto> {};

// A bad row costs one warning and its neighbours stay. The emptiness check is an ASSERT because
// back() on an empty vector is undefined.
TEST_P(TextoElementos, KeepsTheGoodRows) {
  TablasLab t = conElementos("en", GetParam().texto);
  EXPECT_EQ(t.elementos.size(), GetParam().filas);
  EXPECT_EQ(t.avisos.size(), GetParam().avisos);
  ASSERT_FALSE(t.elementos.empty());
  EXPECT_EQ(t.elementos.back().en, GetParam().ultimoEn);
}

// Blank lines, a missing final line feed and an extra field pass without a warning, while a
// missing field or an id that is not a number drops its row. In "FilaCorta" row 2 has no English
// name, so two of three rows remain and the last is Platinum.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoElementos,
    ::testing::Values(CasoTexto{"Crlf", "1;Oro;Gold\r\n2;Plata;Silver\r\n", 2, 0, "Silver"},
                      CasoTexto{"SinSaltoFinal", "1;Oro;Gold\n2;Plata;Silver", 2, 0, "Silver"},
                      CasoTexto{"LineaVaciaEnMedio", "1;Oro;Gold\n\n2;Plata;Silver\n", 2, 0, "Silver"},
                      CasoTexto{"FilaCorta", "1;Oro;Gold\n2;Plata\n3;Platino;Platinum\n", 2, 1, "Platinum"},
                      CasoTexto{"IdQueNoEsNumero", "1;Oro;Gold\nx;Plata;Silver\n3;Platino;Platinum\n", 2, 1,
                                "Platinum"},
                      CasoTexto{"CampoDeMas", "1;Oro;Gold;extra\n", 1, 0, "Gold"}),
    [](const auto& i) { return i.param.nombre; });

// Of 60 good rows the first 40 are kept, and the 20 left over share a single warning.
TEST(TablaElementos, RowsBeyondWhatTheLabHoldsAreIgnored) {
  std::string texto;
  for (int i = 1; i <= 60; ++i) texto += std::to_string(i) + ";E" + std::to_string(i) + ";e" + std::to_string(i) + "\n";
  TablasLab t = conElementos("en", texto.c_str());
  EXPECT_EQ(t.elementos.size(), 40u);
  EXPECT_EQ(t.avisos.size(), 1u);
}

TEST(TablaElementos, Lookups) {
  TablasLab en = conElementos("en");
  EXPECT_EQ(en.regresarIdElemento("Plata"), 2);  // the Spanish name while in English
  EXPECT_EQ(en.regresarIdElemento("Silver"), 2);
  EXPECT_EQ(en.regresarIdElemento("silver"), -1);
  EXPECT_EQ(en.regresarNombreElemento(3), "Platinum");
  EXPECT_EQ(en.regresarNombreElemento(7), "");
  // The name is matched in the page's language, yet the key is built on the Spanish name, so
  // "Gold" gives "elementoOro".
  EXPECT_EQ(en.entregarElemento("Gold"), "elementoOro");
  EXPECT_EQ(en.entregarElemento("Oro"), "nada");  // a Spanish name in an English page walks to the end marker
  EXPECT_EQ(conElementos("es").entregarElemento("Oro"), "elementoOro");
  EXPECT_EQ(conElementos("en", "1;Oro;Gold\n").entregarElemento("Lead"), "");  // no end marker
  // A language with neither column still loads the rows but leaves their names unset, and the
  // lookup by id then answers with an empty string.
  TablasLab fr = conElementos("fr");
  EXPECT_FALSE(fr.nombres[0][1].has_value());
  EXPECT_EQ(fr.regresarNombreElemento(1), "");
}

// The elements must be loaded first, since a recipe row holds element ids that are turned into
// names as it is read. Table number n lands in recetas[n - 4], so the default 4 fills recetas[0].
TablasLab conReceta(const std::string& idioma, const char* receta, int n = 4) {
  TablasLab t = conElementos(idioma);
  tablas::leerCombinatoria(receta, n, t);
  return t;
}

// A row is the Spanish name, the English name, then pairs of element id and quantity. The grid
// keeps one name in cell 0 and the pairs from cell 1, so 1;10;3;5 becomes Gold, 10, Platinum, 5.
TEST(TablaRecetas, ReadsTheExampleRow) {
  TablasLab t = conReceta("en", "TURBO I;TURBO I;1;10;3;5\n");
  const auto& g = t.recetas[0];
  ASSERT_EQ(g.size(), 100u);
  // One name cell and four pairs make the 9 cells of a table 4 row; the grid has its 100 rows even
  // when the text has one.
  ASSERT_EQ(g[0].size(), 9u);
  EXPECT_EQ(celda(g, 0, 0), "TURBO I");
  EXPECT_EQ(celda(g, 0, 1), "Gold");
  EXPECT_EQ(celda(g, 0, 2), "10");
  EXPECT_EQ(celda(g, 0, 3), "Platinum");
  EXPECT_EQ(celda(g, 0, 4), "5");
  EXPECT_EQ(celda(g, 0, 5), "<none>");
  EXPECT_EQ(celda(g, 1, 0), "<none>");
}

struct CasoReceta {
  const char* nombre;
  const char* texto;
  int tabla;
  // Only the cells listed are compared, so a short list says nothing about the rest of the row.
  std::vector<std::string> fila0, fila1;  // the first cells of grid rows 0 and 1 ("<none>" when unset)
  size_t avisos;
};
class TextoRecetas : public ::testing::TestWithParam<CasoReceta> {};

TEST_P(TextoRecetas, FillsTheGrid) {
  const CasoReceta& c = GetParam();
  TablasLab t = conReceta("es", c.texto, c.tabla);
  const auto& g = t.recetas[static_cast<size_t>(c.tabla - 4)];
  for (size_t k = 0; k < c.fila0.size(); ++k) EXPECT_EQ(celda(g, 0, k), c.fila0[k]) << "row 0 cell " << k;
  for (size_t k = 0; k < c.fila1.size(); ++k) EXPECT_EQ(celda(g, 1, k), c.fila1[k]) << "row 1 cell " << k;
  EXPECT_EQ(t.avisos.size(), c.avisos);
}

// A row with a bad quantity or no English name is dropped with a warning and the next good row
// moves up, so "C" stands in grid row 0. An empty id field ends the row quietly: in 1;3;;7;2;9
// only the pair 1;3 is kept. Unknown id 20 leaves an empty name beside its quantity. Table 4 holds
// four pairs and drops the fifth with a warning, while table 7 holds seven and refuses a row whose
// name has no quantity in front.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoRecetas,
    ::testing::Values(
        CasoReceta{"Comentario", "# TURBO I;TURBO I;1;10\nA;B;2;4\n", 4, {"A", "Plata", "4"}, {"<none>"}, 0},
        CasoReceta{"CampoVacioCorta", "A;B;1;3;;7;2;9\n", 4, {"A", "Oro", "3", "<none>"}, {"<none>"}, 0},
        CasoReceta{"Crlf", "A;B;1;3\r\nC;D;2;1\r\n", 4, {"A", "Oro", "3"}, {"C", "Plata", "1"}, 0},
        CasoReceta{"IdDesconocido", "A;B;20;3\n", 4, {"A", "", "3"}, {"<none>"}, 0},
        CasoReceta{"CantidadNoEntera", "A;B;1;2.5\nC;D;2;1\n", 4, {"C", "Plata", "1"}, {"<none>"}, 1},
        CasoReceta{"CantidadNegativa", "A;B;1;-2\nC;D;2;1\n", 4, {"C", "Plata", "1"}, {"<none>"}, 1},
        CasoReceta{"SinNombreIngles", "A\nC;D;2;1\n", 4, {"C"}, {"<none>"}, 1},
        CasoReceta{"DemasiadosPares", "A;B;1;1;1;2;1;3;1;4;1;5\n", 4,
                   {"A", "Oro", "1", "Oro", "2", "Oro", "3", "Oro", "4"}, {"<none>"}, 1},
        CasoReceta{"LaTabla7TieneSietePares", "A;B;1;1;1;2;1;3;1;4;1;5;1;6;1;7\n", 7,
                   {"A", "Oro", "1", "Oro", "2", "Oro", "3", "Oro", "4", "Oro", "5", "Oro", "6", "Oro", "7"},
                   {"<none>"}, 0},
        CasoReceta{"CompraSinCantidadDelante", "Misiles;Missiles;90;100\n10 Misiles;10 Missiles;90;100\n", 7,
                   {"10 Misiles", "Misiles", "100"}, {"<none>"}, 1}),
    [](const auto& i) { return i.param.nombre; });

// Index 99 is the last grid row and is filled; the 30 rows after it add one warning between them.
TEST(TablaRecetas, MoreThanAHundredRowsAreIgnored) {
  std::string texto;
  for (int i = 0; i < 130; ++i) texto += "R" + std::to_string(i) + ";R;1;1\n";
  TablasLab t = conReceta("en", texto.c_str());
  EXPECT_EQ(celda(t.recetas[0], 99, 0), "R");
  EXPECT_EQ(t.avisos.size(), 1u);
}

// Only the row's own name depends on the language here: cell 0 stays unset, but the quantity still
// lands in cell 2.
TEST(TablaRecetas, AnotherLanguageLeavesRowsWithoutNames) {
  TablasLab t = conReceta("fr", "A;B;1;3\n");
  EXPECT_EQ(celda(t.recetas[0], 0, 0), "<none>");
  EXPECT_EQ(celda(t.recetas[0], 0, 2), "3");
}

// ---- The game's own tables ---------------------------------------------------------

std::map<std::string, std::string> textos(const char* idioma) {
  // If the file cannot be opened, the parse throws on the empty input and the test fails there.
  std::ifstream in(std::string(ASTRO_RESOURCE_DIR) + "/idiomas/" + idioma + ".json");
  nlohmann::json j = nlohmann::json::parse(in);
  return j.get<std::map<std::string, std::string>>();
}

TEST(TablasDelJuego, ElementsAreInElementOrderWithTheTextTableNames) {
  engine::setLogQuiet(true);
  TablasLab t = tablas::cargarTablas("en");
  EXPECT_TRUE(t.avisos.empty());
  auto es = textos("es"), en = textos("en");
  // The position in this list is the id less one: "Oro" at 0 has id 1 and "Bismuto" at 24 has id
  // 25. Reordering it breaks the id check below.
  const char* claves[25] = {"Oro",     "Plata",  "Platino",   "Carbon",   "Cobre",      "Azufre",      "Fluor",
                            "Hierro",  "Grafeno", "Cobalto",  "Tungsteno", "Titanium",  "Plomo",       "Uranio",
                            "Iridio",  "Agua",   "Rubidio",   "Radio",    "Histeresis", "Antimateria", "Extraño1",
                            "Extraño2", "Extraño3", "Extraño4", "Bismuto"};
  ASSERT_GE(t.elementos.size(), 25u);
  for (int k = 0; k < 25; ++k) {
    const auto& f = t.elementos[static_cast<size_t>(k)];
    std::string clave = std::string("elemento") + claves[k];
    EXPECT_EQ(f.id, k + 1);
    // The text table's values carry the "elemento" prefix too. A key missing from it yields an
    // empty string, which cannot match.
    EXPECT_EQ("elemento" + f.es, es[clave]) << clave;
    EXPECT_EQ("elemento" + f.en, en[clave]) << clave;
  }
  EXPECT_EQ(t.regresarNombreElemento(90), "Missiles");
  EXPECT_EQ(t.regresarNombreElemento(91), "Bombs");
  // Specials take ids from 100 in special-index order, and their element names start with "0 ".
  // Their shop rows are in recetas[4], the fifth recipe table.
  for (int k = 0; k < numeroEspeciales; ++k) {
    EXPECT_EQ(t.regresarNombreElemento(100 + k), "0 " + en[clavesEspeciales[static_cast<size_t>(k)]]);
    // The shop's special rows stand in special-index order.
    const auto& fila = t.recetas[4][static_cast<size_t>(k)];
    ASSERT_TRUE(fila[0]);
    // The first two characters, the quantity and its space, are cut off, and case is ignored.
    EXPECT_EQ(engine::toUpper(fila[0]->substr(2)), engine::toUpper(en[clavesEspeciales[static_cast<size_t>(k)]]));
    EXPECT_EQ(t.regresarIdElemento(*fila[1]), 100 + k);
  }
}

TEST(TablasDelJuego, EverySkillNameTheGameLooksUpHasASlotInBothLanguages) {
  engine::setLogQuiet(true);
  const std::vector<std::pair<const char*, const char*>> habilidades = {
      {"TURBO I", "TURBO I"}, {"TURBO II", "TURBO II"}, {"IMANTADOR I", "MAGNETIZER I"},
      {"IMANTADOR II", "MAGNETIZER II"}, {"BALAS PERFORANTES", "PERFORATING BULLETS"},
      {"BALAS CONGELADAS", "FROZEN BULLETS"}, {"BALAS ELECTRICAS", "ELECTRIC BULLETS"},
      {"BOMBA EXPANSIVA I", "EXPANSIVES BOMBS I"}, {"BOMBA EXPANSIVA II", "EXPANSIVES BOMBS II"},
      {"VISION NOCTURNA", "NIGHT VISION"}, {"RALENTIZAR MUNDO", "SLOW DOWN WORLD"},
      {"EMISION DESTRUCT. I", "HARMFUL EMISSION I"}, {"EMISION DESTRUCT. II", "HARMFUL EMISSION II"},
      {"REPARAR ESCUDO I", "REPAIR SHIELD I"}, {"AUMENTO CRITICO I", "CRITICAL DAMAGE I"},
      {"MISILES MAGNETICOS", "MAGNETIC MISSILES"}, {"ANTI-ELEMENTAL", "ANTI-ELEMENTARY"},
      {"PROTECCION I", "PROTECTION I"}, {"PROTECCION II", "PROTECTION II"}, {"PROTECCION III", "PROTECTION III"},
      {"PROTECCION IV", "PROTECTION IV"}, {"PROTECCION V", "PROTECTION V"}, {"PROTECCION VI", "PROTECTION VI"},
      {"ROMPEDOR ATMOSFERA I", "ATMOSPHERE BREAKER I"}, {"ROMPEDOR ATMOSFERA II", "ATMOSPHERE BREAKER II"},
      {"REACTOR POTENCIA", "POWER REACTOR"}};
  // Both lists are filled from the same slots, so one index means the same skill in es and in en.
  std::vector<std::string> es, en;
  for (const auto& r : habilidades::ranurasDeTablas()) {
    es.push_back(r.es);
    en.push_back(r.en);
  }
  ASSERT_LE(es.size(), 40u);
  // The lab pages show the same rows the slots are named after.
  for (const char* idioma : {"es", "en"}) {
    TablasLab t = tablas::cargarTablas(idioma);
    // The count runs on through the first three recipe tables without restarting, and rows with no
    // name take no slot. A row added to one of them therefore shifts each later skill.
    size_t slot = 0;
    for (int n = 0; n < 3; ++n)
      for (const auto& fila : t.recetas[static_cast<size_t>(n)])
        if (fila[0]) {
          ASSERT_LT(slot, es.size());
          EXPECT_EQ(engine::toUpper(*fila[0]), std::string(idioma) == "es" ? es[slot] : en[slot]);
          ++slot;
        }
    // Catches slots left over that no page row stands for.
    EXPECT_EQ(slot, es.size());
  }
  // The pairs are written out by hand because the game looks skills up by these exact names;
  // renaming one in a table has to fail here.
  for (auto [e, i] : habilidades) {
    auto pe = std::find(es.begin(), es.end(), e), pi = std::find(en.begin(), en.end(), i);
    ASSERT_NE(pe, es.end()) << e;
    ASSERT_NE(pi, en.end()) << i;
    EXPECT_EQ(pe - es.begin(), pi - en.begin()) << e << " / " << i;  // the same slot in both languages
  }
}

TEST(TablasDelJuego, EveryGoodOnAPageHasItsIcon) {
  engine::setLogQuiet(true);
  for (const char* idioma : {"es", "en"}) {
    TablasLab t = tablas::cargarTablas(idioma);
    for (const auto& g : t.recetas)
      for (const auto& fila : g)
        for (size_t k = 1; k < fila.size(); k += 2) {
          // Odd cells hold the goods and even cells their quantities, so k goes 1, 3, 5. The first
          // unset or empty name ends the row.
          if (!fila[k] || fila[k]->empty()) break;
          std::string clave = t.entregarElemento(*fila[k]);
          EXPECT_TRUE(engine::Resources::fileExists("elementosCombinarTransparentes/imagenesElementos/" + clave + ".png"))
              << *fila[k] << " -> " << clave;
          // The name shown on the page must also lead back to an id, as -1 means it was not found.
          EXPECT_NE(t.regresarIdElemento(*fila[k]), -1) << *fila[k];
        }
  }
}

}  // namespace
