// The player's road from the title: first launch, the continue dialog, the
// language pick, the title letters' slide, and the loading scene's rules and
// its way into the galaxy map.
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "../tocar_pantalla.hpp"
#include "core/datosEnEscenas.hpp"
#include "core/nombresPortadores.hpp"
#include "engine/audio.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/carga_rules.hpp"
#include "interface/class_idiomas.hpp"
#include "title/iniciarJuegoPrimeraVez.hpp"
#include "interface/idiomaPantallaPrincipal.hpp"
#include "interface/moverLetras.hpp"
#include "title/nowLoading.hpp"
#include "interface/salirAplicacion.hpp"
#include "ship/itemsNave.hpp"
#include "ship/snapshot.hpp"

namespace {

using engine::World;

// Progress rests at 0.9 while activation is held, so 0.9 already reads as 100%. Below that the
// label is the plain rounded percentage, not a share of 0.9: 0.45 gives 45% and 0.899 gives 90%.
// Negative and NaN progress read as 0%.
TEST(ReglasCarga, PercentLabel) {
  const struct {
    float progreso;
    const char* texto;
  } casos[] = {{0.0f, "0%"},   {0.45f, "45%"},  {0.899f, "90%"}, {0.9f, "100%"},
               {1.0f, "100%"}, {-0.3f, "0%"},   {std::numeric_limits<float>::quiet_NaN(), "0%"}};
  for (const auto& c : casos) EXPECT_EQ(carga::textoPorcentaje(c.progreso), c.texto) << c.progreso;
}

// The counter runs down from 3 to 1 and starts over, while the dots grow from one to three. A
// count outside that range shows one dot and goes back to 3.
TEST(ReglasCarga, LoadingDotsCycle) {
  const struct {
    int conteo;
    const char* puntos;
    int siguiente;
  } casos[] = {{3, ".", 2}, {2, "..", 1}, {1, "...", 3}, {0, ".", 3}, {7, ".", 3}};
  for (const auto& c : casos) {
    EXPECT_EQ(carga::puntos(c.conteo), c.puntos) << c.conteo;
    EXPECT_EQ(carga::siguienteConteo(c.conteo), c.siguiente) << c.conteo;
  }
}

// Each row gives the carriers present and the scenes they ask for, then the expected decision. A
// stage carrier bound for scene 1, 2 or 3 decides alone. When it is absent or bound for scene 0,
// the title carrier's rule decides, if there is such a carrier; with neither carrier the scene is
// -1.
TEST(ReglasCarga, CarrierDecisions) {
  using carga::Decision;
  struct Caso {
    const char* nombre;
    bool hayMapa;
    int escenaMapa;
    bool hayMenu;
    int escenaMenu;
    int escena;
    // Expected flags, in the order in which the loop below compares them with the Decision.
    bool planeta, mapa, guardar, menuDecide, menu, finalNivel, idioma;
    // Whether the title carrier's rule may be called at all.
    bool reglaMenuCorre;
  };
  const Caso casos[] = {
      {"no carrier", false, 0, false, 0, -1, false, false, false, false, false, false, false, false},
      {"stage carrier to the title, no title carrier", true, 0, false, 0, 0, false, false, false, false, false, false,
       false, false},
      {"stage carrier to the map", true, 1, false, 0, 1, false, true, true, false, false, false, false, false},
      {"stage carrier to the asteroids", true, 2, false, 0, 2, false, false, false, false, false, false, false, false},
      {"stage carrier to the planet", true, 3, false, 0, 3, true, false, false, false, false, false, false, false},
      {"title carrier alone (new game)", false, 0, true, 1, 1, false, false, false, true, true, true, false, true},
      {"stage carrier to the title, title carrier", true, 0, true, 1, 1, false, false, false, true, true, true, false,
       true},
      {"stage carrier to a stage, title carrier", true, 2, true, 1, 2, false, false, false, false, true, false, true,
       false},
      // The stage carrier is destroyed for the map: nothing is written into it.
      {"stage carrier to the map, title carrier", true, 1, true, 1, 1, false, true, true, false, true, false, false,
       false},
  };
  for (const auto& c : casos) {
    bool corrio = false;
    // The rule is passed as a callback, so the test can see that it is not run when the stage
    // carrier has already decided.
    Decision d = carga::decidir(c.hayMapa, c.escenaMapa, c.hayMenu, [&] {
      corrio = true;
      return c.escenaMenu;
    });
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(d.sceneToLoad, c.escena);
    EXPECT_EQ(d.destruirPlaneta, c.planeta);
    EXPECT_EQ(d.destruirMapa, c.mapa);
    EXPECT_EQ(d.guardarCargar, c.guardar);
    EXPECT_EQ(d.usarMenu, c.menuDecide);
    EXPECT_EQ(d.destruirMenu, c.menu);
    EXPECT_EQ(d.destruirFinalNivel, c.finalNivel);
    EXPECT_EQ(d.copiarIdioma, c.idioma);
    EXPECT_EQ(corrio, c.reglaMenuCorre);
  }
}

// The element moves one unit a fixed step along the flagged axis and lands exactly on the target
// instead of passing it: toward 2.5 it stands at 1, 2 and then 2.5, where the fourth step leaves
// it.
TEST(MoverLetras, SlidesAndSnapsOnEveryDirection) {
  struct Caso {
    const char* nombre;
    // The first two choose the axis, the last two the direction on it: derecha false means toward
    // -x, abajo false toward +y.
    bool horizontal, vertical, derecha, abajo;
    glm::vec3 inicio, final;
    int pasos;        // fixed steps run
    glm::vec3 fin;    // where the element is then
  };
  const Caso casos[] = {
      {"toward +x, snaps", true, false, true, true, {0, 0, 0}, {2.5f, 0, 0}, 4, {2.5f, 0, 0}},
      {"toward +x, still moving", true, false, true, true, {0, 0, 0}, {5, 0, 0}, 2, {2, 0, 0}},
      {"toward -x, snaps", true, false, false, true, {0, 0, 0}, {-1.5f, 0, 0}, 4, {-1.5f, 0, 0}},
      {"toward -y, snaps", false, true, true, true, {0, 3, 0}, {0, 1.2f, 0}, 4, {0, 1.2f, 0}},
      {"toward +y, snaps", false, true, true, false, {0, 0, 0}, {0, 1.5f, 0}, 4, {0, 1.5f, 0}},
      {"no axis flagged: stays", false, false, true, true, {1, 1, 0}, {9, 9, 0}, 4, {1, 1, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    World world;
    engine::GameObject* o = world.createObject("titulo");
    o->transform().setLocalPosition(c.inicio);
    auto* m = o->addComponent<moverLetras>();
    m->Horizontal = c.horizontal;
    m->Vertical = c.vertical;
    m->izquierdaADerecha = c.derecha;
    m->deArribaAbajo = c.abajo;
    m->moverFinal = c.final;
    // Steps run before the slide is switched on, to show that a target alone moves nothing.
    world.stepFixedFrames(3);
    EXPECT_EQ(o->transform().localPosition(), c.inicio) << "nothing moves before the slide starts";
    m->activarAnimacionMovimiento(true);
    world.stepFixedFrames(c.pasos);
    glm::vec3 p = o->transform().localPosition();
    EXPECT_NEAR(p.x, c.fin.x, 1e-5f);
    EXPECT_NEAR(p.y, c.fin.y, 1e-5f);
  }
}

// A run of the real title and loading scenes on a settings file of its own.
class Titulo : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
  }
  void TearDown() override {
    engine::setLogQuiet(false);
  }
  // The title as a later visit meets it (the intro has run).
  void abrirTitulo() {
    // The title looks for an object named Intro that outlives scene loads. Without it the title
    // scene leaves for the intro, as the first-run test shows.
    world.dontDestroyOnLoad(world.createObject("Intro"));
    ASSERT_TRUE(world.loadScene("menuPrincipal"));
    // Two steps are enough for that redirect to happen, so the name check afterwards proves that
    // the title stayed.
    world.stepFixedFrames(2);
    ASSERT_EQ(world.activeScene()->name(), "menuPrincipal");
    inicio = world.find("iniciarJuego")->getComponent<iniciarJuegoPrimeraVez>();
    beep = world.find("iniciarJuego")->getComponent<engine::AudioSource>();
  }
  std::string textoDe(const char* nombre) {
    engine::GameObject* o = world.find(nombre, true);
    auto* t = o ? o->getComponentInChildren<engine::ui::Text>(true) : nullptr;
    return t ? t->text : std::string("<none>");
  }
  World world;
  // Both pointers are filled by abrirTitulo and point into the title scene, so they must not be
  // used once another scene has replaced it.
  iniciarJuegoPrimeraVez* inicio = nullptr;
  engine::AudioSource* beep = nullptr;
  // GoogleTest builds a new fixture for each test, so stored keys are set up by each test for
  // itself.
  prueba::AjustesPropios ajustes_{"titulo"};
};

TEST_F(Titulo, FirstRunGoesToTheIntroOnceAndItsTapLeadsToTheTitle) {
  ASSERT_TRUE(world.loadScene("menuPrincipal"));
  world.stepFixedFrames(2);
  ASSERT_EQ(world.activeScene()->name(), "intro");
  ASSERT_NE(world.find("Intro"), nullptr);
  // This load does not go through abrirTitulo: the Intro object must have survived from the intro
  // scene by itself.
  ASSERT_TRUE(world.loadScene("menuPrincipal"));
  world.stepFixedFrames(2);
  EXPECT_EQ(world.activeScene()->name(), "menuPrincipal") << "the intro plays once per run";
}

TEST_F(Titulo, FirstLaunchCountsTheVersionBeepsOnContinueAndStartsANewGameAtOnce) {
  abrirTitulo();
  EXPECT_EQ(textoDe("versionJuego"), "VERSION 1.2.5 BUILD 1332 RUN 755");
  // The label shows the run number and the stored counter is one ahead of it: 755 on screen, 756
  // in the settings.
  EXPECT_EQ(engine::settings().getInt("numeroComp", 0), 756);

  inicio->cargarJuego();
  world.stepFixedFrames(1);
  EXPECT_TRUE(beep->isPlaying()) << "continue without a saved game beeps";
  EXPECT_EQ(world.activeScene()->name(), "menuPrincipal");
  // A refused continue must leave no key behind, or the next new game would ask about a saved game
  // that does not exist.
  EXPECT_FALSE(engine::settings().hasKey(snapshot::claveCargar));

  // Time stands still during the call, so the new game cannot depend on a wait in scaled time. The
  // scale is restored before the next step.
  world.setTimeScale(0.0f);
  inicio->validarCargaPrevia();
  world.setTimeScale(1.0f);
  world.stepFixedFrames(1);
  EXPECT_FALSE(world.find("DisplayDialog")) << "no dialog without a saved game";
  ASSERT_EQ(world.activeScene()->name(), "escenaCargando");
  // The key holds 0 for a new game and 1 for a continued one; the default of -1 tells a missing
  // key from both.
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, -1), 0);

  // The loading scene took the title carrier's rule: the galaxy map, held.
  auto* carga = world.find("controlCarga")->getComponent<nowLoading>();
  EXPECT_EQ(carga->sceneToLoad, escenas::mapaPlanetario);
  EXPECT_EQ(world.find(portadores::menuPrincipal, true), nullptr) << "the title carrier is spent";
  EXPECT_FALSE(world.find("menuscores", true)->activeSelf()) << "no bomb panel while the map loads";
  // The limit of 200 steps turns a load that hangs into a failed check instead of an endless loop.
  for (int i = 0; i < 200 && textoDe("porcentajeCarga") != "100%"; ++i) world.stepFixedFrames(1);
  EXPECT_EQ(textoDe("porcentajeCarga"), "100%");
  EXPECT_EQ(world.activeScene()->name(), "escenaCargando") << "activation waits for the tap";
  // At the end of the load the continue button is brought to x = 195, where the player can reach
  // it.
  EXPECT_FLOAT_EQ(world.find("quitarPantallaCarga", true)->transform().localPosition().x, 195.0f);
  // Stands for the player's tap: it releases the held activation, and the map becomes the active
  // scene within three steps.
  carga->quitarlaPantallaCarga();
  world.stepFixedFrames(3);
  EXPECT_EQ(world.activeScene()->name(), "mapa_planetario");
}

