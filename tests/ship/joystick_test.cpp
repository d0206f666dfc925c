// The on-screen stick, its layout store and edit mode, and the two finger-drag
// steering kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "../ajustes_propios.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/screen.hpp"
#include "engine/settings.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/Joystick.hpp"
#include "interface/activarModoEdicionControles.hpp"
#include "ship/controlDedo.hpp"
#include "ship/controlDedo2.hpp"
#include "interface/posicionJoystick.hpp"
#include "interface/resetPosicionCruceta.hpp"
#include "ship/class_nave.hpp"

namespace {

// Fixture for the tests that need the on-screen stick in a world. SetUp stops at an empty scene,
// and a test calls hud() itself so that it can choose where the stick starts or write settings
// first.
class Mando : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
    world.createScene("prueba");
  }
  // The HUD's joystick objects: canvas, background, stick, handle, buttons, store.
  void hud(glm::vec3 stick = {150, 200, 0}) {
    canvas = world.createObject("MobileSingleStickControl");
    fondo = world.createObject("fondoStick");
    fondo->transform().setParent(&canvas->transform());
    fondo->addComponent<engine::ui::Image>();
    engine::GameObject* s = world.createObject("MobileJoystick");
    s->transform().setParent(&canvas->transform());
    s->transform().setPosition(stick);
    s->addComponent<engine::ui::Image>();
    handle = world.createObject("soporteJoystick");
    // The handle sits 70 to the left of the stick and 70 below it, and the edit-mode tests count
    // on that offset: a stick at (150, 200) goes with a handle at (80, 130).
    handle->transform().setPosition(stick - glm::vec3(70, 70, 0));
    handle->addComponent<engine::ui::Image>();
    mover = handle->addComponent<posicionJoystick>();
    world.createObject("resetPosicionCruceta");
    world.createObject("okControles");
    // The two components that tie the layout together are added last, when the named objects
    // exist, and one step runs before a test touches them.
    joy = s->addComponent<Joystick>();
    store = canvas->addComponent<resetPosicionCruceta>();
    world.stepFixedFrames(1);
  }
  // Declared before world, so it is constructed first and destroyed last, and outlives the
  // components in the scene.
  prueba::AjustesPropios ajustes_{"joystick"};
  engine::World world;
  engine::GameObject *canvas = nullptr, *fondo = nullptr, *handle = nullptr;
  Joystick* joy = nullptr;
  resetPosicionCruceta* store = nullptr;
  posicionJoystick* mover = nullptr;
};

}  // namespace

// The drag rule alone, without a world. The displacement from the rest position is cut to whole
// pixels, clamped to the range and divided by it: x 100.7 - 150 = -49.3 becomes -49, so the axis
// reads -0.49 and the stick stands at 101. A NaN coordinate counts as no displacement on its own
// axis and leaves the other one working.
TEST(JoystickReglas, DragRowPerBranch) {
  const glm::vec3 s{150, 200, 0};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Caso {
    glm::vec2 puntero;
    int rango;
    bool x, y;
    float h, v;
    glm::vec3 pos;
  } casos[] = {
      {{400, 230}, 100, true, true, 1.0f, 0.3f, {250, 230, 0}},     // beyond the range on x: clamped
      {{100.7f, 100}, 100, true, true, -0.49f, -1.0f, {101, 100, 0}},  // whole pixels, toward 0
      {{400, 230}, 100, true, false, 1.0f, 0.0f, {250, 200, 0}},    // only horizontal
      {{400, 230}, 100, false, true, 0.0f, 0.3f, {150, 230, 0}},    // only vertical
      {{400, 230}, 0, true, true, 0.0f, 0.0f, {150, 200, 0}},       // no range: no movement, no division
      {{nan, 230}, 100, true, true, 0.0f, 0.3f, {150, 230, 0}},     // a broken pointer reading
  };
  for (const Caso& c : casos) {
    auto a = joystick::arrastre(s, c.puntero, c.rango, c.x, c.y);
    EXPECT_FLOAT_EQ(a.horizontal, c.h);
    EXPECT_FLOAT_EQ(a.vertical, c.v);
    EXPECT_EQ(a.posicion, c.pos);
  }
}

