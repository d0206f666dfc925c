// The map's rooms and pages laid out at the window sizes a player plays at, in
// Spanish (its texts run longest): every label's letters sit inside its own
// rectangle and on the screen, no two labels' letters cross, and no label's
// letters run onto a button that is not its own. Stepped headless.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../letras_en_pantalla.hpp"
#include "engine/screen.hpp"
#include "engine/settings.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"
#include "mapa_prueba.hpp"

using namespace engine;

namespace {

struct Tamano {
  int w, h;
};

class PantallasGrandes : public MapaPrueba, public ::testing::WithParamInterface<Tamano> {
 protected:
  void SetUp() override {
    MapaPrueba::SetUp();
    Screen::setSize(GetParam().w, GetParam().h);
    settings().setString("IdiomaElegido", "es");
  }
  void TearDown() override {
    Screen::setSize(1280, 720);
    MapaPrueba::TearDown();
  }
  ui::Rect rectDe(const char* nombre) {
    GameObject* o = buscar(nombre);
    auto* rt = o ? o->getComponent<ui::RectTransform>() : nullptr;
    EXPECT_TRUE(rt && o->activeInHierarchy()) << nombre;
    mundo->findSystem<ui::UiSystem>()->layoutAll();
    return rt ? rt->worldRect() : ui::Rect{};
  }
  void mirar(const std::string& pantalla) {
    pasos(2);
    for (auto& f : prueba::letrasFueraDeSitio(*mundo, pantalla)) malas.push_back(f);
  }
  std::vector<std::string> malas;
};

TEST_P(PantallasGrandes, TheMapMenuTheLabAndTheCommandBaseKeepTheirLabelsInPlace) {
  cargar();
  mirar("map");
  // In free flight the status panel on the left stands clear of the stick below it.
  const ui::Rect panel = rectDe("panelEstado"), stick = rectDe("fondoStickMapa");
  EXPECT_GE(panel.y, stick.y + stick.height - 0.5f) << "the status panel runs onto the stick";
  pulsarTecla(Key::Escape);
  mirar("map menu");
  pulsarBoton("botonGraficos");
  mirar("graphics page");
  pulsarBoton("botonStatus");
  mirar("details page");
  pulsarBoton("botonContinuar");

  tocar("baseArmas");
  mirar("map, a place touched");
  // The place's window and the sound button both show in the top-right corner.
  const ui::Rect ventana = rectDe("infoPlanetaVentana"), sonido = rectDe("canvasPlanetario/sonido");
  EXPECT_FALSE(ventana.x < sonido.x + sonido.width && sonido.x < ventana.x + ventana.width &&
               ventana.y < sonido.y + sonido.height && sonido.y < ventana.y + ventana.height)
      << "the place's window lies under the sound button";
  recorrerLab([&](const std::string& pantalla) { mirar(pantalla); });

  cargar();
  tocar("baseDeComandos");
  pulsarTecla(Key::Return);
  volarHastaLlegar();
  mirar("command base");

  // The close-up's route message (its longest, the missing pole, in both
  // languages) beside the place's window and above the planet's pole.
  for (const char* idioma : {"en", "es"}) {
    settings().setString("IdiomaElegido", idioma);
    cargar();
    tocar("mundoCrac");
    pulsarTecla(Key::Return);
    pasos(2);
    pulsarBoton("botonJugar");
    EXPECT_FALSE(buscar("mensajeRuta")->getComponent<ui::Text>()->text.empty());
    mirar(std::string("close-up, a pole missing, ") + idioma);
  }
  EXPECT_TRUE(malas.empty()) << GetParam().w << "x" << GetParam().h << "\n" << [&] {
    std::string s;
    for (auto& m : malas) s += m + "\n";
    return s;
  }();
}

INSTANTIATE_TEST_SUITE_P(Ventanas, PantallasGrandes, ::testing::Values(Tamano{1920, 1080}, Tamano{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