TEST_F(Titulo, ContinueDialogAndTheSavedGameCheck) {
  // Set before the title opens, so that the title starts with the key present but no snapshot
  // behind it.
  engine::settings().setInt(snapshot::claveCargar, 0);
  abrirTitulo();
  // The key alone (no snapshot) is no saved game: continue beeps.
  inicio->cargarJuego();
  world.stepFixedFrames(1);
  EXPECT_TRUE(beep->isPlaying());
  EXPECT_EQ(world.activeScene()->name(), "menuPrincipal");
  // A damaged snapshot is none either.
  engine::settings().setString(snapshot::clave, "{\"Dinero\": ");
  // The JSON text breaks off after the colon, so it cannot be parsed. Having text under the key is
  // not enough to count as a saved game.
  EXPECT_FALSE(iniciarJuegoPrimeraVez::hayJuegoGuardado());

  // New game over a saved key asks first; NO leaves everything as it was.
  inicio->validarCargaPrevia();
  // The pointer is kept because the NO button only deactivates the dialog, and a plain find by
  // name skips inactive objects.
  engine::GameObject* dialogo = world.find("DisplayDialog");
  ASSERT_NE(dialogo, nullptr);
  EXPECT_FALSE(textoDe("Dialogmensaje").empty());
  world.find("DialogNo")->getComponent<engine::ui::Button>()->onClick.invoke(nullptr);
  world.stepFixedFrames(1);
  EXPECT_FALSE(dialogo->activeSelf());
  EXPECT_EQ(world.activeScene()->name(), "menuPrincipal");

  // A readable snapshot: continue stores 1 and goes to the loading scene.
  itemsNave perfil;
  // This profile is a local variable attached to no object, so its creation step is called by hand
  // before it is saved.
  perfil.asegurarCreacion();
  // Saving overwrites the damaged text stored above, which is why the same check now succeeds.
  ASSERT_TRUE(snapshot::guardar(perfil));
  EXPECT_TRUE(iniciarJuegoPrimeraVez::hayJuegoGuardado());
  inicio->cargarJuego();
  world.stepFixedFrames(1);
  EXPECT_EQ(world.activeScene()->name(), "escenaCargando");
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, -1), 1);
}

