/*
 * Exercises the text table: what ajustarIdioma fills in for each language, what survives an
 * unknown code or a broken file, and which language a table picks when it joins a world. The first
 * tests call ajustarIdioma by hand on loose tables; the later ones add the component to an object
 * or load a scene, where the stored IdiomaElegido decides. A table can be filled again and again,
 * and a text that a call does not set keeps its earlier value, so the order of calls matters. The
 * resource root and the quiet log are shared by the whole program, which is why the fixture puts
 * them back.
 */
#include "interface/class_idiomas.hpp"

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "engine/render/font.hpp"
#include "engine/text.hpp"

namespace {

// Copies every text by value, so a snapshot taken before a call can be compared with the table
// after it.
std::map<std::string, std::string> todosLosTextos(const class_idiomas& t) {
  std::map<std::string, std::string> m;
  for (auto clave : class_idiomas::claves()) m[std::string(clave)] = t.texto(clave);
  return m;
}

// The root is saved and restored because one test points it at broken files; left there, the tests
// that follow would read those instead of the shipped ones. TearDown also runs after a failed
// ASSERT.
class TextTable : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = engine::Resources::root();
    engine::setLogQuiet(true);
  }
  void TearDown() override {
    engine::Resources::setRoot(savedRoot_);
    engine::setLogQuiet(false);
  }
  std::string savedRoot_;
};

// One lookup to check. The match is exact, so case, line breaks and outer spaces count: "MENÚ DE
// LABORATORIO ARMAS " must keep its final space.
struct Caso {
  const char* code;
  const char* clave;
  const char* esperado;
};

TEST_F(TextTable, FillsEachLanguageAsWrittenOrUpperCased) {
  const Caso casos[] = {
      {"en", "comprar", "BUY"},
      {"es", "comprar", "¿COMPRAR"},
      {"es", "mensajeTitulo", "¡CUIDADO!"},
      {"es", "Done", "¡HECHO!"},
      {"es", "continues", "¿CONTINUAR?"},
      {"es", "menuLabWeapons", "MENÚ DE LABORATORIO ARMAS "},
      {"es", "sincantidad", " NO TIENES ESA CANTIDAD DE"},
      {"en", "sincantidad", " DON'T HAVE THAT MUCH"},
      {"es", "Lostlives", "VIDAS PERDIDAS: "},
      {"en", "critical", "CRITICAL HIT"},
      {"en", "continueUPs", "+1 CONTINUE"},
      {"en", "cockpit", "ENABLE COCKPIT"},
      {"es", "cockpit", "hablitar cabina"},
      {"en", "infoCashPowerups", "CASH"},
      {"es", "kills", "DERROT."},
      {"en", "kills", "Kills"},
      {"es", "mundo", "MUNDO"},
      {"en", "mundo", "World"},
      {"es", "score", "Puntuación"},
      {"es", "CantEnBotones", "NÚMERO EN BUTONES"},
      {"en", "retorno", "Return"},
      {"es", "none", "NADA"},
      {"en", "toquesRestantes", " - Remaining touches: "},
      {"es", "puntoYaMarcado", "Solo puedes marcar un punto en esta área, elige otra parte para marcar tu ruta"},
      {"en", "elementoExtraño1", "elementoStrange1"},
      {"es", "elementoExtraño1", "elementoExtraño1"},
      {"en", "elementoAgua", "elementoWater"},
      {"es", "elementoOro", "elementoOro"},
      {"en", "agujeroGusano", "Wormhole 1\ntravel to another galaxy\n (requires the 6 relics)"},
      {"es", "planeta20", "Planeta: Tutorial\nEnemigos: Desconocido \nWeather: Desconocido \nNo altera las Naves"},
      {"en", "tutorial0",
       "Welcome to Zembrio. \r\n \r\n The first thing we will learn is how to move this space cabin. \r\n press the ok "
       "button to start"},
      {"es", "tutorial0",
       "bienvenido a Zembrio. \r\n  \r\n lo primero que aprenderemos es a como mover esta cabina espacial.\r\n presiona "
       "el boton ok para empezar"},
      {"en", "tutorial24", "keep pressing on the flashing red box and then the ok button, to trace the path"},
      {"es", "tutorial18",
       "sigue presionando encima del cuadro rojo que parpadea y luego el boton ok, para ir trazando el camino"},
      {"en", "Extincion", "EXTINCTION"},
      {"es", "Extincion", "Extincion"},
  };
  for (const auto& c : casos) {
    // A new table for each row, so that no text left by the language of an earlier row can make
    // this one pass.
    class_idiomas tabla;
    tabla.ajustarIdioma(c.code);
    EXPECT_EQ(tabla.IDIOMA, c.code);
    EXPECT_EQ(tabla.texto(c.clave), c.esperado) << c.code << " " << c.clave;
  }
}

