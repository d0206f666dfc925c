// The galaxy map's pause menu and command base room through their own
// controls: the stars behind the pause menu drift, and closing the library
// brings the save and load menu back.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ui/widgets.hpp"
#include "mapa_prueba.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

namespace {

class DecorPausa : public MapaPrueba {
 protected:
  // Fires the button's click handlers directly, without a pointer, then runs one step so that
  // their effects can be checked. A missing button fails the test but returns only from this
  // helper.
  void pulsarBoton(const char* nombre) {
    engine::GameObject* b = buscar(nombre);
    ASSERT_NE(b, nullptr) << nombre;
    b->getComponent<engine::ui::Button>()->onClick.invoke(nullptr);
    pasos(1);
  }
};

TEST_F(DecorPausa, TheStarsBehindThePauseMenuDrift) {
  cargar();
  pasos(5);
  pulsar("menuPausa");
  pasos(1);
  engine::GameObject* estrellas = buscar("estrellasPausa");
  ASSERT_NE(estrellas, nullptr);
  ASSERT_TRUE(estrellas->activeInHierarchy()) << "the pause menu is open";
  auto* imagen = estrellas->getComponent<engine::ui::RawImage>();
  const float x0 = imagen->uvRect.x;
  // Two stretches are measured, so a single jump when the menu opens would not pass for a drift.
  pasos(25);
  const float x1 = imagen->uvRect.x;
  EXPECT_LT(x1, x0) << "the stars drift toward -x with game time";
  pasos(25);
  EXPECT_LT(imagen->uvRect.x, x1);
}

TEST_F(DecorPausa, ClosingTheLibraryBringsTheSaveAndLoadMenuBack) {
  cargar();
  pasos(5);
  engine::GameObject* menu = buscar("canvasMando");
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->activeSelf());
  pulsarBoton("botonLibreria");
  EXPECT_FALSE(menu->activeSelf()) << "the library takes the screen";
  EXPECT_TRUE(buscar("CanvasLibreria")->activeSelf());
  pulsarBoton("cerrarLibreria");
  EXPECT_FALSE(buscar("CanvasLibreria")->activeSelf());
  EXPECT_TRUE(menu->activeSelf()) << "the save and load menu is back";
}

// The button is hidden by moving it far away, not by deactivating it, so the test reads its x
// position: 10000 without the skill, below 5000 once its slot counts one.
TEST_F(DecorPausa, TheTurboButtonWaitsForTheSkill) {
  cargar();
  pasos(130);  // the first checks, a second apart, and the lab has named the skill slots
  engine::GameObject* boton = buscar("imagenTurbo");
  ASSERT_NE(boton, nullptr);
  EXPECT_FLOAT_EQ(boton->transform().position().x, 10000.0f) << "no TURBO I: the button is out of sight";
  itemsNave* perfil = portadores::perfilMapa();
  ASSERT_NE(perfil, nullptr);
  // The player crafts TURBO I: its slot counts one.
  auto& nombres = perfil->nombreHabilidades;
  const auto ranura = std::find(nombres.begin(), nombres.end(), std::string("TURBO I")) - nombres.begin();
  if (ranura == static_cast<long>(nombres.size())) nombres[0] = "TURBO I";
  perfil->cantidadHabilidades[ranura == static_cast<long>(nombres.size()) ? 0 : static_cast<size_t>(ranura)] = 1;
  // The skill is checked at intervals, not at the moment it changes, so the wait has to span
  // another check.
  pasos(60);
  EXPECT_LT(boton->transform().position().x, 5000.0f) << "crafted: the button is back in its place";
}

TEST_F(DecorPausa, DetailsPutsTheSkillListInPlace) {
  cargar();
  pasos(5);
  pulsar("menuPausa");
  engine::GameObject* lista = buscar("listaHabilidades");
  ASSERT_NE(lista, nullptr);
  // The list is first displaced and shrunk, so the expected place and scale can only come from
  // pressing the button and not from the scene's own layout.
  lista->transform().setLocalPosition({900, 900, 0});
  lista->transform().setLocalScale(glm::vec3(0.2f));
  pulsarBoton("botonStatus");
  EXPECT_EQ(lista->transform().localPosition(), glm::vec3(0, -10, 0));
  EXPECT_EQ(lista->transform().localScale(), glm::vec3(1.0f));
  EXPECT_TRUE(buscar("opcionesStatus")->activeSelf());
}

}  // namespace