TEST_F(Titulo, DialogYesStartsANewGameThatForgetsTheSnapshot) {
  // Starting from 1 makes the 0 expected below a real change, not a leftover.
  engine::settings().setInt(snapshot::claveCargar, 1);
  abrirTitulo();
  inicio->validarCargaPrevia();
  ASSERT_NE(world.find("DialogYes"), nullptr);
  inicio->entrarPrimeraJuego();  // the YES button's binding
  world.stepFixedFrames(1);
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, -1), 0);
  EXPECT_EQ(world.activeScene()->name(), "escenaCargando");
}

TEST_F(Titulo, LanguagePickRelabelsSlidesInAndIsStored) {
  abrirTitulo();
  auto* panel = world.find("idiomaElegido")->getComponent<idiomaPantallaPrincipal>();
  EXPECT_TRUE(world.find("menuidiomas")) << "the language panel shows on every visit";
  EXPECT_FALSE(world.find("letrasMenuPrincipal"));
  // The order of the rows matters: "al" leaves the labels alone, so it still shows the text that
  // "en" put there.
  const struct {
    const char* code;
    const char* nuevo;  // the new-game label after the pick
  } casos[] = {{"es", "juego nuevo"}, {"en", "NEW GAME"}, {"al", "NEW GAME"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.code);
    panel->elegir(c.code);
    EXPECT_EQ(engine::settings().getString("IdiomaElegido"), c.code);
    // Both sides are raised to capitals, so only the wording counts and not the case in which a
    // label is written.
    EXPECT_EQ(engine::toUpper(textoDe("juegoNuevo")), engine::toUpper(c.nuevo)) << "\"al\" keeps the texts";
    // The choice is stored twice: in the settings for later runs, and in the title carrier, which
    // takes it along to the next scene.
    auto* d = world.find(portadores::menuPrincipal)->getComponent<datosEnEscenas>();
    EXPECT_EQ(d->IdiomaElegido, c.code);
    EXPECT_FALSE(world.find("menuidiomas"));
    EXPECT_TRUE(world.find("letrasMenuPrincipal"));
  }
  // The flags show that the pick started the slide; where the letters end up is covered by the
  // MoverLetras cases.
  EXPECT_TRUE(world.find("juegoNuevo")->getComponent<moverLetras>()->activarAnimacion);
  EXPECT_TRUE(world.find("titulo")->getComponent<moverLetras>()->activarAnimacion);
}

