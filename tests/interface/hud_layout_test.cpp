// The stage HUD laid out at the window sizes a player plays at: in flight, in
// the pause menu and with the specials panel open, the HUD's parts stay on the
// screen and keep clear of the progress bar, of each other and of the stick.
// The rects are the engine's own layout (no pixels), stepped headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/screen.hpp"
#include "engine/settings.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/activarModoEdicionControles.hpp"
#include "interface/posicionJoystick.hpp"
#include "ship/class_nave.hpp"
#include "stages/entradasPorDefecto.hpp"
#include "weapons/panelEspeciales.hpp"

using namespace engine;

namespace {

struct Tamano {
  int w, h;
};
// The sizes cover 16:9, the narrower 4:3 (1024x768 and 800x600) and a much wider window,
// 2560x1080.
const Tamano kTamanos[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080}, {800, 600}};

// Half a pixel of overlap is forgiven, so neighbours that touch or suffer from rounding do not
// count as crossing: a rect ending at 100 and one starting at 99.6 are clear of each other, one
// starting at 99 is not.
bool seCruzan(const ui::Rect& a, const ui::Rect& b) {
  return a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.y + b.height - 0.5f &&
         b.y < a.y + a.height - 0.5f;
}

// Measures against the current window, so it holds only for rects laid out after the last size
// change. Half a pixel over an edge is allowed.
bool enPantalla(const ui::Rect& r) {
  return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= static_cast<float>(Screen::width()) + 0.5f &&
         r.y + r.height <= static_cast<float>(Screen::height()) + 0.5f;
}

// Position and size cut to whole pixels, for failure messages only; the checks use the full
// values.
std::string texto(const ui::Rect& r) {
  return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

// Walks up through the parents and puts each name in front, giving a path such as
// root/panel/label. Siblings with the same name share one path.
std::string ruta(const GameObject& o) {
  std::string p = o.name();
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
  return p;
}

// The search starts at the object itself, so a panel counts as being under its own name.
bool bajo(const GameObject& o, const char* nombre) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (t->gameObject().name() == nombre) return true;
  return false;
}

// What a check needs about one drawn graphic, copied out at the time of the call; a later resize
// does not update it.
struct Pieza {
  std::string ruta;
  ui::Rect r;
  bool esTexto;
};

// A missing object or one without a graphic also gives false, so a false result does not tell
// hidden from absent.
bool dibujado(World& w, const char* nombre) {
  GameObject* o = w.find(nombre, true);
  auto* g = o ? o->getComponent<ui::Graphic>() : nullptr;
  return g && g->isDrawn();
}

// Each test runs once per scene name given at the end of the file, in a world and a stage of its
// own.
class HudLayout : public ::testing::TestWithParam<const char*> {
 protected:
  // Settings, random seed and window size are fixed first so every run starts alike. The carrier
  // with the ship must exist before loadScene, since the stage starts from it. The 90 steps, 1.5 s
  // of game time, let the opening frames pass.
  void SetUp() override {
    resetSettings();
    Random::seed(7);
    Screen::setSize(1280, 720);
    const std::string escena = GetParam();
    entradasPorDefecto::crearPortador(world, entradasPorDefecto::para(World::sceneIndex(escena), 7));
    ASSERT_TRUE(world.loadScene(escena));
    pasos(90);
  }
  // Window size and settings are shared by the whole process, so they are put back for the next
  // test.
  void TearDown() override {
    Screen::setSize(1280, 720);
    resetSettings();
  }
  void pasos(int n) {
    for (int i = 0; i < n; ++i) world.step(1.0 / 60.0);
  }
  // The two steps let scripts react to the new size, and the explicit layout then brings the rects
  // up to date. Rects read before this call belong to the old size.
  void tamano(Tamano t) {
    Screen::setSize(t.w, t.h);
    pasos(2);
    world.findSystem<ui::UiSystem>()->layoutAll();
  }
  // The key is down for one frame and up for the next. Without the second step, two calls in a row
  // would not be seen as two separate presses.
  void pulsar(Key k) {
    Input::setKey(k, true);
    pasos(1);
    Input::setKey(k, false);
    pasos(1);
  }
  // A missing name fails the test but does not stop it: an empty rect is returned and the
  // remaining checks go on.
  ui::Rect rectDe(const char* nombre) {
    GameObject* o = world.find(nombre, true);
    auto* rt = o ? o->getComponent<ui::RectTransform>() : nullptr;
    EXPECT_TRUE(rt) << nombre;
    return rt ? rt->worldRect() : ui::Rect{};
  }
  // Every graphic drawn now with something to show (texts with letters).
  std::vector<Pieza> dibujadas() {
    std::vector<Pieza> out;
    for (ui::Graphic* g : world.findSystem<ui::UiSystem>()->graphicsInDrawOrder()) {
      // Graphics fainter than 5 % are as good as invisible and may overlap anything.
      if (!g->isDrawn() || g->color.a < 0.05f) continue;
      ui::Canvas* c = ui::canvasOf(g->gameObject());
      // A canvas in the world has rects in world units, which cannot be compared with screen
      // pixels.
      if (!c || !c->rootCanvas() || !c->rootCanvas()->isScreenSpace()) continue;  // drawn in the world
      auto* t = dynamic_cast<ui::Text*>(g);
      // A text of blanks only draws nothing, so its rect must not count as an obstacle.
      if (t && t->text.find_first_not_of(" \t\n") == std::string::npos) continue;
      ui::RectTransform* rt = g->rectTransform();
      if (!rt) continue;
      out.push_back({ruta(g->gameObject()), rt->worldRect(), t != nullptr});
    }
    return out;
  }
  World world;
};