// The pointer goes 250 right and 30 up, so x is clamped to the range of 100 while y passes through
// as 30 / 100. Release must reset both the axes and the stick's position, or the ship would keep
// its last heading.
TEST_F(Mando, DragFeedsTheAxesAndReleaseZeroesThem) {
  hud();
  joy->arrastrar(glm::vec2(150 + 250, 200 + 30));
  EXPECT_FLOAT_EQ(engine::Input::getAxis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(engine::Input::getAxis("Vertical"), 0.3f);
  EXPECT_EQ(joy->transform().position(), glm::vec3(250, 230, 0));
  joy->soltar();
  EXPECT_EQ(engine::Input::getAxis("Horizontal"), 0.0f);
  EXPECT_EQ(engine::Input::getAxis("Vertical"), 0.0f);
  EXPECT_EQ(joy->transform().position(), glm::vec3(150, 200, 0));
  // Switched off, its axes go away.
  joy->gameObject().setActive(false);
  // Registration is checked here because the value is already zero after the release and would
  // prove nothing.
  EXPECT_FALSE(engine::Input::axisRegistered("Horizontal"));
}

// The stick is built at (600, 400), away from the default, so the match can only come from
// cargarCruceta() moving the stick, its rest position and the background together.
TEST_F(Mando, AFirstStartWithoutStoredKeysUsesTheDefaultLayout) {
  hud({600, 400, 0});
  store->cargarCruceta();
  EXPECT_EQ(joy->transform().position(), glm::vec3(150, 200, 0));
  EXPECT_EQ(joy->M_StartPos(), glm::vec3(150, 200, 0));
  EXPECT_EQ(fondo->transform().position(), glm::vec3(150, 200, 0));
}

TEST_F(Mando, TheStoredLayoutComesBackAndZeroReadsAsTheDefault) {
  struct Caso {
    glm::vec3 guardado, esperado;
  } casos[] = {{{300, 120, 0}, {300, 120, 0}}, {{0, 0, 0}, {150, 200, 0}}, {{0, 55, 0}, {0, 55, 0}}};
  // Only a position that is zero as a whole stands for "nothing stored". A zero x beside a y of 55
  // is a real layout and is kept.
  for (const Caso& c : casos) {
    auto& s = engine::settings();
    s.setFloat("PosCrucetaX", c.guardado.x);
    s.setFloat("PosCrucetaY", c.guardado.y);
    s.setFloat("PosCrucetaZ", c.guardado.z);
    EXPECT_EQ(resetPosicionCruceta::leerLayout(), c.esperado);
  }
  // The loop leaves (0, 55, 0) in the settings, so the save below has to overwrite older values.
  // It takes the stick's current transform position.
  hud();
  joy->transform().setPosition({420, 310, 0});
  store->salvarCruceta();
  EXPECT_EQ(engine::settings().getFloat("PosCrucetaX"), 420.0f);
  EXPECT_EQ(engine::settings().getFloat("PosCrucetaY"), 310.0f);
  ajustes_.releer();  // read back from the file
  EXPECT_EQ(resetPosicionCruceta::leerLayout(), glm::vec3(420, 310, 0));
}

// Walks through one editing session: enter edit mode, drag the handle, give the canvas back. While
// editing, the handle hangs under the edit object, the reset button shows and the stick's image is
// hidden.
TEST_F(Mando, EditModeHandleMovesTheRestPositionAndTheLayoutIsStoredOnReturn) {
  hud();
  auto* edicion = world.createObject("editarControles")->addComponent<activarModoEdicionControles>();
  world.stepFixedFrames(1);
  edicion->activaredicioncontroles();
  EXPECT_EQ(handle->transform().parent(), &edicion->transform());
  EXPECT_TRUE(world.find("resetPosicionCruceta", true)->activeSelf());
  EXPECT_FALSE(joy->gameObject().getComponent<engine::ui::Image>()->enabled());
  // The handle goes where the pointer is, and the rest position follows at the fixed offset: (300
  // + 70, 120 + 70) = (370, 190).
  mover->mover({300, 120});
  EXPECT_EQ(handle->transform().position(), glm::vec3(300, 120, 0));
  EXPECT_EQ(joy->M_StartPos(), glm::vec3(370, 190, 0));
  EXPECT_EQ(fondo->transform().position(), glm::vec3(370, 190, 0));
  // The HUD gives the canvas back: the stick at rest, shown, and the layout stored.
  resetPosicionCruceta::devolverCanvasJoystick();
  EXPECT_EQ(joy->transform().position(), glm::vec3(370, 190, 0));
  EXPECT_TRUE(joy->gameObject().getComponent<engine::ui::Image>()->enabled());
  EXPECT_FALSE(world.find("resetPosicionCruceta", true)->activeSelf());
  EXPECT_EQ(resetPosicionCruceta::leerLayout(), glm::vec3(370, 190, 0));
}

// The stick's centre must stay half its size, 85, away from each edge: 1280 - 85 = 1195 and 720 -
// 85 = 635. On a 100x80 screen the lower bound of 85 would exceed the upper one of 15, so the
// centre (50, 40) is used instead.
TEST(JoystickReglas, AStoredLayoutIsKeptOnTheScreen) {
  const glm::vec2 pantalla{1280, 720}, medio{85, 85};
  struct Caso {
    glm::vec3 v, esperado;
    glm::vec2 pantalla;
  } casos[] = {
      {{150, 200, 0}, {150, 200, 0}, pantalla},     // inside: unchanged
      {{1800, 950, 0}, {1195, 635, 0}, pantalla},   // stored in a 1920x1080 window
      {{10, -40, 0}, {85, 85, 0}, pantalla},        // off the lower-left corner
      {{1800, 950, 0}, {1800, 950, 0}, {0, 0}},     // no screen size yet: unchanged
      {{300, 300, 0}, {50, 40, 0}, {100, 80}},      // a screen smaller than the stick: its centre
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(resetPosicionCruceta::dentroDePantalla(c.v, c.pantalla, medio), c.esperado)
        << c.v.x << "," << c.v.y << " on " << c.pantalla.x << "x" << c.pantalla.y;
  }
}

// The drag first moves the rest position to (570, 370), so the reset has something to undo on the
// handle, the rest position and the background.
TEST_F(Mando, ResetPutsTheHandleAndTheRestPositionBack) {
  hud({150, 200, 0});
  mover->mover({500, 300});
  store->reiniciarPosicion();
  EXPECT_EQ(handle->transform().position(), glm::vec3(80, 130, 0));
  EXPECT_EQ(joy->M_StartPos(), glm::vec3(150, 200, 0));
  EXPECT_EQ(fondo->transform().position(), glm::vec3(150, 200, 0));
}

namespace {

// Fixture for finger steering: a 1280x720 screen and a camera 30 units above the play plane,
// looking straight down. The screen centre (640, 360) therefore maps to the camera's own x and z.
struct Dedo : ::testing::Test {
  engine::World world;
  class_nave* nave = nullptr;
  void SetUp() override {
    engine::setLogQuiet(true);
    world.createScene("prueba");
    engine::Screen::setSize(1280, 720);
    engine::GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({-7.38f, 30, -3.5f});
    cam->transform().setEulerAngles({90, 0, 0});
    cam->addComponent<engine::Camera>();
    engine::GameObject* n = world.createObject("nave");
    n->setTag("nave");
    nave = n->addComponent<class_nave>();
    world.stepFixedFrames(1);
  }
};

}  // namespace

TEST_F(Dedo, TheFirstKindGivesAUnitDirectionAndAZeroDragNoNaN) {
  auto* d = world.createObject("CanvasControlarNave")->addComponent<controlDedo>();
  world.stepFixedFrames(1);
  // Long, short, vertical and nearly zero drags must all give length 1, since only the direction
  // steers. The last one, 0.001, still survives being added to 640 in float.
  const glm::vec2 arrastres[] = {{400, 300}, {-3, 1}, {0, -900}, {0.001f, 0}};
  for (glm::vec2 a : arrastres) {
    d->presionar({640, 360});
    d->arrastrar(glm::vec2(640, 360) + a);
    const float l = std::hypot(nave->Dirx.x, nave->Dirz.z);
    EXPECT_NEAR(l, 1.0f, 1e-5f) << a.x << "," << a.y;
  }
  // Releasing the finger where it was pressed gives a vector of length zero; dividing by that
  // length would put NaN into the ship's direction.
  d->presionar({640, 360});
  d->arrastrar({640, 360});
  EXPECT_EQ(nave->Dirx.x, 0.0f);
  EXPECT_EQ(nave->Dirz.z, 0.0f);
  EXPECT_FALSE(std::isnan(nave->Dirx.x));
  // A real drag comes first, so that soltar() has a direction to clear.
  d->arrastrar({700, 360});
  d->soltar(true);
  EXPECT_EQ(nave->Dirx, glm::vec3(0.0f));
  EXPECT_EQ(nave->Dirz, glm::vec3(0.0f));
  EXPECT_EQ(d->alternador, 1);
}

TEST_F(Dedo, ScreenPointsLandOnThePlayPlaneThroughTheCamera) {
  // The screen centre is right under the camera; a point to the right lies at larger x.
  auto c = dedo::puntoEnPlano({640, 360});
  // The result may hold no point, so it is asserted before it is read.
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->x, -7.38f, 0.05f);
  EXPECT_NEAR(c->z, -3.5f, 0.05f);
  EXPECT_EQ(c->y, 0.0f);
  auto r = dedo::puntoEnPlano({1280, 360});
  ASSERT_TRUE(r);
  EXPECT_GT(r->x, c->x + 5);
  EXPECT_LT(r->x, c->x + 40);  // world units, not 640 pixels
  EXPECT_FALSE(dedo::puntoEnPlano({std::nanf(""), 3}));
}