// Once the menu has slid in, a tap on the middle of OPTIONS or CREDITS opens
// its panel, in both languages.
TEST_F(Titulo, TheMenuButtonsOpenTheirPanelsWhereThePlayerTaps) {
  // Buttons are named by their full path under the canvas, while their panels are found by name
  // alone.
  const struct {
    const char* boton;
    const char* panel;
  } botones[] = {{"canvasMenuPrincipal/letrasMenuPrincipal/opciones", "menuOpciones"},
                 {"canvasMenuPrincipal/letrasMenuPrincipal/creditos", "panelCreditos"}};
  for (const char* code : {"en", "es"}) {
    for (const auto& b : botones) {
      SCOPED_TRACE(std::string(code) + " " + b.boton);
      // Leaving for another scene first gives each combination a newly loaded title, with its
      // panels closed and its letters back at the start.
      world.loadScene("escenaCargando");
      abrirTitulo();
      world.find("idiomaElegido")->getComponent<idiomaPantallaPrincipal>()->elegir(code);
      // The tap is aimed at the button's place on the screen, so the button has to have arrived
      // there first.
      world.stepFixedFrames(240);  // the letters' slide
      engine::GameObject* panel = world.find(b.panel, true);
      ASSERT_NE(panel, nullptr);
      // If the panel already stood at 0, the check after the tap would pass without the tap having
      // done anything.
      ASSERT_NE(panel->transform().localPosition().x, 0.0f) << "the panel waits off screen";
      prueba::tocarEnPantalla(world, world.find(b.boton, true));
      EXPECT_EQ(panel->transform().localPosition(), glm::vec3(0.0f)) << "the tap opened the panel";
    }
  }
}