TEST_F(TextTable, EveryKeyIsRegisteredAndFilledInBothLanguages) {
  // A lower bound, so new keys can be added without touching this number.
  ASSERT_GE(class_idiomas::claves().size(), 237u);
  const engine::TypeInfo* info = engine::Registry::find("class_idiomas");
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->field("IDIOMA"), nullptr);
  for (const char* code : {"en", "es"}) {
    // The log counters are running totals, so the check compares them before and after the fill
    // instead of expecting zero.
    int errores = engine::logCount(engine::LogLevel::Warning) + engine::logCount(engine::LogLevel::Error);
    class_idiomas tabla;
    tabla.ajustarIdioma(code);
    EXPECT_EQ(engine::logCount(engine::LogLevel::Warning) + engine::logCount(engine::LogLevel::Error), errores)
        << "the " << code << " file is complete and has no unknown keys";
    for (auto clave : class_idiomas::claves()) {
      EXPECT_FALSE(tabla.texto(clave).empty()) << code << " " << clave;
      const engine::FieldInfo* f = info->field(clave);
      ASSERT_NE(f, nullptr) << clave;
      // Reads the same text through the registered field. A key bound to the wrong member would
      // show here, as the field and texto() would then disagree.
      engine::CodecContext ctx;
      EXPECT_EQ(f->get(tabla, ctx), engine::Json(tabla.texto(clave))) << clave;
    }
  }
}

// The two language files, read as they are shipped: every key of one is in the
// other, each holds a text, and the loading tips come in both languages, one
// for one.
TEST_F(TextTable, BothLanguageFilesHoldTheSameKeysAndTips) {
  const engine::Json* en = engine::Resources::json("idiomas/en");
  const engine::Json* es = engine::Resources::json("idiomas/es");
  ASSERT_TRUE(en && en->is_object());
  ASSERT_TRUE(es && es->is_object());
  struct Par {
    const engine::Json* uno;
    const engine::Json* otro;
    const char* falta;
  } pares[] = {{en, es, "es.json lacks"}, {es, en, "en.json lacks"}};
  // Run in both directions, since one pass finds only the keys that the second file lacks, not
  // those it has in excess.
  for (const Par& p : pares)
    for (auto it = p.uno->begin(); it != p.uno->end(); ++it) {
      EXPECT_TRUE(p.otro->contains(it.key())) << p.falta << " \"" << it.key() << "\"";
      EXPECT_TRUE(it.value().is_string() && !it.value().get<std::string>().empty()) << it.key();
    }
  // Compares only the number of keys. The names are tied to the table by the previous test, where
  // an unknown or absent key would raise the log counters.
  EXPECT_EQ(en->size(), class_idiomas::claves().size());
  const engine::Json* tips = engine::Resources::json("idiomas/consejos");
  ASSERT_TRUE(tips && tips->contains("en") && tips->contains("es"));
  EXPECT_EQ((*tips)["en"].size(), (*tips)["es"].size());
  EXPECT_GT((*tips)["es"].size(), 0u);
}

// A letter the UI font lacks draws as "?": every text of both languages (the
// new keys included) stays within the font's letters.
TEST_F(TextTable, EveryTextDrawsWithTheLettersOfTheFont) {
  engine::Font fuente;
  std::string error;
  ASSERT_TRUE(fuente.load(engine::Font::kDefaultPath, error)) << error;
  for (const char* code : {"en", "es"}) {
    class_idiomas tabla;
    tabla.ajustarIdioma(code);
    for (auto clave : class_idiomas::claves())
      for (char32_t c : engine::decodeUtf8(tabla.texto(clave))) {
        // Line breaks only shape the layout, so the font needs no glyph for them.
        if (c == U'\n' || c == U'\r') continue;
        EXPECT_TRUE(fuente.hasGlyph(c)) << code << " " << clave << " U+" << std::hex << static_cast<uint32_t>(c);
      }
  }
}