TEST_P(HudLayout, InFlightTheHudKeepsOnScreenAndClearOfTheProgressBarAndTheStick) {
  // The texts that come and go, at their longest.
  const std::pair<const char*, const char*> sueltos[] = {
      {"SpecialSeleccionado", "CONSTRICTION\n12"}, {"conteoSpecialDifusion", "DIFUSION 30"},
      {"conteoSpecialStellar", "STELLAR 30"},       {"conteospecialEnigma", "ENIGMA 30"},
      {"WARNING", "WARNING"},                       {"conteoDetienePlanetas", "30"}};
  // In normal flight these labels are mostly hidden or short, so they are filled and switched on
  // to test the most crowded HUD.
  for (auto [nombre, letras] : sueltos) {
    GameObject* o = world.find(nombre, true);
    ASSERT_TRUE(o) << nombre;
    o->getComponent<ui::Text>()->text = letras;
    o->setActive(true);
  }
  // One step lets the dark backings notice that their texts are showing.
  pasos(1);
  for (const char* fondo : {"fondoSpecialSeleccionado", "fondoConteosEspeciales", "fondoWARNING"})
    EXPECT_TRUE(dibujado(world, fondo)) << fondo << " shows behind its texts";
  for (Tamano t : kTamanos) {
    SCOPED_TRACE(std::to_string(t.w) + "x" + std::to_string(t.h));
    tamano(t);
    // Read again for each size, since every rect moves when the window changes.
    const ui::Rect barra = rectDe("Slider"), destino = rectDe("destinoTexto"), fondoStick = rectDe("fondoStick");
    EXPECT_TRUE(enPantalla(barra)) << texto(barra);
    EXPECT_TRUE(enPantalla(fondoStick)) << texto(fondoStick);
    for (const Pieza& p : dibujadas()) {
      // A prefix test on the path: the bar's own canvas would otherwise be reported as crossing
      // the bar.
      if (p.ruta.rfind("CanvasProgreso", 0) == 0) continue;
      // Full-screen veils and catchers are not HUD parts.
      if (p.r.width >= 0.9f * static_cast<float>(t.w)) continue;
      EXPECT_TRUE(enPantalla(p.r)) << p.ruta << " at " << texto(p.r);
      EXPECT_FALSE(seCruzan(p.r, barra)) << p.ruta << " at " << texto(p.r) << " over the progress bar " << texto(barra);
      EXPECT_FALSE(seCruzan(p.r, destino)) << p.ruta << " at " << texto(p.r) << " over the destination caption";
      for (const char* otro : {"SpecialSeleccionado", "conteoSpecialDifusion", "conteoSpecialStellar",
                               "conteospecialEnigma", "sonido"}) {
        // A suffix test on the path: a label always crosses its own rect, so the one being
        // compared with is skipped.
        if (p.ruta.size() >= std::strlen(otro) && p.ruta.compare(p.ruta.size() - std::strlen(otro), std::string::npos, otro) == 0)
          continue;
        // Backings lie behind texts on purpose and are left out of this comparison, though they
        // are still checked against the screen, the bar and the caption.
        if (p.ruta.find("/fondo") != std::string::npos) continue;
        EXPECT_FALSE(seCruzan(p.r, rectDe(otro))) << p.ruta << " at " << texto(p.r) << " over " << otro;
      }
      // The stick's own texts belong on its backing; any other text there would sit under the
      // player's thumb.
      if (p.esTexto && p.ruta.find("MobileSingleStickControl") == std::string::npos) {
        EXPECT_FALSE(seCruzan(p.r, fondoStick)) << p.ruta << " at " << texto(p.r) << " under the stick";
      }
    }
  }
}