// The difficulty list opens under NEW GAME in the title's own look: dark rows
// with light letters in the middle of each, the chosen one marked; a tap on a
// row chooses it.
TEST_F(Titulo, TheDifficultyListOpensInTheTitlesLook) {
  abrirTitulo();
  world.find("idiomaElegido")->getComponent<idiomaPantallaPrincipal>()->elegir("en");
  world.stepFixedFrames(240);  // the letters' slide
  engine::GameObject* caja = world.find("dificultad", true);
  ASSERT_NE(caja, nullptr);
  auto* lista = caja->getComponent<engine::ui::Dropdown>();
  ASSERT_NE(lista, nullptr);
  prueba::tocarEnPantalla(world, caja);
  ASSERT_TRUE(lista->isExpanded());
  // Relative luminance with the Rec. 709 weights, which add up to 1: black gives 0, white gives 1,
  // and green counts most.
  auto luz = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  std::vector<engine::ui::UiDrawItem> filas;
  // The rows of the open list are drawn without a source object, which tells them apart from the
  // graphics of the scene.
  for (const auto& it : world.system<engine::ui::UiSystem>().drawList())
    if (!it.source) filas.push_back(it);
  ASSERT_EQ(filas.size(), 2 * lista->options.size()) << "a background and a label a row";
  for (size_t i = 0; i < lista->options.size(); ++i) {
    // Items come in pairs, background first: row 1 has its background at index 2 and its label at
    // index 3.
    const auto& fondo = filas[2 * i];
    const auto& letras = filas[2 * i + 1];
    SCOPED_TRACE(lista->options[i]);
    EXPECT_EQ(letras.text, lista->options[i]);
    EXPECT_LT(luz(fondo.color), 0.4f) << "a dark row, no white list";
    EXPECT_GT(fondo.color.a, 0.9f) << "that hides the menu under it";
    EXPECT_GT(luz(letras.color) - luz(fondo.color), 0.4f) << "light letters on it";
    EXPECT_EQ(letras.alignment, engine::ui::TextAnchor::MiddleCenter);
  }
  // Row 0 is the chosen one at the start, so its background is compared with that of row 1.
  EXPECT_NE(filas[0].color, filas[2].color) << "the chosen row stands out";
  const std::vector<engine::ui::Rect> rects = lista->optionRects();
  // The press and the release each get a step of their own, so the UI sees both and takes them as
  // a click on row 1.
  engine::Input::setMousePosition(rects[1].center());
  engine::Input::setMouseButton(0, true);
  world.step(0.02);
  engine::Input::setMouseButton(0, false);
  world.step(0.02);
  EXPECT_EQ(lista->value(), 1);
  EXPECT_FALSE(lista->isExpanded());
}

