// The map cabin's flight: the direction rule, the flight box, the turbo
// toggle, the readout and the pause.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/FirstPersonController.hpp"
#include "galaxy_map/cabina_rules.hpp"
#include "galaxy_map/deslizarDedo.hpp"

namespace {

// The rule adds a vertical term of minus the sine of the pitch to a forward term shrunk by the
// size of that sine, then normalizes. At 30 degrees with the stick forward that is (0, -0.5, 0.5),
// about (0, -0.71, 0.71) once normalized. The sign of the vertical term comes from the pitch
// alone, so it also points down for a centred or backward stick; the Cabina tests below expect the
// component itself to stay still in the first case and climb in the second.
TEST(CabinaReglas, DireccionSigueLaInclinacionDeLaCamara) {
  const glm::vec3 f{0, 0, 1}, r{1, 0, 0}, u{0, 1, 0};
  const float s30 = std::sin(30.0f * 3.1415f / 180.0f);
  const float s330 = std::sin(330.0f * 3.1415f / 180.0f);  // about -0.5
  struct {
    float pitch;
    glm::vec2 stick;
    glm::vec3 esperado;
  } casos[] = {
      {0.0f, {0, 1}, {0, 0, 1}},                                              // level, forward
      {0.0f, {1, 0}, {1, 0, 0}},                                              // level, sideways
      {0.0f, {0, 0}, {0, 0, 0}},                                              // centred stick, level: no motion
      {30.0f, {0, 1}, glm::normalize(glm::vec3(0, -s30, 1 - s30))},           // looking down descends
      {330.0f, {0, 1}, glm::normalize(glm::vec3(0, -s330, 1 + s330))},        // looking up climbs
      {30.0f, {0, 0}, {0, -1, 0}},                                            // centred: only the pitch term
      {30.0f, {0, -1}, glm::normalize(glm::vec3(0, -s30, -(1 - s30)))},      // backward
  };
  for (const auto& c : casos) {
    const glm::vec3 d = cabina::direccionDeseada(c.pitch, c.stick, f, r, u);
    EXPECT_NEAR(d.x, c.esperado.x, 1e-5f) << c.pitch;
    EXPECT_NEAR(d.y, c.esperado.y, 1e-5f) << c.pitch;
    EXPECT_NEAR(d.z, c.esperado.z, 1e-5f) << c.pitch;
  }
}

// At or past a limit the position is put 1 unit inside the side it reached, so both 100 and 120
// become 99. Only outward speed is dropped: at 100 a speed of 5 becomes 0, but -5 is kept so the
// ship can leave the edge. A NaN position restarts at 0 with no speed, and counts as corrected.
TEST(CabinaReglas, LaCajaSeRespetaPorCadaLado) {
  struct {
    float pos, vel;
    cabina::Eje esperado;
  } casos[] = {
      {0.0f, 5.0f, {0.0f, 5.0f, false}},      // inside: the wanted speed
      {100.0f, 5.0f, {99.0f, 0.0f, true}},    // at the top going out: stopped 1 inside
      {100.0f, -5.0f, {99.0f, -5.0f, true}},  // at the top going back: 1 inside that side, not across
      {120.0f, 0.0f, {99.0f, 0.0f, true}},
      {-100.0f, -5.0f, {-99.0f, 0.0f, true}},
      {-100.0f, 5.0f, {-99.0f, 5.0f, true}},
      {NAN, 5.0f, {0.0f, 0.0f, true}},
  };
  for (const auto& c : casos) {
    const cabina::Eje e = cabina::ejeCaja(c.pos, -100.0f, 100.0f, c.vel);
    EXPECT_EQ(e.posicion, c.esperado.posicion) << c.pos << " " << c.vel;
    EXPECT_EQ(e.velocidad, c.esperado.velocidad) << c.pos << " " << c.vel;
    EXPECT_EQ(e.corregida, c.esperado.corregida) << c.pos << " " << c.vel;
  }
}

TEST(CabinaReglas, LecturaEnMayusculas) {
  // Speed keeps one decimal, while coordinates are rounded to the nearest integer rather than cut:
  // 1.6 reads 2 and -2.2 reads -2.
  EXPECT_EQ(textoCabina(12.34f, {1.6f, -2.2f, 300.0f}), "VELOC.: 12.3\nX:2 Y:-2 Z:300");
}

class Cabina : public ::testing::Test {
 protected:
  // Input is global, so it is cleared before the scene is built. The controller's light, label and
  // camera are assigned after it is added but before the first step, so that step already runs
  // with them. The camera hangs from the body, which lets a test pitch the view without turning
  // the body.
  void SetUp() override {
    engine::setLogQuiet(true);
    engine::Input::resetAll();
    world.createScene("mapa");
    engine::GameObject* o = world.createObject("FPSController");
    o->setTag("navecapsula");
    o->addComponent<engine::CharacterController>();
    engine::GameObject* cam = world.createObject("FirstPersonCharacter");
    cam->transform().setParent(&o->transform());
    luz = world.createObject("luzPalanca");
    lectura = world.createObject("lectura")->addComponent<engine::ui::Text>();
    fps = o->addComponent<FirstPersonController>();
    fps->luzPalancaTurboTurbo = luz;
    fps->infoNavePantalla = lectura;
    fps->camara = cam;
    world.stepFixedFrames(1);
  }
  // Tests end with axes or buttons still held, which would otherwise steer the next test's cabin.
  void TearDown() override { engine::Input::resetAll(); }
  void inclinar(float grados) { fps->camara->transform().setLocalEulerAngles({grados, 0, 0}); }
  glm::vec3 pos() { return fps->transform().position(); }