TEST_F(Dedo, TheSecondKindFollowsTheFingerAtItsGrabOffsetInsideTheRectangle) {
  auto* d = nave->gameObject().addComponent<controlDedo2>();
  d->euros500 = true;
  world.stepFixedFrames(1);
  nave->moverSolo = false;
  // The ship starts away from the point under the finger, which lies near x -7.38, z -3.5. Without
  // the grab offset it would jump there on the first seguir().
  nave->transform().setPosition({-5, 0, 0});
  const glm::vec3 antes = nave->transform().position();
  d->agarrar({640, 360});
  d->seguir({700, 360});
  const glm::vec3 p = nave->transform().position();
  EXPECT_GT(p.x, antes.x);
  EXPECT_LT(p.x - antes.x, 5.0f);
  // The finger moved only sideways, so z must hold; a ship snapped to the finger would stand near
  // -3.5 instead of 0.
  EXPECT_NEAR(p.z, antes.z, 0.05f);
  // Far off screen: clamped into the rectangle.
  d->seguir({100000, -100000});
  // The pointer is far to the right and far below, so it is the right and lower edges of Limite
  // that stop the ship.
  EXPECT_LE(nave->transform().position().x, d->Limite.xMax);
  EXPECT_GE(nave->transform().position().z, d->Limite.zMin);
  // Landing (moverSolo) holds it.
  nave->moverSolo = true;
  const glm::vec3 q = nave->transform().position();
  d->seguir({640, 360});
  EXPECT_EQ(nave->transform().position(), q);
}