// The difficulty list speaks the language picked on the title, and keeps the
// difficulty chosen before the pick.
TEST_F(Titulo, TheDifficultyListSpeaksThePickedLanguage) {
  const struct {
    const char* idioma;
    std::vector<std::string> opciones;
  } casos[] = {{"en", {"NORMAL", "HARD", "EXTREME"}}, {"es", {"NORMAL", "DIFÍCIL", "EXTREMO"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    // A new title for each language, so that the options left by the previous pick cannot satisfy
    // the check.
    world.loadScene("escenaCargando");
    abrirTitulo();
    auto* lista = world.find("dificultad", true)->getComponent<engine::ui::Dropdown>();
    ASSERT_NE(lista, nullptr);
    // HARD is chosen before the pick. The pick replaces the option texts, and the index 1 has to
    // survive that.
    lista->setValue(1);
    world.find("idiomaElegido")->getComponent<idiomaPantallaPrincipal>()->elegir(c.idioma);
    world.stepFixedFrames(2);
    EXPECT_EQ(lista->options, c.opciones);
    EXPECT_EQ(lista->value(), 1);
    EXPECT_EQ(textoDe("dificultad"), c.opciones[1]) << "the caption shows the choice in the language";
  }
}

TEST_F(Titulo, BackToTheTitleFromAPausedStageRunsAtFullSpeed) {
  // World::current() must be the fixture's world here, since the result is read from that one.
  World::current().setTimeScale(0.0f);
  engine::GameObject* o = world.createObject("salir");
  o->addComponent<salirAplicacion>()->irMenuMain();
  EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
}

}  // namespace

namespace {

// The loading scene two frames in, loading the asteroid stage (null, with a failure, when
// the scene or its loader is missing).
nowLoading* cargandoAsteroides(World& world) {
  // EXPECT is used because GoogleTest's ASSERT macros return without a value and do not fit a
  // function that returns a pointer. Callers check for null themselves.
  EXPECT_TRUE(world.loadScene("escenaCargando"));
  world.stepFixedFrames(2);
  engine::GameObject* control = world.find("controlCarga");
  nowLoading* carga = control ? control->getComponent<nowLoading>() : nullptr;
  EXPECT_NE(carga, nullptr) << "the loading scene has its loader";
  // Set after the two steps, so that it replaces the scene the loader settled on by itself when it
  // started.
  if (carga) carga->sceneToLoad = 2;  // the asteroid stage is loading
  return carga;
}

// While a stage loads, the planets pop up where a tap reaches them, clear of the
// CONTINUE button: a tap meant for a planet never leaves the loading scene.
TEST(BonusCarga, ThePlanetsPopUpClearOfTheContinueButton) {
  engine::setLogQuiet(true);
  prueba::AjustesPropios ajustes{"bonusCarga"};
  // A fixed seed makes the pictures and their places the same on each run.
  engine::Random::seed(11);
  World world;
  nowLoading* carga = cargandoAsteroides(world);
  ASSERT_NE(carga, nullptr);
  // The button stands where the end of the load brings it.
  engine::GameObject* boton = world.find("quitarPantallaCarga", true);
  ASSERT_NE(boton, nullptr);
  glm::vec3 lp = boton->transform().localPosition();
  boton->transform().setLocalPosition({195.0f, lp.y, lp.z});
  auto rectDe = [](engine::GameObject& o) { return o.getComponent<engine::ui::RectTransform>()->worldRect(); };
  // Two rectangles cross only when they share some area. Touching edges do not count: one from 0
  // to 10 and one starting at 10 stay apart.
  auto seCruzan = [](const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  int vistas = 0;
  for (int vez = 0; vez < 40; ++vez) {
    world.stepFixedFrames(150);  // 3 s: the next picture pops up
    for (const auto& r : carga->imagenesPlanetas) {
      engine::GameObject* pic = r.get();
      ASSERT_NE(pic, nullptr);
      // A picture that is not shown is parked at x = -1000 or further left and takes no part in
      // the checks.
      if (pic->transform().localPosition().x <= -1000.0f) continue;
      ++vistas;
      // World rectangles come from the layout, so it is brought up to date after the steps and
      // before they are read.
      world.system<engine::ui::UiSystem>().layoutAll();
      const engine::ui::Rect b = rectDe(*boton);
      EXPECT_FALSE(seCruzan(rectDe(*pic), b)) << pic->name() << " at " << pic->transform().localPosition().x << ","
                                              << pic->transform().localPosition().y;
      for (engine::Transform* hijo : pic->transform().children())
        EXPECT_FALSE(seCruzan(rectDe(hijo->gameObject()), b)) << pic->name() << "'s ring";
      // The topmost graphic at the picture's centre must be the picture itself; being clear of the
      // button is not enough if something else takes the tap.
      engine::ui::Graphic* g = world.system<engine::ui::UiSystem>().raycast(rectDe(*pic).center());
      EXPECT_TRUE(g && &g->gameObject() == pic) << pic->name() << " is covered where it is tapped";
    }
  }
  EXPECT_GE(vistas, 30) << "a picture shows after most pops";
  // A tap on the picture shown: its floating text rises from where the planet is.
  engine::GameObject* visible = nullptr;
  // Goes on for up to ten more pops, because the last round may have ended with no picture on
  // screen.
  for (int vez = 0; vez < 10 && !visible; ++vez) {
    world.stepFixedFrames(150);
    for (const auto& r : carga->imagenesPlanetas)
      if (r.get() && r.get()->transform().localPosition().x > -1000.0f) visible = r.get();
  }
  ASSERT_NE(visible, nullptr);
  // Taken before the tap, since a tapped picture may no longer be at that place afterwards.
  const glm::vec2 centro = rectDe(*visible).center();
  prueba::tocarEnPantalla(world, visible);
  engine::GameObject* texto = world.find("numeroEnCanvasFlotando(Clone)");
  ASSERT_NE(texto, nullptr);
  world.system<engine::ui::UiSystem>().layoutAll();
  const glm::vec2 donde = rectDe(*texto).center();
  // The text rises straight up, so x is held tightly while y gets room for the steps that the tap
  // takes.
  EXPECT_NEAR(donde.x, centro.x, 2.0f);
  EXPECT_NEAR(donde.y, centro.y, 10.0f) << "it has risen a few units since the tap";
  engine::setLogQuiet(false);
}

// The planets pop up on the screen and clear of what the loading scene shows
// (its title, the star window, the loading label, the percentage, the tips and
// the bombs and missiles panel), at both window sizes a player plays at.
TEST(BonusCarga, ThePlanetsPopUpClearOfTheLabels) {
  engine::setLogQuiet(true);
  prueba::AjustesPropios ajustes{"bonusCargaEtiquetas"};
  for (glm::ivec2 tam : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(tam.x) + "x" + std::to_string(tam.y));
    // The size is set before the world exists, so the scene is laid out for it from the start. It
    // outlives the world, which is why the end of the test puts 1280 by 720 back.
    engine::Screen::setSize(tam.x, tam.y);
    // Seeding again inside the loop starts both sizes from the same random sequence.
    engine::Random::seed(5);
    World world;
    nowLoading* carga = cargandoAsteroides(world);
    ASSERT_NE(carga, nullptr);
    auto rectDe = [](engine::GameObject& o) { return o.getComponent<engine::ui::RectTransform>()->worldRect(); };
    auto seCruzan = [](const engine::ui::Rect& a, const engine::ui::Rect& b) {
      return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const char* etiquetas[] = {"tituloCarga", "ventanaRueda", "loading", "porcentajeCarga", "tips", "menuscores"};
    int vistas = 0;
    for (int vez = 0; vez < 40; ++vez) {
      world.stepFixedFrames(150);  // 3 s: the next picture pops up
      world.system<engine::ui::UiSystem>().layoutAll();
      for (const auto& r : carga->imagenesPlanetas) {
        engine::GameObject* pic = r.get();
        ASSERT_NE(pic, nullptr);
        if (pic->transform().localPosition().x <= -1000.0f) continue;
        ++vistas;
        // Children are checked as well as the picture, because a ring may reach further than the
        // planet it surrounds.
        std::vector<engine::GameObject*> partes{pic};
        for (engine::Transform* hijo : pic->transform().children()) partes.push_back(&hijo->gameObject());
        for (engine::GameObject* parte : partes) {
          const engine::ui::Rect p = rectDe(*parte);
          EXPECT_TRUE(p.x >= 0.0f && p.y >= 0.0f && p.x + p.width <= tam.x && p.y + p.height <= tam.y)
              << parte->name() << " leaves the screen";
          for (const char* e : etiquetas) {
            // Inactive labels are found too, so the pictures also keep clear of a panel that is
            // hidden at the moment.
            engine::GameObject* o = world.find(e, true);
            ASSERT_NE(o, nullptr) << e;
            EXPECT_FALSE(seCruzan(p, rectDe(*o)))
                << parte->name() << " at " << pic->transform().localPosition().x << ","
                << pic->transform().localPosition().y << " covers " << e;
          }
        }
      }
    }
    // The checks above pass when no picture is shown, so 40 rounds must yield at least 30
    // sightings.
    EXPECT_GE(vistas, 30) << "a picture shows after most pops";
  }
  engine::Screen::setSize(1280, 720);
  engine::setLogQuiet(false);
}

// Repeated taps on one loading-bonus picture grant once; the grant adds the
// luck to the profile's own count.
TEST(BonusCarga, OneGrantPerAppearance) {
  engine::setLogQuiet(true);
  World world;
  engine::GameObject* portador = world.createObject(portadores::mapa);
  auto* perfil = portador->addComponent<itemsNave>();
  // Enough capacity that a full hold cannot be the reason for a grant of 0.
  perfil->Capacidad(100000);
  perfil->Suerte(5);
  perfil->Bombas(0);
  perfil->Misiles(0);
  auto* carga = world.createObject("controlCarga")->addComponent<nowLoading>();
  for (int vez = 0; vez < 20; ++vez) {
    // Bombs and missiles are added up because the random bonus may go to either of them.
    int antes = perfil->Bombas() + perfil->Misiles();
    carga->bonusDado = false;  // a new picture shows
    carga->darBonus();
    carga->darBonus();
    carga->darBonus();
    int dado = perfil->Bombas() + perfil->Misiles() - antes;
    // A draw gives nothing or the luck of 5. If a repeated call granted again, the sum could reach
    // 10 or 15.
    EXPECT_TRUE(dado == 0 || dado == 5) << dado;
  }
  engine::setLogQuiet(false);
}

}  // namespace
