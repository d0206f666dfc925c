// Every scene a voyage passes through shows its labels in the language played:
// no text only the other language holds, no bare text key, no label that stays
// the same in both, and a pick on the title repaints it at once.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ingles_en_pantalla.hpp"
#include "engine/input.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "interface/idiomaPantallaPrincipal.hpp"

namespace {

std::string recortado(std::string_view s) {
  const size_t a = s.find_first_not_of(" \n\r\t");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \n\r\t");
  return std::string(s.substr(a, b - a + 1));
}

// The texts of one language (upper-cased, trimmed) that the other does not share.
std::set<std::string> soloDe(const char* code, const char* otro) {
  class_idiomas en, es;
  en.ajustarIdioma(code);
  es.ajustarIdioma(otro);
  std::set<std::string> espanol, out;
  for (auto clave : class_idiomas::claves()) {
    espanol.insert(engine::toUpper(recortado(es.texto(clave))));
    if (std::string_view(clave).starts_with("elemento") && !std::string_view(clave).starts_with("elementoDescripcion"))
      espanol.insert(engine::toUpper(engine::utf8DropFirst(es.texto(clave), 8)));
  }
  for (auto clave : class_idiomas::claves()) {
    std::vector<std::string> textos{engine::toUpper(recortado(en.texto(clave)))};
    if (std::string_view(clave).starts_with("elemento") && !std::string_view(clave).starts_with("elementoDescripcion"))
      textos.push_back(engine::toUpper(engine::utf8DropFirst(en.texto(clave), 8)));
    for (const std::string& t : textos)
      if (!t.empty() && !espanol.count(t)) out.insert(t);
  }
  return out;
}

class IdiomaEnEscenas : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
    file_ = std::filesystem::temp_directory_path() /
            ("idiomas_escenas_" + std::to_string(::getpid()) + "_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    std::filesystem::remove(file_);
    engine::resetSettings(file_.string());
    engine::settings().setString("IdiomaElegido", "es");
  }
  void TearDown() override {
    engine::resetSettings();
    std::filesystem::remove(file_);
    std::filesystem::remove(file_.string() + ".lock");
    engine::setLogQuiet(false);
  }
  // The labels now on screen that speak only the other language or show a bare text key.
  std::vector<std::string> fuera(engine::World& w, const std::string& escena, const char* code) {
    const std::set<std::string> ingles = std::string(code) == "es" ? soloDe("en", "es") : soloDe("es", "en");
    std::set<std::string> claves;
    for (auto c : class_idiomas::claves()) claves.insert(std::string(c));
    std::vector<std::string> out;
    for (engine::ui::Text* t : w.findObjectsOfType<engine::ui::Text>(false)) {
      if (!t->gameObject().activeInHierarchy()) continue;
      const std::string texto = recortado(t->text);
      if (ingles.count(engine::toUpper(texto)) || claves.count(texto))
        out.push_back(escena + ": \"" + t->gameObject().name() + "\" shows \"" + texto + "\"");
    }
    return out;
  }
  std::filesystem::path file_;
};

// Where a label sits in its scene.
std::string ruta(const engine::GameObject& o) {
  std::string s = o.name();
  for (const engine::Transform* t = o.transform().parent(); t; t = t->parent()) s = t->gameObject().name() + "/" + s;
  return s;
}

// The labels on screen after a scene opens in a language (the title picks it), by place.
std::map<std::string, std::string> etiquetasEn(const char* escena, const char* code) {
  engine::settings().setString("IdiomaElegido", code);
  engine::World w;
  w.dontDestroyOnLoad(w.createObject("Intro"));
  EXPECT_TRUE(w.loadScene(escena)) << escena;
  w.stepFixedFrames(3);
  if (auto* idioma = w.findObjectOfType<idiomaPantallaPrincipal>(true)) {
    std::string(code) == "es" ? idioma->idiomaSeleccionadoEs() : idioma->idiomaSeleccionadoEn();
    w.stepFixedFrames(2);
  }
  std::map<std::string, std::string> m;
  for (engine::ui::Text* t : w.findObjectsOfType<engine::ui::Text>(false))
    if (t->gameObject().activeInHierarchy()) m[ruta(t->gameObject())] = recortado(t->text);
  return m;
}

