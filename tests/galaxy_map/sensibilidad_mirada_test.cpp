// The map menu's look sliders: on its GRAPHICS page one slider an axis sets how
// far the right mouse button's look turns the cabin; they start at the cabin's
// own sensitivities and read in the player's language.
#include <gtest/gtest.h>

#include "../tocar_pantalla.hpp"
#include "engine/input.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/FirstPersonController.hpp"
#include "mapa_prueba.hpp"

namespace {

class SensibilidadMirada : public MapaPrueba {
 protected:
  FirstPersonController* cabina() { return buscar("FPSController")->getComponent<FirstPersonController>(); }
  engine::ui::Slider* deslizador(const char* nombre) {
    engine::GameObject* o = buscar(nombre);
    return o ? o->getComponent<engine::ui::Slider>() : nullptr;
  }
  // A press of the mouse at the given share of the slider's width, and its release.
  void tocarDeslizador(const char* nombre, float parte) {
    engine::GameObject* o = buscar(nombre);
    ASSERT_TRUE(o && o->activeInHierarchy()) << nombre;
    const engine::ui::Rect r = o->getComponent<engine::ui::RectTransform>()->worldRect();
    engine::Input::setMousePosition({r.x + r.width * parte, r.center().y});
    engine::Input::setMouseButton(0, true);
    pasos(1);
    engine::Input::setMouseButton(0, false);
    pasos(1);
  }
};

}  // namespace

TEST_F(SensibilidadMirada, LosDeslizadoresFijanLaMiradaDeLaCabina) {
  cargar();
  pasos(2);
  ASSERT_NE(cabina(), nullptr);
  pulsar("menuPausa");
  prueba::tocarEnPantalla(*mundo, buscar("botonGraficos"));
  struct Caso {
    const char* deslizador;
    const char* etiqueta;
    float FirstPersonController::*sensibilidad;
  } casos[] = {{"paraEquisX", "moverx", &FirstPersonController::XSensitivity},
               {"paraEquisY", "movery", &FirstPersonController::YSensitivity}};
  for (const Caso& c : casos) {
    engine::ui::Slider* s = deslizador(c.deslizador);
    ASSERT_NE(s, nullptr) << c.deslizador;
    EXPECT_FLOAT_EQ(s->value(), cabina()->*c.sensibilidad) << c.deslizador << ": it starts where the cabin is";
    tocarDeslizador(c.deslizador, 1.0f);
    EXPECT_FLOAT_EQ(cabina()->*c.sensibilidad, s->maxValue()) << c.deslizador << ": the right end";
    tocarDeslizador(c.deslizador, 0.0f);
    EXPECT_FLOAT_EQ(cabina()->*c.sensibilidad, s->minValue()) << c.deslizador << ": the left end";
    tocarDeslizador(c.deslizador, 0.5f);
    EXPECT_NEAR(cabina()->*c.sensibilidad, (s->minValue() + s->maxValue()) / 2.0f, 0.1f) << c.deslizador;
    EXPECT_LT(s->minValue(), s->maxValue());
    auto* t = buscar(c.etiqueta)->getComponent<engine::ui::Text>();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->text.empty()) << c.etiqueta;
    EXPECT_NE(t->text, c.etiqueta) << "the caption comes from the text table";
  }
}
