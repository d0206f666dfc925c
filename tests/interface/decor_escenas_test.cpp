// The small effects, canvas fits and bound controls of the scenes a player
// meets first and last, seen acting in their real scenes: the intro's texts
// from the text table and its pulsing start label, the title's flame colours,
// menu strip, language line, rocks and dialog, the loading spinner, the closing
// scene's way back, and each fitted canvas following the window width.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "core/datosEnEscenas.hpp"
#include "core/nombresPortadores.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/render/renderers.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/idiomaPantallaPrincipal.hpp"

namespace {

using engine::World;

class DecorEscenas : public ::testing::Test {
 protected:
  void SetUp() override { engine::setLogQuiet(true); }
  void TearDown() override {
    engine::Screen::setSize(1280, 720);
    engine::setLogQuiet(false);
  }
  void abrir(const char* escena) {
    if (std::string(escena) != "intro") world.dontDestroyOnLoad(world.createObject("Intro"));
    ASSERT_TRUE(world.loadScene(escena));
    world.stepFixedFrames(2);
    ASSERT_EQ(world.activeScene()->name(), escena);
  }
  engine::GameObject* objeto(const char* nombre) {
    engine::GameObject* o = world.find(nombre, true);
    EXPECT_NE(o, nullptr) << nombre;
    return o;
  }
  std::string texto(const char* nombre) {
    engine::GameObject* o = objeto(nombre);
    auto* t = o ? o->getComponentInChildren<engine::ui::Text>(true) : nullptr;
    return t ? t->text : std::string("<none>");
  }
  glm::vec4 uv(const char* nombre) {
    engine::GameObject* o = objeto(nombre);
    auto* r = o ? o->getComponent<engine::ui::RawImage>() : nullptr;
    EXPECT_NE(r, nullptr) << nombre;
    return r ? r->uvRect : glm::vec4(0.0f);
  }
  void segundos(double s) { world.stepFixedFrames(static_cast<int>(std::lround(s * 50))); }