TEST_F(TextTable, DefaultsBeforeAnyLanguage) {
  class_idiomas tabla;
  EXPECT_EQ(tabla.IDIOMA, "");
  EXPECT_EQ(tabla.retorno, "nada");
  for (const char* vacia : {"nivel", "nextNivel", "critical", "suerte", "nivelAumentado", "continueUPs"})
    EXPECT_EQ(tabla.texto(vacia), "") << vacia;
  EXPECT_EQ(tabla.comprar, "comprar");
  // An unknown key gives an empty text, just as the unfilled "nivel" does above, so an empty
  // answer alone does not tell the two apart. campo() answers an unknown key with null.
  EXPECT_EQ(tabla.texto("noEsUnaClave"), "");
  EXPECT_EQ(tabla.campo("noEsUnaClave"), nullptr);
}

TEST_F(TextTable, UnknownCodeKeepsEveryText) {
  class_idiomas tabla;
  tabla.ajustarIdioma("en");
  auto antes = todosLosTextos(tabla);
  // IDIOMA takes the code even though no text changes, so afterwards it reads "al" while the table
  // still speaks English.
  tabla.ajustarIdioma("al");
  EXPECT_EQ(tabla.IDIOMA, "al");
  EXPECT_EQ(todosLosTextos(tabla), antes);
  EXPECT_EQ(tabla.details, "details");

  // Taken as a path inside idiomas/, this code would lead back to the English file. The table must
  // keep its default "comprar" instead of "BUY".
  class_idiomas nueva;
  nueva.ajustarIdioma("../idiomas/en");
  EXPECT_EQ(nueva.comprar, "comprar") << "a code never names a file";
}

TEST_F(TextTable, SpanishLeavesTheAmountLabel) {
  class_idiomas tabla;
  tabla.ajustarIdioma("es");
  // The Spanish fill leaves this one text as it finds it: the default "cantidad" on a new table,
  // but "amount" once English has been set, while si does change to "SI".
  EXPECT_EQ(tabla.cantidad, "cantidad");
  tabla.ajustarIdioma("en");
  EXPECT_EQ(tabla.cantidad, "amount");
  tabla.ajustarIdioma("es");
  EXPECT_EQ(tabla.cantidad, "amount");
  EXPECT_EQ(tabla.si, "SI");
}

TEST_F(TextTable, BrokenLanguageFilesKeepTheTexts) {
  class_idiomas tabla;
  tabla.ajustarIdioma("en");
  auto ingles = todosLosTextos(tabla);

  // From here the same codes read the fixture's files, and the table starts full of English texts,
  // so whatever is left untouched can be recognised.
  engine::Resources::setRoot(std::string(ASTRO_FIXTURE_DIR) + "/idiomas_rotos");
  int errores = engine::logCount(engine::LogLevel::Error);
  tabla.ajustarIdioma("en");  // not valid JSON
  EXPECT_GT(engine::logCount(engine::LogLevel::Error), errores);
  EXPECT_EQ(todosLosTextos(tabla), ingles);

  int avisos = engine::logCount(engine::LogLevel::Warning);
  tabla.ajustarIdioma("es");  // one good text, one number, one unknown key
  EXPECT_GT(engine::logCount(engine::LogLevel::Warning), avisos);
  // Entries are taken one by one: the good text goes in, while the bad ones only warn. The table
  // ends up mixed, with comprar in Spanish and si and retorno still in English.
  EXPECT_EQ(tabla.comprar, "¿COMPRAR OTRA VEZ");
  EXPECT_EQ(tabla.si, "YES");
  EXPECT_EQ(tabla.retorno, "Return");

  engine::Resources::setRoot(std::string(ASTRO_FIXTURE_DIR) + "/idiomas_rotos/no_existe");
  // Counted anew, because the invalid file above has already raised the total and the old figure
  // would let this check pass by itself.
  errores = engine::logCount(engine::LogLevel::Error);
  tabla.ajustarIdioma("en");
  EXPECT_GT(engine::logCount(engine::LogLevel::Error), errores);
  EXPECT_EQ(tabla.comprar, "¿COMPRAR OTRA VEZ");

  // Well-formed JSON of the wrong kind, a list where an object is needed, is refused as a whole
  // and changes nothing.
  EXPECT_FALSE(tabla.aplicarTextos(engine::Json::array({"BUY"}), "en"));
  EXPECT_EQ(tabla.comprar, "¿COMPRAR OTRA VEZ");
}

