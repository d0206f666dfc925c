/*
 * Checks that interface labels get the text of the right language. Each test builds Text objects
 * in a world, adds the component that translates them, steps one frame or calls its method, and
 * compares the text. Two small behaviours declared here play the objects that carry a chosen
 * language from one scene to the next, and the fixture gives every test a class_idiomas table with
 * Spanish stored in the settings.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "interface/finJuegoContinuara.hpp"
#include "interface/totitle.hpp"
#include "interface/traducirMenu.hpp"
#include "interface/traducirMenuPrincipal.hpp"

namespace {

// The title screen's language record and the scene parameters, as far as labels read them.
class RegistroLanguaje : public engine::Behaviour {
 public:
  // The two records default to different languages, "en" here and "es" in the other, so the
  // resulting text tells which one was read.
  std::string languaje = "en";
};
class RegistroEscenaIdioma : public engine::Behaviour {
 public:
  std::string IdiomaElegido = "es";
};

}  // namespace

// Registers the member under its string name. The registrations stand outside the unnamed
// namespace, which is closed before them and reopened after.
ENGINE_TYPE(RegistroLanguaje) { t.field("languaje", &RegistroLanguaje::languaje); }
ENGINE_TYPE(RegistroEscenaIdioma) { t.field("IdiomaElegido", &RegistroEscenaIdioma::IdiomaElegido); }

namespace {

class Labels : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
    // Stored before the table is created, so the setting is already there whenever the component
    // reads it.
    engine::settings().setString("IdiomaElegido", "es");
    tabla = world.createObject("objetoIdioma")->addComponent<class_idiomas>();
  }
  void TearDown() override {
    engine::setLogQuiet(false);
  }
  // The default text "scene" marks a label nobody has written to, so a test can also prove that a
  // component left it alone.
  engine::ui::Text* etiqueta(const std::string& nombre, const std::string& texto = "scene") {
    auto* t = world.createObject(nombre)->addComponent<engine::ui::Text>();
    t->text = texto;
    return t;
  }
  engine::World world;
  class_idiomas* tabla = nullptr;
  prueba::AjustesPropios ajustes_{"etiquetas"};
};

TEST_F(Labels, StatusMenuCopiesItsSevenTexts) {
  auto* menu = world.createObject("menu")->addComponent<traducirMenu>();
  // The table and the labels are wired by hand before the first step; a label left null must not
  // stop the others from being written.
  menu->objIdioma = tabla;
  menu->continuar = etiqueta("a");
  menu->status = etiqueta("b");
  menu->elementos = etiqueta("c");
  menu->controles = etiqueta("d");
  menu->graficos = etiqueta("e");
  menu->quitar = etiqueta("f");
  // caja left unset: skipped
  world.step(0.02);
  EXPECT_EQ(menu->continuar->text, "CONTINUE");
  EXPECT_EQ(menu->status->text, "ESTADO");
  EXPECT_EQ(menu->elementos->text, "OBJECTOS");
  EXPECT_EQ(menu->controles->text, "CONTROLES");
  EXPECT_EQ(menu->graficos->text, "GRAFICOS");
  EXPECT_EQ(menu->quitar->text, "SALIR");
}

TEST_F(Labels, TitleScreenRewritesItsLabelsAfterAPick) {
  struct {
    const char* objeto;
    const char* es;
    const char* en;
  } casos[] = {{"juegoNuevo", "JUEGO NUEVO", "NEW GAME"}, {"cargarJuego", "CARGAR JUEGO", "LOAD GAME"},
               {"opciones", "OPCIONES", "OPTIONS"},       {"creditos", "CREDITOS", "CREDITS"},
               {"sonidoFx", "SONIDOS FX", "FX SOUND"},    {"sonidoMusica", "BGM - MUSICA", "BGM - MUSIC"},
               {"atras", "ATRAS", "BACK"},                {"atras2", "ATRAS", "BACK"},
               {"salir", "SALIR", "QUIT"}};
  // The labels are created under the object names the title screen uses, since
  // traducirMenuPrincipal is given no pointers to them.
  for (const auto& c : casos) etiqueta(c.objeto);
  auto* titulo = world.createObject("menuprincipal")->addComponent<traducirMenuPrincipal>();
  world.step(0.02);
  EXPECT_EQ(engine::find("juegoNuevo")->getComponent<engine::ui::Text>()->text, "scene") << "only after a pick";
  for (const char* code : {"es", "en"}) {
    // The table changes language first and the labels are rewritten after it, because
    // cambiarIdioma takes no language of its own.
    tabla->ajustarIdioma(code);
    titulo->cambiarIdioma();
    for (const auto& c : casos)
      EXPECT_EQ(engine::find(c.objeto)->getComponent<engine::ui::Text>()->text,
                std::string(code) == "es" ? c.es : c.en)
          << code << " " << c.objeto;
  }
}

TEST_F(Labels, FixedLabelsFollowTheCarriedLanguage) {
  enum Traido { Ninguno, Escena, Titulo };
  // Where a carrier exists, propio is set to the opposite language, so only the carried one can
  // give the expected text: with Escena, propio is "en" and the result is Spanish. Without a
  // carrier propio decides, and the code "al" leaves both labels at "scene".
  struct {
    Traido traido;
    const char* propio;
    const char* totitle;
    const char* fin;
  } casos[] = {
      {Ninguno, "es", "AL TITULO", "¿CONTINUARA? \n FIN PARTE 1"},
      {Ninguno, "en", "TO TITLE", "TO BE CONTINUE? \n END PART 1"},
      {Ninguno, "al", "scene", "scene"},
      {Escena, "en", "AL TITULO", "¿CONTINUARA? \n FIN PARTE 1"},  // the carrier holds "es"
      {Titulo, "es", "TO TITLE", "TO BE CONTINUE? \n END PART 1"},  // the title record holds "en"
  };
  for (const auto& c : casos) {
    // A fresh world for each row keeps the carrier of one row from being found by the next.
    engine::World w;
    if (c.traido != Ninguno) {
      engine::GameObject* carrier = w.createObject("pasarParametrosObjetosIdiomas");
      if (c.traido == Escena)
        carrier->addComponent<RegistroEscenaIdioma>();
      else
        carrier->addComponent<RegistroLanguaje>();
    }
    engine::GameObject* a = w.createObject("toTitle");
    a->addComponent<engine::ui::Text>()->text = "scene";
    // The component's own language is set before the step, so it is in place when the component
    // first runs.
    a->addComponent<totitle>()->idioma = c.propio;
    engine::GameObject* b = w.createObject("fin");
    b->addComponent<engine::ui::Text>()->text = "scene";
    b->addComponent<finJuegoContinuara>()->idioma = c.propio;
    w.step(0.02);
    EXPECT_EQ(a->getComponent<engine::ui::Text>()->text, c.totitle) << c.propio << " " << c.traido;
    EXPECT_EQ(b->getComponent<engine::ui::Text>()->text, c.fin) << c.propio << " " << c.traido;
  }
}

}  // namespace
