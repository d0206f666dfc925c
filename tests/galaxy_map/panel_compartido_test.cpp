// The map's shared status panel: the lab's STATUS, the pause's DETAILS and the
// command room's STATUS each move it onto their own canvas, at their own place,
// and show it; its X hides it again.
#include <string>

#include <gtest/gtest.h>

#include "../tocar_pantalla.hpp"
#include "engine/screen.hpp"
#include "engine/ui/widgets.hpp"
#include "mapa_prueba.hpp"

namespace {

class PanelCompartido : public MapaPrueba {
 protected:
  engine::GameObject* panel() { return buscar("opcionesStatus"); }
  void tocarEnPantalla(const char* nombre) { prueba::tocarEnPantalla(*mundo, buscar(nombre)); }
  // The panel sits on the canvas at the local place, at scale 1, and shows.
  void enLienzo(const char* lienzo, glm::vec2 donde) {
    ASSERT_NE(panel(), nullptr);
    ASSERT_NE(panel()->transform().parent(), nullptr);
    EXPECT_EQ(panel()->transform().parent()->gameObject().name(), lienzo);
    EXPECT_EQ(glm::vec2(panel()->transform().localPosition()), donde);
    EXPECT_EQ(panel()->transform().localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(panel()->activeInHierarchy());
  }
};

}  // namespace

TEST_F(PanelCompartido, TheLabThePauseAndTheCommandRoomEachShowItOnTheirCanvas) {
  cargar();
  tocar("baseArmas");
  pulsar("entrarMundo");
  volarHastaLlegar();
  ASSERT_TRUE(control->canvasLabweapons->enabled());
  tocarEnPantalla("botonStatusLab");
  enLienzo("canvasLabweapons", {-80, 70});
  tocarEnPantalla("cerrarStatus");
  EXPECT_FALSE(panel()->activeSelf()) << "its X hides it";
  buscar("salirLab")->getComponent<engine::ui::Button>()->press();
  pasos(2);

  pulsar("menuPausa");
  ASSERT_TRUE(buscar("canvasPausaMapa")->activeSelf());
  tocarEnPantalla("botonStatus");
  enLienzo("canvasPausaMapa", {80, 50});
  tocarEnPantalla("botonGraficos");
  EXPECT_FALSE(panel()->activeSelf()) << "the pages take turns";
  tocarEnPantalla("botonContinuar");
  ASSERT_FALSE(buscar("canvasPausaMapa")->activeSelf());

  alejar();
  pasos(2);
  tocar("baseDeComandos");
  pulsar("entrarMundo");
  volarHastaLlegar();
  tocarEnPantalla("botonStatusMando");
  enLienzo("canvasMando", {0, 70});
}

namespace {

bool seCruzan(const engine::ui::Rect& a, const engine::ui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// In the command room the status panel (STATUS) opens clear of the relic
// shelf, whose rows all stay on the shelf, at the window sizes a player plays at;
// it is opaque, so the room's buttons (and the lab's recipe rows) do not show
// through it.
TEST_F(PanelCompartido, InTheCommandRoomItOpensClearOfTheRelicShelf) {
  for (glm::ivec2 tam : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(tam.x) + "x" + std::to_string(tam.y));
    engine::Screen::setSize(tam.x, tam.y);
    cargar();
    tocar("baseDeComandos");
    pulsar("entrarMundo");
    volarHastaLlegar();
    tocarEnPantalla("botonStatusMando");
    enLienzo("canvasMando", {0, 70});
    auto rect = [&](const char* n) { return buscar(n)->getComponent<engine::ui::RectTransform>()->worldRect(); };
    const engine::ui::Rect estante = rect("estanteReliquias");
    EXPECT_FALSE(seCruzan(rect("opcionesStatus"), estante)) << "the status panel lies over the relic shelf";
    EXPECT_EQ(panel()->getComponent<engine::ui::Image>()->color.a, 1.0f) << "what lies under the panel shows through";
    EXPECT_FALSE(seCruzan(rect("salirMando"), estante)) << "the shelf runs onto BACK TO SPACE";
    for (const char* fila : {"reliquia1", "reliquia2", "reliquia3", "reliquia4", "reliquia5", "reliquia6"}) {
      const engine::ui::Rect r = rect(fila);
      EXPECT_TRUE(r.x >= estante.x && r.x + r.width <= estante.x + estante.width && r.y >= estante.y &&
                  r.y + r.height <= estante.y + estante.height)
          << fila << " leaves the shelf";
    }
  }
  engine::Screen::setSize(1280, 720);
}