// A label that reads the same in both languages must be a word both share, a
// name, a value line (it holds a figure) or a text written in both languages.
bool compartida(const std::string& texto) {
  static const std::set<std::string> palabras = {"ASTROVOYAGE", "TUTORIAL", "NORMAL", "TURBO", "OK",      "NO",
                                                 "X",           "DIFUSION", "ENIGMA", "REX",   "TITANIUM", "TURBO I",
                                                 "TURBO II"};
  if (palabras.count(texto)) return true;
  if (texto.find_first_of("0123456789") != std::string::npos) return true;
  return texto.find(" / ") != std::string::npos || texto.find("  -  ") != std::string::npos ||
         texto.find("\n\n") != std::string::npos;
}

// Opened in English and in Spanish, no label of the voyage's scenes stays in
// one language (the loading scene's captions are its own look's, apart).
TEST_F(IdiomaEnEscenas, EveryLabelChangesWithTheLanguage) {
  std::vector<std::string> malas;
  for (const char* escena : {"intro", "menuPrincipal", "mapa_planetario", "tutorial_mapa_planetario", "asteroides",
                             "planeta", "escenaJuegoTerminado"}) {
    const auto en = etiquetasEn(escena, "en");
    for (const auto& [donde, texto] : etiquetasEn(escena, "es")) {
      auto it = en.find(donde);
      if (it == en.end() || it->second != texto || compartida(texto)) continue;
      if (texto.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") == std::string::npos) continue;
      malas.push_back(std::string(escena) + ": \"" + donde + "\" reads \"" + texto + "\" in both languages");
    }
  }
  EXPECT_TRUE(malas.empty()) << [&] {
    std::string s;
    for (auto& m : malas) s += m + "\n";
    return s;
  }();
}

TEST_F(IdiomaEnEscenas, NoSceneShowsTheOtherLanguagesTextOrABareKey) {
  const char* escenas[] = {"menuPrincipal", "escenaCargando", "mapa_planetario", "tutorial_mapa_planetario",
                           "asteroides",    "planeta",        "escenaJuegoTerminado"};
  std::vector<std::string> malas;
  for (const char* code : {"es", "en"})
    for (const char* escena : escenas) {
      engine::settings().setString("IdiomaElegido", code);
      engine::World w;
      w.dontDestroyOnLoad(w.createObject("Intro"));
      ASSERT_TRUE(w.loadScene(escena)) << escena;
      w.stepFixedFrames(3);
      if (auto* idioma = w.findObjectOfType<idiomaPantallaPrincipal>(true)) {
        std::string(code) == "es" ? idioma->idiomaSeleccionadoEs() : idioma->idiomaSeleccionadoEn();
        w.stepFixedFrames(2);
      }
      for (auto& m : fuera(w, std::string(code) + " " + escena, code)) malas.push_back(m);
    }
  EXPECT_TRUE(malas.empty()) << [&] {
    std::string s;
    for (auto& m : malas) s += m + "\n";
    return s;
  }();
}

// A pick on the title repaints its labels at once, each pick again.
TEST_F(IdiomaEnEscenas, APickOnTheTitleRepaintsItsLabelsAtOnce) {
  engine::settings().setString("IdiomaElegido", "en");
  engine::World w;
  w.dontDestroyOnLoad(w.createObject("Intro"));
  ASSERT_TRUE(w.loadScene("menuPrincipal"));
  w.stepFixedFrames(2);
  auto* idioma = w.findObjectOfType<idiomaPantallaPrincipal>(true);
  ASSERT_NE(idioma, nullptr);
  auto texto = [&](const char* nombre) {
    engine::GameObject* o = w.find(nombre, true);
    auto* t = o ? o->getComponentInChildren<engine::ui::Text>(true) : nullptr;
    return t ? t->text : std::string("<none>");
  };
  auto* dificultad = w.find("dificultad", true)->getComponent<engine::ui::Dropdown>();
  struct {
    const char* code;
    const char* juegoNuevo;
    const char* lema;
    const char* opciones;
    const char* dificil;
  } casos[] = {{"es", "JUEGO NUEVO", "UN VIAJE POR LA GALAXIA", "OPCIONES", "DIFÍCIL"},
               {"en", "NEW GAME", "A JOURNEY ACROSS THE GALAXY", "OPTIONS", "HARD"},
               {"es", "JUEGO NUEVO", "UN VIAJE POR LA GALAXIA", "OPCIONES", "DIFÍCIL"}};
  for (const auto& c : casos) {
    std::string(c.code) == "es" ? idioma->idiomaSeleccionadoEs() : idioma->idiomaSeleccionadoEn();
    // No frame between the pick and the look.
    EXPECT_EQ(texto("juegoNuevo"), c.juegoNuevo) << c.code;
    EXPECT_EQ(texto("lemaTitulo"), c.lema) << c.code;
    EXPECT_EQ(texto("tituloOpciones"), c.opciones) << c.code;
    ASSERT_EQ(dificultad->options.size(), 3u);
    EXPECT_EQ(dificultad->options[1], c.dificil) << c.code;
  }
}

// The joystick edit labels, the pause status title and GAME OVER come from the
// text table when they show, in both languages.
TEST_F(IdiomaEnEscenas, StageLabelsShownLaterSpeakTheTable) {
  struct {
    const char* code;
    const char* editar;
    const char* reiniciar;
    const char* aceptar;
    const char* estado;
    const char* fin;
  } casos[] = {{"es", "EDITAR JOYSTICK", "REINICIAR", "OK", "ESTADO", "FIN DEL JUEGO"},
               {"en", "EDIT JOYSTICK", "RESET", "OK", "STATS", "GAME OVER"}};
  for (const auto& c : casos) {
    engine::settings().setString("IdiomaElegido", c.code);
    engine::World w;
    ASSERT_TRUE(w.loadScene("asteroides"));
    w.stepFixedFrames(2);
    const char* objetos[] = {"canvasMenuJuego", "resetPosicionCruceta", "okControles", "GAME OVER"};
    for (const char* nombre : objetos) {
      engine::GameObject* o = w.find(nombre, true);
      ASSERT_NE(o, nullptr) << nombre;
      o->setActive(true);
    }
    w.stepFixedFrames(1);
    auto texto = [&](const char* padre, const char* hijo) {
      engine::GameObject* o = w.find(padre, true);
      if (o && hijo)
        for (engine::Transform* t : o->transform().children())
          if (t->gameObject().name() == hijo) o = &t->gameObject();
      auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
      return t ? t->text : std::string("<none>");
    };
    EXPECT_EQ(texto("editarControles", "texto"), c.editar) << c.code;
    EXPECT_EQ(texto("resetPosicionCruceta", "texto"), c.reiniciar) << c.code;
    EXPECT_EQ(texto("okControles", "texto"), c.aceptar) << c.code;
    EXPECT_EQ(texto("tituloStatus", nullptr), c.estado) << c.code;
    EXPECT_EQ(texto("GAME OVER", nullptr), c.fin) << c.code;
  }
}

// A Spanish stage paused with the real P key: its HUD, the status panel and the
// pause page read no English word, and the captions written in code are Spanish.
TEST_F(IdiomaEnEscenas, ASpanishStagePausedShowsNoEnglishWord) {
  for (const char* escena : {"asteroides", "planeta"}) {
    engine::settings().setString("IdiomaElegido", "es");
    engine::World w;
    ASSERT_TRUE(w.loadScene(escena)) << escena;
    w.stepFixedFrames(5);
    engine::Input::setKey(engine::Key::P, true);
    w.stepFixedFrames(1);
    engine::Input::setKey(engine::Key::P, false);
    w.stepFixedFrames(3);
    std::vector<std::string> malas;
    for (engine::ui::Text* t : w.findObjectsOfType<engine::ui::Text>(false)) {
      if (!t->gameObject().activeInHierarchy()) continue;
      for (const std::string& palabra : prueba::inglesEn(t->text))
        malas.push_back(ruta(t->gameObject()) + " \"" + t->text + "\" has \"" + palabra + "\"");
    }
    EXPECT_TRUE(malas.empty()) << escena << ":\n" << [&] {
      std::string s;
      for (auto& m : malas) s += m + "\n";
      return s;
    }();
    engine::GameObject* invencible = w.find("etiqueta_invencible", true);
    auto* texto = invencible ? invencible->getComponent<engine::ui::Text>() : nullptr;
    ASSERT_NE(texto, nullptr) << escena;
    EXPECT_EQ(texto->text, "MODO INVENCIBLE") << escena;
  }
}

}  // namespace
