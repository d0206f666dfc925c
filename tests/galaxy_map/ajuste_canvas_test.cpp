/*
 * Checks how a canvas scale factor is picked from the screen width, first as a plain table lookup
 * and then through the two components that apply it to a CanvasScaler. The scene tests share a
 * fixture whose canvas starts at a factor of 0.7, which differs from the factors they expect from
 * a fit, so a 0.7 that survives shows that no fit changed it. The screen size is global state:
 * each scene test sets it before adding its component, and teardown puts 1280 x 720 back for the
 * tests that run afterwards.
 */
#include <gtest/gtest.h>

#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "galaxy_map/ajuste_canvas_rules.hpp"
#include "galaxy_map/resolucionDeRefenteciaChanger.hpp"
#include "galaxy_map/resolucionDeRefenteciaChanger5.hpp"

namespace {

using ajuste_canvas::Variante;

TEST(CanvasFit, EveryTableAtItsBoundaries) {
  struct Caso {
    Variante v;
    float ancho;
    float factor;  // -1: below the first threshold, the scene's factor stays
  };
  // Thresholds are inclusive: under Uno a width of 799 still gives 1.3, and 800 already gives 1.5.
  // Past the last threshold the last factor holds, as with Tres at 4000. Factors need not grow
  // with the width: Cuatro drops from 2.0 at 2159 to 1.93 at 2160.
  const Caso casos[] = {
      {Variante::Uno, 599, -1},          {Variante::Uno, 600, 1.3f},        {Variante::Uno, 799, 1.3f},
      {Variante::Uno, 800, 1.5f},        {Variante::Uno, 1079, 1.5f},       {Variante::Uno, 1080, 2.2f},
      {Variante::Dos, 479, -1},          {Variante::Dos, 480, 0.62f},       {Variante::Dos, 600, 0.9f},
      {Variante::Dos, 800, 1.0f},        {Variante::Dos, 1024, 1.3f},       {Variante::Dos, 1280, 1.5f},
      {Variante::Dos, 1919, 1.5f},       {Variante::Dos, 1920, 2.2f},       {Variante::Tres, 479, -1},
      {Variante::Tres, 480, 0.52f},      {Variante::Tres, 600, 0.69f},      {Variante::Tres, 800, 0.89f},
      {Variante::Tres, 1024, 1.1f},      {Variante::Tres, 1280, 1.38f},     {Variante::Tres, 4000, 1.38f},
      {Variante::Cuatro, 479, -1},       {Variante::Cuatro, 480, 0.52f},    {Variante::Cuatro, 1280, 1.38f},
      {Variante::Cuatro, 1920, 2.0f},    {Variante::Cuatro, 2159, 2.0f},    {Variante::Cuatro, 2160, 1.93f},
      {Variante::Tutorial, 479, -1},     {Variante::Tutorial, 480, 0.45f},  {Variante::Tutorial, 600, 0.78f},
      {Variante::Tutorial, 800, 0.78f},  {Variante::Tutorial, 1024, 1.0f},  {Variante::Tutorial, 1280, 1.3f},
      {Variante::Tutorial, 1920, 1.8f},  {Variante::CincoVertical, 599, -1}, {Variante::CincoVertical, 600, 1.1f},
      {Variante::CincoVertical, 800, 1.5f}, {Variante::CincoVertical, 1080, 2.2f},
      {Variante::CincoApaisado, 479, -1}, {Variante::CincoApaisado, 480, 0.38f},
      {Variante::CincoApaisado, 600, 0.4f}, {Variante::CincoApaisado, 800, 0.6f},
      {Variante::CincoApaisado, 1024, 0.7f}, {Variante::CincoApaisado, 1280, 0.9f},
      {Variante::CincoApaisado, 1920, 1.3f},
  };
  for (const Caso& c : casos) {
    auto f = ajuste_canvas::factorPara(ajuste_canvas::tabla(c.v), c.ancho);
    SCOPED_TRACE(testing::Message() << "variant " << static_cast<int>(c.v) << " width " << c.ancho);
    if (c.factor < 0) {
      EXPECT_FALSE(f.has_value());
    } else {
      // An ASSERT rather than an EXPECT, because reading an empty optional on the next line would
      // be undefined. It ends the test at this row.
      ASSERT_TRUE(f.has_value());
      EXPECT_FLOAT_EQ(*f, c.factor);
    }
  }
  // Every ordered comparison with NaN is false, so a NaN width must count as reaching no threshold
  // and yield no factor.
  EXPECT_FALSE(ajuste_canvas::factorPara(ajuste_canvas::tabla(Variante::Dos), std::nanf("")).has_value());
}

class CanvasFitScene : public ::testing::Test {
 protected:
  void SetUp() override { engine::setLogQuiet(true); }
  void TearDown() override {
    engine::Screen::setSize(1280, 720);
    engine::setLogQuiet(false);
  }
  // Hands the object back through `o` so that the test can add the fitting component itself, after
  // the scaler and its 0.7 are in place.
  engine::ui::CanvasScaler* canvas(engine::GameObject*& o) {
    o = world.createObject("Canvas");
    o->addComponent<engine::ui::Canvas>();
    auto* s = o->addComponent<engine::ui::CanvasScaler>();
    s->uiScaleMode = engine::ui::ScaleMode::ConstantPixelSize;
    s->setScaleFactor(0.7f);  // the scene's own factor
    return s;
  }
  engine::World world;
};

// No world step runs here, so the whole fit has to happen while the component is being added. That
// is why the stick, its base and the scaler all exist beforehand.
TEST_F(CanvasFitScene, OneTimeFitMeasuresAndPlacesTheStick) {
  engine::Screen::setSize(1080, 1920);
  auto* base = world.createObject("fondoStick");
  base->transform().setPosition({120, 140, 0});
  auto* stick = world.createObject("MobileJoystick");
  engine::GameObject* o = nullptr;
  auto* s = canvas(o);
  auto* fit = o->addComponent<resolucionDeRefenteciaChanger>();
  EXPECT_FLOAT_EQ(fit->panelWidth, 1080);
  EXPECT_FLOAT_EQ(fit->panelHeight, 1920);
  EXPECT_EQ(s->referenceResolution, glm::vec2(1080, 1920));
  EXPECT_FLOAT_EQ(s->constantScaleFactor(), 2.2f);
  EXPECT_EQ(stick->transform().position(), glm::vec3(120, 140, 0));

  // The first canvas has already had its single fit, so a second one is added to get a fit at the
  // new width.
  engine::Screen::setSize(560, 900);  // narrower than its first threshold
  engine::GameObject* o2 = nullptr;
  auto* s2 = canvas(o2);
  o2->addComponent<resolucionDeRefenteciaChanger>();
  EXPECT_FLOAT_EQ(s2->constantScaleFactor(), 0.7f);
}

// The same component follows a different table for each orientation: 1280 wide in landscape gives
// 0.9 (CincoApaisado), while 720 wide in portrait gives 1.1 (CincoVertical, from 600 up). Only the
// portrait fit is expected to move the reference resolution to the screen's size.
TEST_F(CanvasFitScene, RepeatedFitFollowsTheOrientation) {
  engine::Screen::setSize(1280, 720);
  engine::GameObject* o = nullptr;
  auto* s = canvas(o);
  auto* fit = o->addComponent<resolucionDeRefenteciaChanger5>();
  EXPECT_FLOAT_EQ(s->constantScaleFactor(), 0.7f);  // nothing before its first step
  world.step(0.02);
  world.step(0.02);
  EXPECT_FLOAT_EQ(s->constantScaleFactor(), 0.9f);
  EXPECT_EQ(s->referenceResolution, glm::vec2(1280, 720));  // landscape keeps the reference

  engine::Screen::setSize(720, 1280);
  for (int i = 0; i < 6; ++i) world.step(0.02);  // 0.12 s: past the next fit
  EXPECT_FLOAT_EQ(fit->panelWidth, 720);
  EXPECT_FLOAT_EQ(s->constantScaleFactor(), 1.1f);
  EXPECT_EQ(s->referenceResolution, glm::vec2(720, 1280));
}

}  // namespace