// The "P  PAUSE" hint in the top-right corner reads over a bright sky or ground:
// a dark backing is drawn under it, across its letters, while it shows, and goes
// with it once the game has been paused.
TEST_P(HudLayout, ThePauseHintSitsOnADarkBackingWhileItShows) {
  GameObject* aviso = world.find("pausaTitilar", true);
  ASSERT_TRUE(aviso);
  auto* letras = aviso->getComponent<ui::Text>();
  ASSERT_TRUE(letras && letras->isDrawn());
  for (Tamano t : kTamanos) {
    SCOPED_TRACE(std::to_string(t.w) + "x" + std::to_string(t.h));
    tamano(t);
    ASSERT_TRUE(dibujado(world, "fondoPausaTitilar"));
    const ui::Rect fondo = rectDe("fondoPausaTitilar"), hint = rectDe("pausaTitilar");
    const float escala = hint.height / 24.0f;  // the hint's rect is 24 units high
    // An estimate of the letters' width, at 0.55 of the font size per character. Eight characters
    // at size 20 give 88 pixels at scale 1, and 132 when the hint is 36 pixels high and the scale
    // is 1.5.
    const float ancho = 0.55f * static_cast<float>(letras->fontSize) * static_cast<float>(letras->characterCount()) * escala;
    // The letters are taken to end at the right edge of the hint's rect, so the backing must start
    // no later than one text width before that edge.
    EXPECT_LE(fondo.x, hint.x + hint.width - ancho) << texto(fondo) << " covers the letters of " << texto(hint);
    EXPECT_GE(fondo.x + fondo.width, hint.x + hint.width) << texto(fondo);
    EXPECT_LE(fondo.y, hint.y + 0.5f) << texto(fondo);
    EXPECT_GE(fondo.y + fondo.height, hint.y + hint.height - 0.5f) << texto(fondo);
  }
  const auto orden = world.findSystem<ui::UiSystem>()->graphicsInDrawOrder();
  // The index in the draw order; a lower one is drawn earlier and so lies underneath.
  const auto pos = [&](const char* nombre) {
    GameObject* o = world.find(nombre, true);
    return std::find(orden.begin(), orden.end(), o->getComponent<ui::Graphic>()) - orden.begin();
  };
  EXPECT_LT(pos("fondoPausaTitilar"), pos("pausaTitilar")) << "the backing is drawn under the letters";
  pulsar(Key::P);
  // The game stays paused for half a second before the second press resumes it, and only then is
  // the hint looked for.
  pasos(30);
  pulsar(Key::P);
  pasos(2);
  EXPECT_FALSE(aviso->activeInHierarchy()) << "the hint is gone once the game has been paused";
  EXPECT_FALSE(dibujado(world, "fondoPausaTitilar")) << "and its backing with it";
}