  World world;
  prueba::AjustesPropios ajustes_{"decor"};
};

TEST_F(DecorEscenas, EachFittedCanvasFollowsTheWindowWidth) {
  struct Caso {
    const char* escena;
    const char* lienzo;
    int ancho, alto;
    float factor;
  };
  const Caso casos[] = {
      // the intro: 480 -> 0.52 ... 1280 -> 1.38, and no row above
      {"intro", "canvasIntro", 800, 600, 0.89f},
      {"intro", "canvasIntro", 1280, 720, 1.38f},
      {"intro", "canvasIntro", 1920, 1080, 1.38f},
      {"intro", "canvasIntro", 320, 240, 1.0f},  // below the first row: the scene's own factor
      // the title's dialog and panels: 800 -> 1, 1280 -> 1.5, 1920 -> 2.2
      {"menuPrincipal", "canvasPanelesMenu", 800, 600, 1.0f},
      {"menuPrincipal", "canvasPanelesMenu", 1280, 720, 1.5f},
      {"menuPrincipal", "canvasPanelesMenu", 1920, 1080, 2.2f},
      // the closing scene: 1920 -> 2, but 2160 -> 1.93
      {"escenaJuegoTerminado", "canvasFinal", 1280, 720, 1.38f},
      {"escenaJuegoTerminado", "canvasFinal", 1920, 1080, 2.0f},
      {"escenaJuegoTerminado", "canvasFinal", 2160, 1215, 1.93f},
      // the loading scene, refitted every 0.1 s: landscape and portrait tables
      {"escenaCargando", "canvasCarga", 1024, 768, 0.7f},
      {"escenaCargando", "canvasCarga", 1280, 720, 0.9f},
      {"escenaCargando", "canvasCarga", 1920, 1080, 1.3f},
      {"escenaCargando", "canvasCarga", 720, 1280, 1.1f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.escena << " at " << c.ancho << "x" << c.alto);
    engine::Screen::setSize(c.ancho, c.alto);
    abrir(c.escena);
    segundos(0.2);
    engine::GameObject* o = objeto(c.lienzo);
    ASSERT_NE(o, nullptr);
    auto* canvas = o->getComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
  }
  // The loading scene follows a turn of the window within a tenth of a second.
  engine::Screen::setSize(1280, 720);
  abrir("escenaCargando");
  segundos(0.2);
  auto* carga = objeto("canvasCarga")->getComponent<engine::ui::Canvas>();
  EXPECT_NEAR(carga->scaleFactor(), 0.9f, 1e-4f);
  engine::Screen::setSize(720, 1280);
  segundos(0.12);
  EXPECT_NEAR(carga->scaleFactor(), 1.1f, 1e-4f);
}

TEST_F(DecorEscenas, TheIntroSpeaksThePlayersLanguageAndItsStartLabelPulses) {
  struct Caso {
    const char* guardado;  // the stored language, or none
    const char* lema;
    const char* boton;
  };
  const Caso casos[] = {{nullptr, "A JOURNEY ACROSS THE GALAXY", "TAP TO START"},
                        {"es", "UN VIAJE POR LA GALAXIA", "TOCA PARA EMPEZAR"},
                        {"en", "A JOURNEY ACROSS THE GALAXY", "TAP TO START"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guardado ? c.guardado : "none");
    if (c.guardado) engine::settings().setString("IdiomaElegido", c.guardado);
    abrir("intro");
    EXPECT_EQ(texto("lemaIntro"), c.lema);
    EXPECT_EQ(texto("botonEmpezarTexto"), c.boton);
    const std::string historia = texto("historiaIntro");
    EXPECT_EQ(historia.find(c.guardado && std::string(c.guardado) == "es" ? "The last ship" : "La última nave"),
              std::string::npos)
        << "one language at a time: " << historia;
  }
  auto* etiqueta = objeto("botonEmpezarTexto")->getComponent<engine::ui::Text>();
  float menor = 2, mayor = -1;
  for (int i = 0; i < 150; ++i) {
    world.stepFixedFrames(1);
    menor = std::min(menor, etiqueta->color.a);
    mayor = std::max(mayor, etiqueta->color.a);
  }
  EXPECT_LT(menor, 0.6f) << "the start label fades";
  EXPECT_GT(mayor, 0.95f) << "and comes back";
}

TEST_F(DecorEscenas, TheTitlesFlameStripAndLanguageLineMove) {
  abrir("menuPrincipal");
  // The ship's engine flame steps through its colours every half second.
  auto* llama = objeto("llama")->getComponent<engine::MeshRenderer>();
  const glm::vec4 c0 = llama->material().color;
  segundos(0.5);
  const glm::vec4 c1 = llama->material().color;
  segundos(0.5);
  EXPECT_NE(c0, c1);
  EXPECT_NE(c1, llama->material().color);

  // The language panel's line blends between its two colours.
  auto* linea = objeto("brilloIdiomas")->getComponent<engine::ui::RawImage>();
  const glm::vec4 l0 = linea->color;
  segundos(0.1);
  EXPECT_NE(l0, linea->color);

  // After the language pick, the band behind the menu drifts.
  world.find("idiomaElegido")->getComponent<idiomaPantallaPrincipal>()->elegir("en");
  world.stepFixedFrames(1);
  const glm::vec4 t0 = uv("tiraMenu");
  segundos(0.5);
  EXPECT_GT(uv("tiraMenu").y, t0.y);
  EXPECT_FLOAT_EQ(uv("tiraMenu").x, t0.x);
}

TEST_F(DecorEscenas, TheDialogsNoHidesItAndTheTutorialButtonRestoresTime) {
  engine::settings().setInt("cargarAntesEntrarPlaneta", 0);
  abrir("menuPrincipal");
  world.find("idiomaElegido")->getComponent<idiomaPantallaPrincipal>()->elegir("en");
  world.find("juegoNuevo")->getComponent<engine::ui::Button>()->onClick.invoke(nullptr);
  engine::GameObject* dialogo = world.find("DisplayDialog");
  ASSERT_NE(dialogo, nullptr) << "a saved game: new game asks first";
  world.find("DialogNo")->getComponent<engine::ui::Button>()->onClick.invoke(nullptr);
  world.stepFixedFrames(1);
  EXPECT_FALSE(dialogo->activeSelf());
  EXPECT_EQ(world.activeScene()->name(), "menuPrincipal");

  world.stepFixedFrames(60);  // the menu has slid in
  world.setTimeScale(0.0f);   // as a paused stage left it
  // A click on TUTORIAL (the menu column at x -390, the row at y -40 from the centre).
  const glm::vec2 boton{640 - 390, 360 - 40};
  engine::Input::setMousePosition(boton);
  engine::Input::setMouseButton(0, true);
  world.step(0.02);
  engine::Input::setMouseButton(0, false);
  world.step(0.02);
  EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
  world.stepFixedFrames(2);
  EXPECT_EQ(world.activeScene()->name(), "tutorial_mapa_planetario");
}

TEST_F(DecorEscenas, TheLoadingSpinnerRuns) {
  abrir("escenaCargando");
  const glm::vec4 u0 = uv("ruedaCarga");
  segundos(0.5);
  const glm::vec4 u1 = uv("ruedaCarga");
  EXPECT_LT(u1.x, u0.x) << "it scrolls toward -x";
  EXPECT_FLOAT_EQ(u1.y, u0.y);
  segundos(0.5);
  EXPECT_LT(uv("ruedaCarga").x, u1.x);
}

TEST_F(DecorEscenas, TheClosingScenesRocksTurnAndItsWayBackLetsGoOfTheCarriedPlanet) {
  abrir("escenaJuegoTerminado");
  // The rocks turn and are tinted between grey and sand, lit.
  engine::GameObject* roca = objeto("asteroideFinal1");
  const glm::vec3 a0 = roca->transform().eulerAngles();
  segundos(0.5);
  EXPECT_GT(glm::length(roca->transform().eulerAngles() - a0), 1.0f);
  auto* malla = roca->getComponent<engine::MeshRenderer>();
  EXPECT_EQ(malla->material().shader, engine::ShaderKind::Lit);

  // The map's carrier came along with the planet it was last sent to.
  engine::GameObject* portador = world.createObject(portadores::mapa);
  portador->setTag(portadores::mapa);
  engine::GameObject* planeta = world.createObject("planeta3");
  portador->addComponent<datosEnEscenas>()->planetaObjeto = planeta;
  world.dontDestroyOnLoad(portador);
  world.dontDestroyOnLoad(planeta);
  // A click on the button (0, -162 units from the centre, 1.38 pixels a unit at 1280 x 720).
  engine::Input::setMousePosition({640, 360 - 162 * 1.38f});
  engine::Input::setMouseButton(0, true);
  world.step(0.02);
  engine::Input::setMouseButton(0, false);
  world.step(0.02);
  world.stepFixedFrames(2);
  EXPECT_EQ(world.activeScene()->name(), "menuPrincipal");
  EXPECT_EQ(world.find("planeta3", true), nullptr) << "the carried planet does not follow to the title";
  EXPECT_EQ(world.find(portadores::mapa, true), nullptr);
}

// The renderer's showcase is the development scene: its camera walks on the
// arrow keys and its small ship slides in its box on the map's flight buttons.
TEST_F(DecorEscenas, TheShowcasesWalkerAndFreeFlightFollowTheKeys) {
  struct Caso {
    engine::Key tecla;
    int camaraX, camaraZ;  // the sign of the camera's move on x and on z
    int naveX, naveZ;      // and of the ship's
  };
  const Caso casos[] = {
      {engine::Key::Right, +1, 0, +1, 0},   // both walk right
      {engine::Key::Left, -1, 0, -1, 0},    // both walk left
      {engine::Key::Up, 0, +1, 0, 0},       // the camera walks forward
      {engine::Key::Q, 0, 0, 0, +1},        // "arriba": the ship slides forward
      {engine::Key::A, 0, 0, 0, -1},        // "abajo": back
  };
  auto signo = [](float d) { return d > 1e-3f ? 1 : d < -1e-3f ? -1 : 0; };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.tecla));
    abrir("showcase");
    engine::GameObject* camara = objeto("Main Camera");
    engine::GameObject* nave = objeto("naveLibre");
    const glm::vec3 c0 = camara->transform().position(), n0 = nave->transform().position();
    engine::Input::setKey(c.tecla, true);
    world.stepFixedFrames(10);
    engine::Input::setKey(c.tecla, false);
    world.stepFixedFrames(1);
    const glm::vec3 dc = camara->transform().position() - c0, dn = nave->transform().position() - n0;
    EXPECT_EQ(signo(dc.x), c.camaraX);
    EXPECT_EQ(signo(dc.z), c.camaraZ);
    EXPECT_EQ(signo(dn.x), c.naveX);
    EXPECT_EQ(signo(dn.z), c.naveZ);
  }
}

}  // namespace