  engine::World world;
  FirstPersonController* fps = nullptr;
  engine::GameObject* luz = nullptr;
  engine::ui::Text* lectura = nullptr;
};

// The loop leaves the camera at 315 degrees, so the climb that follows is also checked with a
// tilted view: the "arriba" button must give the full walking speed upwards whatever the pitch.
TEST_F(Cabina, ConLaPalancaCentradaNoSubeNiBaja) {
  for (float p : {0.0f, 45.0f, 315.0f}) {
    inclinar(p);
    world.stepFixedFrames(3);
    EXPECT_EQ(fps->velocidad, glm::vec3(0.0f)) << p;
  }
  engine::Input::setButton("arriba", true);
  world.stepFixedFrames(1);
  EXPECT_FLOAT_EQ(fps->velocidad.y, fps->m_WalkSpeed);
}

// The limits are checked with half a unit of slack. The opposite bounds (y below 0, z above 0,
// later y above 0.5) prove that the cabin really flew, since one that never moved would also stay
// within the box.
TEST_F(Cabina, HaciaAdelanteMirandoAbajoSeDetieneEnYMin) {
  fps->Limite.yMin = -1.0f;
  inclinar(60.0f);
  engine::Input::setAxis("Vertical3", 1.0f);
  world.stepFixedFrames(50);
  EXPECT_GE(pos().y, -1.0f - 0.5f);
  EXPECT_LT(pos().y, 0.0f);
  EXPECT_GT(pos().z, 0.0f);
  engine::Input::setAxis("Vertical3", -1.0f);  // backward while looking down climbs, up to yMax
  fps->Limite.yMax = 2.0f;
  world.stepFixedFrames(80);
  EXPECT_LE(pos().y, 2.0f + 0.5f);
  EXPECT_GT(pos().y, 0.5f);
}

TEST_F(Cabina, CruzarXMaxNoLlevaAlOtroLado) {
  fps->Limite.xMax = 1.0f;
  engine::Input::setAxis("Horizontal3", 1.0f);
  world.stepFixedFrames(10);
  EXPECT_LE(pos().x, 1.0f + 0.5f);
  engine::Input::setAxis("Horizontal3", -1.0f);
  // Placed exactly on xMax while steering back inside, the case where a correction applied to the
  // wrong side would throw the cabin across the box.
  fps->transform().setPosition({1.0f, 0.0f, 0.0f});
  world.stepFixedFrames(1);
  EXPECT_GT(pos().x, -1.0f);  // never put at xMin + 1
}

// The step counts are even on purpose of the check: if every held step toggled, six toggles from
// off would end at off and four from on would end at on, and both expectations would fail.
// Releasing the key must change nothing, and "acelerar" works the same toggle as the key.
TEST_F(Cabina, MantenerElTurboNoLoHaceParpadear) {
  engine::Input::setKey(engine::Key::LeftShift, true);
  world.stepFixedFrames(6);
  EXPECT_TRUE(fps->presionTurbo);
  EXPECT_TRUE(luz->activeSelf());
  engine::Input::setKey(engine::Key::LeftShift, false);
  world.stepFixedFrames(1);
  EXPECT_TRUE(fps->presionTurbo);
  engine::Input::setButton("acelerar", true);
  world.stepFixedFrames(4);
  EXPECT_FALSE(fps->presionTurbo);
  EXPECT_FALSE(luz->activeSelf());
}

TEST_F(Cabina, EnPausaNiSeMueveNiEscribe) {
  // The axis stays held through the pause, so the cabin would keep moving if the pause did not
  // stop it.
  engine::Input::setAxis("Vertical3", 1.0f);
  world.stepFixedFrames(2);
  engine::Input::setButton("menuPausa", true);
  world.stepFixedFrames(1);
  engine::Input::setButton("menuPausa", false);
  EXPECT_TRUE(fps->getPausaManual());
  const glm::vec3 antes = pos();
  const std::string texto = lectura->text;
  world.stepFixedFrames(5);
  EXPECT_EQ(pos(), antes);
  EXPECT_EQ(lectura->text, texto);
  // A prefix test: rfind from position 0 can only match at the start. It shows that the label had
  // been written, so the equality above does not compare two empty texts.
  EXPECT_EQ(texto.rfind("VELOC.: ", 0), 0u);
}

}  // namespace