TEST_P(HudLayout, PausedThePausePageTheStatusPanelAndTheElementBoxFitSideBySide) {
  pulsar(Key::P);
  for (Tamano t : kTamanos) {
    SCOPED_TRACE(std::to_string(t.w) + "x" + std::to_string(t.h));
    tamano(t);
    const ui::Rect pagina = rectDe("canvasMenuJuego"), estado = rectDe("opcionesStatus"),
                   caja = rectDe("fondoCajaElementos"), celdas = rectDe("cajaElementos");
    for (const ui::Rect& r : {pagina, estado, caja}) EXPECT_TRUE(enPantalla(r)) << texto(r);
    // No half-pixel slack here: the cells must lie wholly within the box.
    EXPECT_TRUE(celdas.x >= caja.x && celdas.y >= caja.y && celdas.x + celdas.width <= caja.x + caja.width &&
                celdas.y + celdas.height <= caja.y + caja.height)
        << "the cells " << texto(celdas) << " outside their box " << texto(caja);
    // Below the HUD's top-left block.
    const ui::Rect bloque = rectDe("fondoMarcador");
    // Checking the block and then each pair of panels covers every way these four can collide.
    for (const ui::Rect& r : {pagina, estado, caja}) EXPECT_FALSE(seCruzan(r, bloque)) << texto(r) << " over the HUD block";
    EXPECT_FALSE(seCruzan(pagina, estado)) << texto(pagina) << " / " << texto(estado);
    EXPECT_FALSE(seCruzan(pagina, caja)) << texto(pagina) << " / " << texto(caja);
    EXPECT_FALSE(seCruzan(estado, caja)) << texto(estado) << " / " << texto(caja);
    // Every text of the three stays inside its own panel.
    for (const Pieza& p : dibujadas()) {
      if (!p.esTexto) continue;
      GameObject* o = nullptr;
      // Pieza keeps only the path, so the object is looked up again by it to learn which panel it
      // belongs to.
      for (GameObject* g : world.allObjects())
        if (ruta(*g) == p.ruta) o = g;
      if (!o) continue;
      // The first match wins. The status panel and the element box are asked about before the menu
      // page, so a text nested in both is held to the narrower panel.
      const ui::Rect* dentro = bajo(*o, "opcionesStatus")                                   ? &estado
                               : bajo(*o, "cajaElementos") || bajo(*o, "fondoCajaElementos") ? &caja
                               : bajo(*o, "canvasMenuJuego")                                  ? &pagina
                                                                                              : nullptr;
      // Texts outside the three panels, such as the flight HUD's, are not judged here.
      if (!dentro) continue;
      EXPECT_TRUE(p.r.x >= dentro->x - 0.5f && p.r.x + p.r.width <= dentro->x + dentro->width + 0.5f &&
                  p.r.y >= dentro->y - 0.5f && p.r.y + p.r.height <= dentro->y + dentro->height + 0.5f)
          << p.ruta << " at " << texto(p.r) << " outside its panel " << texto(*dentro);
    }
  }
}

TEST_P(HudLayout, TheOpenSpecialsPanelFitsTheScreen) {
  auto* panel = world.findObjectOfType<panelEspeciales>(true);
  ASSERT_TRUE(panel);
  panel->validarMenuSpecial();
  // Stops the test if the panel did not open, since the rects of a closed one would prove nothing.
  ASSERT_TRUE(panel->menuSpecial);
  for (Tamano t : kTamanos) {
    SCOPED_TRACE(std::to_string(t.w) + "x" + std::to_string(t.h));
    tamano(t);
    ui::Rect marco;
    for (Transform* h : panel->panelSpecial->transform().children())
      if (h->gameObject().name() == "marco") marco = h->gameObject().getComponent<ui::RectTransform>()->worldRect();
    // Guards against a frame that was never found, whose empty rect would pass as fitting the
    // screen.
    EXPECT_GT(marco.width, 0.0f);
    EXPECT_TRUE(enPantalla(marco)) << texto(marco);
  }
}

TEST_P(HudLayout, ThePauseHidesTheStickAndResumingBringsItBack) {
  ASSERT_TRUE(dibujado(world, "MobileJoystick"));
  pulsar(Key::P);
  EXPECT_FALSE(dibujado(world, "MobileJoystick"));
  EXPECT_FALSE(dibujado(world, "fondoStick"));
  // The same key resumes the game, so both parts of the stick must be back after the second press.
  pulsar(Key::P);
  EXPECT_TRUE(dibujado(world, "MobileJoystick"));
  EXPECT_TRUE(dibujado(world, "fondoStick"));
}

