// The stage's pause menu labels come from the text table in the player's
// language in the asteroid stage, and the stick canvas measures the window and
// keeps the stick on its base in the practice stage.
#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/resolucionDeRefenteciaChanger.hpp"

namespace {

// Loads whole stage scenes and reads what their components left behind. Language and screen size
// are set before each load, so the scene starts up with them.
class MenuEtapa : public ::testing::Test {
 protected:
  void SetUp() override { engine::setLogQuiet(true); }
  // Screen size and log mode are static engine state that outlives the fixture, so they are put
  // back for the tests that run later.
  void TearDown() override {
    engine::Screen::setSize(1280, 720);
    engine::setLogQuiet(false);
  }
  std::string texto(const char* nombre) {
    engine::GameObject* o = world.find(nombre, true);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : std::string("<none>");
  }
  engine::World world;
  prueba::AjustesPropios ajustes_{"menu_etapa"};
};

TEST_F(MenuEtapa, PauseMenuLabelsInThePlayersLanguage) {
  struct Caso {
    const char* idioma;
    const char* continuar, *status, *controles;
  };
  // The continue label is the same in both languages; the other two labels tell the languages
  // apart.
  const Caso casos[] = {{"en", "CONTINUE", "STATS", "CONTROLS"}, {"es", "CONTINUE", "ESTADO", "CONTROLES"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    engine::settings().setString("IdiomaElegido", c.idioma);
    ASSERT_TRUE(world.loadScene("asteroides"));
    world.stepFixedFrames(5);
    // The key is held for exactly one step and then released, which gives a single press; the next
    // step lets the menu settle.
    engine::Input::setKey(engine::Key::P, true);
    world.stepFixedFrames(1);
    engine::Input::setKey(engine::Key::P, false);
    world.stepFixedFrames(1);
    ASSERT_TRUE(world.find("canvasMenuJuego", true)->activeInHierarchy()) << "P pauses the stage";
    EXPECT_EQ(texto("botonContinuar"), c.continuar);
    EXPECT_EQ(texto("tituloStatus"), c.status);
    EXPECT_EQ(texto("controles"), c.controles);
    // The time scale is global, so it is restored before the next language loads its scene.
    engine::Time::setTimeScale(1.0f);
  }
}

TEST_F(MenuEtapa, TheStickCanvasMeasuresTheWindowAndKeepsTheStickOnItsBase) {
  const struct {
    int ancho, alto;
  } casos[] = {{1280, 720}, {1920, 1080}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ancho);
    engine::Screen::setSize(c.ancho, c.alto);
    ASSERT_TRUE(world.loadScene("practica"));
    world.stepFixedFrames(2);
    engine::GameObject* lienzo = world.find("MobileSingleStickControl", true);
    ASSERT_NE(lienzo, nullptr);
    auto* ajuste = lienzo->getComponent<resolucionDeRefenteciaChanger>();
    ASSERT_NE(ajuste, nullptr);
    EXPECT_FLOAT_EQ(ajuste->panelWidth, static_cast<float>(c.ancho));
    EXPECT_FLOAT_EQ(ajuste->panelHeight, static_cast<float>(c.alto));
    const glm::vec3 stick = world.find("MobileJoystick", true)->transform().position();
    const glm::vec3 base = world.find("fondoStick", true)->transform().position();
    // Stick and base are compared with each other, not with fixed coordinates, so the check holds
    // at both window sizes.
    EXPECT_NEAR(glm::distance(stick, base), 0.0f, 1e-3f);
  }
}

}  // namespace