namespace {

TEST(DeslizarDedo, LosBotonesMuevenDentroDeLaCajaYLaCamaraCambiaCadaMedioSegundo) {
  engine::setLogQuiet(true);
  engine::Input::resetAll();
  engine::World world;
  world.createScene("mapa");
  auto* cam = world.createObject("cam")->addComponent<engine::Camera>();
  auto* top = world.createObject("top")->addComponent<engine::Camera>();
  engine::GameObject* nave = world.createObject("nave");
  auto* d = world.createObject("control")->addComponent<deslizarDedo>();
  d->cam = cam;
  d->camTop = top;
  d->naveEspacio = nave;
  d->Limite.xMax = 1.0f;
  world.stepFixedFrames(1);
  engine::Input::setButton("derecha", true);
  // 20 steps are 0.4 s, which would carry the ship 4 units if xMax did not stop it at 1.
  world.stepFixedFrames(20);  // 10 units a second, stopped past xMax
  engine::Input::setButton("derecha", false);
  EXPECT_NEAR(nave->transform().position().x, 1.0f, 1e-4f);
  // The button is held from here to the end. The first step switches to camera 2 at once; 20 more
  // steps reach 0.4 s, short of the half second, and the last 10 reach 0.6 s, enough for one
  // change back.
  engine::Input::setButton("SeleccionarCamara", true);
  world.stepFixedFrames(1);
  EXPECT_EQ(d->camaraSeleccionada, 2);
  EXPECT_TRUE(top->enabled);
  EXPECT_FALSE(cam->enabled);
  world.stepFixedFrames(20);  // held 0.4 s more: no second change yet
  EXPECT_EQ(d->camaraSeleccionada, 2);
  world.stepFixedFrames(10);
  EXPECT_EQ(d->camaraSeleccionada, 1);
  engine::Input::resetAll();
}

}  // namespace
