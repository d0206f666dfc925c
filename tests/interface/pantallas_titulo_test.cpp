// The title side laid out at the window sizes a player plays at, in Spanish (its
// texts run longest): the title menu, its options and credits panels, the
// new-game warning, the loading scene and the closing scene keep every label's
// letters inside its own rectangle and the window, clear of the other labels
// and of the buttons that are not their own. Stepped headless.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "../letras_en_pantalla.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/settings.hpp"
#include "interface/idiomaPantallaPrincipal.hpp"

using namespace engine;

namespace {

struct Tamano {
  int w, h;
};

class PantallasTitulo : public ::testing::TestWithParam<Tamano> {
 protected:
  void SetUp() override {
    setLogQuiet(true);
    settings().setString("IdiomaElegido", "es");
    Screen::setSize(GetParam().w, GetParam().h);
  }
  void TearDown() override {
    Screen::setSize(1280, 720);
    setLogQuiet(false);
  }
  void cargar(World& w, const char* escena) {
    w.dontDestroyOnLoad(w.createObject("Intro"));  // the intro has been seen: the title shows itself
    ASSERT_TRUE(w.loadScene(escena)) << escena;
    w.stepFixedFrames(3);
    if (auto* idioma = w.findObjectOfType<idiomaPantallaPrincipal>(true)) idioma->idiomaSeleccionadoEs();
    w.stepFixedFrames(150);  // the menu's buttons have slid in
  }
  void boton(World& w, const char* ruta) {
    GameObject* o = w.find(ruta, true);
    auto* b = o ? o->getComponent<ui::Button>() : nullptr;
    ASSERT_NE(b, nullptr) << ruta;
    b->press();
    w.stepFixedFrames(60);
  }
  void mirar(World& w, const std::string& pantalla) {
    for (auto& f : prueba::letrasFueraDeSitio(w, pantalla)) malas.push_back(f);
  }
  void informar() {
    EXPECT_TRUE(malas.empty()) << GetParam().w << "x" << GetParam().h << "\n" << [&] {
      std::string s;
      for (auto& m : malas) s += m + "\n";
      return s;
    }();
  }
  prueba::AjustesPropios ajustes{"titulo"};  // a settings file of its own
  std::vector<std::string> malas;
};

TEST_P(PantallasTitulo, TheTitleItsPanelsAndDialogKeepTheirLabelsInPlace) {
  World w;
  cargar(w, "menuPrincipal");
  mirar(w, "title");
  boton(w, "canvasMenuPrincipal/letrasMenuPrincipal/opciones");
  mirar(w, "options");
  boton(w, "botonAtras");
  boton(w, "canvasMenuPrincipal/letrasMenuPrincipal/creditos");
  mirar(w, "credits");
  boton(w, "botonAtras2");
  GameObject* dialogo = w.find("DisplayDialog", true);
  ASSERT_NE(dialogo, nullptr);
  dialogo->setActive(true);
  w.stepFixedFrames(2);
  mirar(w, "new-game warning");
  informar();
}

TEST_P(PantallasTitulo, TheLoadingAndClosingScenesKeepTheirLabelsInPlace) {
  for (const char* escena : {"escenaCargando", "escenaJuegoTerminado"}) {
    World w;
    cargar(w, escena);
    mirar(w, escena);
  }
  informar();
}

INSTANTIATE_TEST_SUITE_P(Ventanas, PantallasTitulo, ::testing::Values(Tamano{1920, 1080}, Tamano{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