// A carrier record with a language code, as the scene parameters carry it.
class CarrierIdioma : public engine::Behaviour {
 public:
  std::string IdiomaElegido = "es";
};

}  // namespace

// Registers the field by name, so the record can be read without knowing its C++ type. The macro
// stands at global scope, hence the unnamed namespace closed before it and reopened after.
ENGINE_TYPE(CarrierIdioma) { t.field("IdiomaElegido", &CarrierIdioma::IdiomaElegido); }

namespace {

class LanguageChoice : public TextTable {
 protected:
  // The language is already chosen when this returns: callers read IDIOMA without stepping the
  // world. Settings and carriers must therefore be in place before the call.
  class_idiomas* crearTabla() {
    engine::GameObject* o = world.createObject("objetoIdioma");
    return o->addComponent<class_idiomas>();
  }
  engine::World world;
  prueba::AjustesPropios ajustes_{"idiomas"};
};

TEST_F(LanguageChoice, StoredKeyDecides) {
  // With no stored key the table speaks English, and so it does for the unknown "al". This differs
  // from calling ajustarIdioma("al") directly, which leaves "al" in IDIOMA.
  struct {
    const char* guardado;  // null: no stored key
    const char* idioma;
    const char* comprar;
  } casos[] = {{nullptr, "en", "BUY"}, {"es", "es", "¿COMPRAR"}, {"en", "en", "BUY"}, {"al", "en", "BUY"}};
  for (const auto& c : casos) {
    if (c.guardado)
      engine::settings().setString("IdiomaElegido", c.guardado);
    else
      engine::settings().deleteKey("IdiomaElegido");
    // Every row adds one more objetoIdioma to the same world, so the checks use the returned
    // pointer; a search by name could find an earlier table.
    class_idiomas* tabla = crearTabla();
    EXPECT_EQ(tabla->IDIOMA, c.idioma);
    EXPECT_EQ(tabla->comprar, c.comprar);
  }
}

TEST_F(LanguageChoice, CarriersAreKeptButTheStoredKeyWins) {
  engine::GameObject* menu = world.createObject("menu");
  menu->setTag("pasarObjetosParametrosMenuPrincipal");
  menu->addComponent<CarrierIdioma>();  // carries "es"
  engine::GameObject* params = world.createObject("pasarObjetosParametros");
  params->addComponent<CarrierIdioma>();
  // Set against the "es" of both carriers, so an English table can only come from the stored key.
  engine::settings().setString("IdiomaElegido", "en");

  class_idiomas* tabla = crearTabla();
  EXPECT_EQ(tabla->IDIOMA, "en");
  EXPECT_EQ(tabla->pasarObjetosParametrosMenuPrincipal.get(), menu);
  EXPECT_FALSE(tabla->pasarObjetosParametros) << "looked up only without the title carrier";
  EXPECT_FALSE(tabla->pasarObjetosParametrosFinalNivel);
}

}  // namespace

namespace {

TEST_F(LanguageChoice, EveryStageSceneCarriesTheTable) {
  engine::settings().setString("IdiomaElegido", "es");
  for (const char* escena : {"asteroides", "planeta"}) {
    // A world of its own for each scene, so find() cannot return the table of the scene loaded
    // before.
    engine::World w;
    ASSERT_TRUE(w.loadScene(escena)) << escena;
    engine::GameObject* o = w.find("objetoIdioma");
    ASSERT_NE(o, nullptr) << escena;
    auto* tabla = o->getComponent<class_idiomas>();
    ASSERT_NE(tabla, nullptr) << escena;
    // No step has run since the load, so the scene's table must have read the stored "es" while
    // loading.
    EXPECT_EQ(tabla->IDIOMA, "es");
    EXPECT_EQ(tabla->comprar, "¿COMPRAR");
  }
}

}  // namespace
