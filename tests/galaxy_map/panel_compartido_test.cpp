// The map's shared status panel: the lab's STATUS, the pause's DETAILS and the
// command room's STATUS each move it onto their own canvas, at their own place,
// and show it; its X hides it again.
#include <gtest/gtest.h>

#include "../tocar_pantalla.hpp"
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