TEST_P(HudLayout, TheEditModeShowsTheHandleOnTheStickAndItsButtonsClearOfThePausePanels) {
  // Taken in flight, before the pause and the edit mode can move anything; the later positions are
  // compared with it.
  const glm::vec3 reposo = world.find("MobileJoystick", true)->transform().position();
  pulsar(Key::P);
  auto* edicion = world.findObjectOfType<activarModoEdicionControles>(true);
  ASSERT_TRUE(edicion);
  edicion->activaredicioncontroles();
  pasos(1);
  EXPECT_TRUE(dibujado(world, "soporteJoystick"));
  EXPECT_FALSE(world.find("opcionesStatus", true)->activeInHierarchy()) << "the status panel steps aside";
  const glm::vec3 asa = world.find("soporteJoystick", true)->transform().position();
  // The handle rests at the stick's place minus a fixed offset. If the two drifted apart, placing
  // the handle would shift the stick.
  EXPECT_NEAR(asa.x, reposo.x - posicionJoystick::kDesfase.x, 0.01f);
  EXPECT_NEAR(asa.y, reposo.y - posicionJoystick::kDesfase.y, 0.01f);
  for (Tamano t : kTamanos) {
    SCOPED_TRACE(std::to_string(t.w) + "x" + std::to_string(t.h));
    tamano(t);
    for (const char* boton : {"resetPosicionCruceta", "okControles"}) {
      ASSERT_TRUE(dibujado(world, boton)) << boton;
      const ui::Rect r = rectDe(boton);
      EXPECT_TRUE(enPantalla(r)) << boton << " at " << texto(r);
      for (const char* panel : {"canvasMenuJuego"})
        EXPECT_FALSE(seCruzan(r, rectDe(panel))) << boton << " at " << texto(r) << " over " << panel;
    }
  }
  // OK keeps the place; the stick shows again with the game.
  world.find("okControles", true)->getComponent<ui::Button>()->press();
  EXPECT_FALSE(dibujado(world, "soporteJoystick"));
  // OK closes the edit mode but not the pause, so the stick stays hidden until the game is resumed
  // below.
  EXPECT_FALSE(dibujado(world, "MobileJoystick"));
  EXPECT_TRUE(world.find("opcionesStatus", true)->activeInHierarchy());
  const glm::vec3 stick = world.find("MobileJoystick", true)->transform().position();
  // Opening the edit mode and confirming without dragging must leave the stick where it was, so
  // the offset taken off for the handle has to be added back.
  EXPECT_NEAR(stick.x, reposo.x, 0.01f);
  EXPECT_NEAR(stick.y, reposo.y, 0.01f);
  pulsar(Key::P);
  EXPECT_TRUE(dibujado(world, "MobileJoystick"));
}

TEST_P(HudLayout, TheInvincibilityCountdownShowsBesideTheShip) {
  class_nave* nave = class_nave::deEscena();
  ASSERT_TRUE(nave);
  nave->volverInvencible();
  // Half a second of game time, enough for the countdown to be on show and placed.
  pasos(30);
  GameObject* cuenta = world.find("recuperacionInvencibilidad", true);
  ASSERT_TRUE(cuenta && cuenta->activeInHierarchy());
  GameObject* camara = world.findWithTag("MainCamera", true);
  auto* cam = camara ? camara->getComponent<Camera>() : nullptr;
  ASSERT_TRUE(cam);
  // Where it is drawn: through the camera on a canvas in the world, at its pixel place on a screen canvas.
  ui::Canvas* lienzo = ui::canvasOf(*cuenta);
  ASSERT_TRUE(lienzo);
  const glm::vec3 p = cuenta->transform().position();
  // Both points must be in pixels before they are compared. On a screen canvas the position
  // already is; on a canvas in the world it has to go through the camera, as the ship's does.
  const glm::vec3 junto = lienzo->rootCanvas()->isScreenSpace() ? p : cam->worldToScreenPoint(p);
  const glm::vec3 barco = cam->worldToScreenPoint(nave->transform().position());
  EXPECT_TRUE(junto.x > 0 && junto.y > 0 && junto.x < Screen::width() && junto.y < Screen::height())
      << junto.x << "," << junto.y;
  // The limit is in pixels and holds for the 1280x720 window set in SetUp. Only x and y are
  // compared, because z is depth.
  EXPECT_LT(glm::distance(glm::vec2(junto), glm::vec2(barco)), 150.0f) << "the countdown beside the ship";
}

// Runs every test of the fixture for both stages. The scene name becomes the test's suffix, so a
// new one must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Etapas, HudLayout, ::testing::Values("asteroides", "planeta"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
