/*
 * Checks how the marker on the stage route follows a slider and how the landing platform closes in
 * on its arrival point. The rules in rutaEtapa are first tried as plain functions that take a
 * state and return the next one, with tables of cases. The same behaviour is then checked through
 * the components in an engine::World, where objects are built and wired first and fixed frames are
 * stepped afterwards. The first step matters because the route is linked to its slider and
 * mirrored there, so stage number and route length are set before it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/datosEnEscenas.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "galaxy_map/moverFondoPlanetas.hpp"
#include "galaxy_map/posicionaTrazaRuta.hpp"
#include "galaxy_map/ruta_etapa_rules.hpp"
#include "interface/menuPausa.hpp"
#include "ship/class_nave.hpp"
#include "stages/destirarFuegoTurbina.hpp"

namespace {

// Each x is taken from the largest x and each y from the largest y, while z stays. Here the
// largest are 4 and 5, so {1, 2, 0} becomes {4-1, 5-2, 0} = {3, 3, 0}. An empty route gives an
// empty result.
TEST(StageRoute, MirrorPutsSmallestXAndYAtZero) {
  const auto p = rutaEtapa::espejar({{1, 2, 0}, {4, -1, 0}, {-2, 5, 7}});
  ASSERT_EQ(p.size(), 3u);
  const glm::vec3 esperados[] = {{3, 3, 0}, {0, 6, 0}, {6, 0, 7}};
  for (size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i], esperados[i]) << i;
  EXPECT_TRUE(rutaEtapa::espejar({}).empty());
}

// Feeds slider values 0..100 in steps of 1 to a 10-point route and records
// where the marker goes.
TEST(StageRoute, MarkerWalksA10PointRouteHalfAShareLate) {
  // The marker starts with no point reached, and each call receives the state the previous one
  // returned, because the thresholds depend on the progress kept in it.
  rutaEtapa::Marcador m;
  int ultimo = -1;
  std::vector<int> llegadaPunto(10, -1);  // the first value at which each point is reached
  for (int v = 0; v <= 100; ++v) {
    m = rutaEtapa::pasoMarcador(m, static_cast<float>(v), 100.0f, 10, 10);
    if (m.punto >= 0 && m.punto != ultimo) {
      ultimo = m.punto;
      // Only the first arrival is stored, so a marker that came back to a point would not
      // overwrite the earlier value.
      if (llegadaPunto[static_cast<size_t>(m.punto)] < 0) llegadaPunto[static_cast<size_t>(m.punto)] = v;
    }
  }
  // One share is 100 / 10 = 10 slider units and a point is reached half a share into it: point 0
  // at 5, point 4 at 45.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(llegadaPunto[static_cast<size_t>(k)], 10 * k + 5) << "point " << k;
  EXPECT_EQ(llegadaPunto[9], 95);  // 10·9 + 5, and the maximum puts it there again
  EXPECT_TRUE(m.metaFinal);
  EXPECT_EQ(m.punto, 9);
}

// Each case is a single call from a given progress, so the limits can be tested without walking
// the whole slider. A punto of -1 means that no point has been reached.
TEST(StageRoute, MarkerBranches) {
  struct Caso {
    const char* nombre;
    float cortes, valor, maximo;
    int longitud, puntos;
    int punto;
    float cortesDespues;
    bool meta;
  };
  // In the jump to 37 the thresholds 5, 15, 25 and 35 are all passed in one call, which gives
  // point 3 and a progress of 40. The maximum is a separate path: it goes straight to the last
  // point and leaves the progress at 30. With 4 points on the line the walk ends at index 3, and
  // an empty line has no last point to go to, even at the maximum.
  const Caso casos[] = {
      {"below half a share", 0, 4.9f, 100, 10, 10, -1, 0, false},
      {"at half a share", 0, 5, 100, 10, 10, 0, 10, false},
      {"a jump walks several points", 0, 37, 100, 10, 10, 3, 40, false},
      {"the maximum goes to the last point", 30, 100, 100, 10, 10, 9, 30, true},
      {"a line shorter than the route stops at its end", 0, 99, 100, 10, 4, 3, 40, false},
      {"route length 0 never moves before the maximum", 0, 50, 100, 0, 10, -1, 0, false},
      {"route length 0 at the maximum", 0, 100, 100, 0, 10, 9, 0, true},
      {"maximum 0 and length 0", 0, 0, 0, 0, 10, 9, 0, true},
      {"negative length", 0, 50, 100, -3, 10, -1, 0, false},
      {"an empty line", 0, 100, 100, 10, 0, -1, 0, false},
  };
  for (const Caso& c : casos) {
    const auto m = rutaEtapa::pasoMarcador({c.cortes, false, -1}, c.valor, c.maximo, c.longitud, c.puntos);
    EXPECT_EQ(m.punto, c.punto) << c.nombre;
    EXPECT_FLOAT_EQ(m.cortes, c.cortesDespues) << c.nombre;
    EXPECT_EQ(m.metaFinal, c.meta) << c.nombre;
    // With maximum 0 and length 0 a plain division for the share would be 0 / 0, which is NaN in
    // floats and would spoil every later comparison.
    EXPECT_FALSE(std::isnan(m.cortes)) << c.nombre;
  }
}

// The platform stands at (-d·sin a, height, -d·cos a), with a in degrees. For d = 10 and a = 30
// that is x = -5 and z = -8.66. The two slopes are the same direction without the distance.
TEST(LandingApproach, PlacementFormula) {
  struct Caso {
    float d, a;
    glm::vec3 pos;
  };
  const Caso casos[] = {{100, 0, {0, 2, -100}},
                        {100, 90, {-100, 2, 0}},
                        {50, 180, {0, 2, 50}},
                        {50, -90, {50, 2, 0}},
                        {10, 30, {-5, 2, -8.660254f}},
                        {0, 45, {0, 2, 0}}};
  for (const Caso& c : casos) {
    const auto p = rutaEtapa::colocarPlataforma(c.d, c.a, 2.0f);
    // x and z need an absolute tolerance: the sine of a float pi is not quite 0, so at 180 degrees
    // x comes out as a tiny number where the table has 0.
    EXPECT_NEAR(p.posicion.x, c.pos.x, 1e-4f) << c.a;
    EXPECT_FLOAT_EQ(p.posicion.y, 2.0f) << c.a;
    EXPECT_NEAR(p.posicion.z, c.pos.z, 1e-4f) << c.a;
    const float r = c.a * 3.1415927f / 180.0f;
    EXPECT_FLOAT_EQ(p.pendienteX, -std::sin(r)) << c.a;
    EXPECT_FLOAT_EQ(p.pendienteZ, -std::cos(r)) << c.a;
  }
}

TEST(LandingApproach, StepBranches) {
  using rutaEtapa::Aproximacion;
  using rutaEtapa::Ritmo;
  // With these slopes the expected positions are easy to follow, since a coordinate is slope times
  // counter: -0.8 · 100 = -80 in z and -0.5 · 20 = -10 in x.
  const float px = -0.5f, pz = -0.8f;
  struct Caso {
    const char* nombre;
    Aproximacion antes;
    glm::vec3 marcador;
    Ritmo ritmo;
    float z, x, contador;
    bool derecho, inferior, activar;
  };
  // The three flags of the pace are turbo, half second and full second. When the counter drops,
  // the position still uses the value from before the drop: z is -80 from 100, and 99 is left for
  // the next step. In the close case the marker is 10 away in z, inside the limit of 15, so z and
  // counter both stay. Arrival is switched on once both limits are set.
  const Caso casos[] = {
      // Depth.
      {"turbo moves z every step, counts at 0.5 s", {{0, 2, -80}, 100}, {0, 0, -200}, {true, true, true}, -80, 0,
       99, true, false, false},
      {"turbo off a half second: z moves, count kept", {{0, 2, -80}, 100}, {0, 0, -200}, {true, false, false}, -80,
       0, 100, true, false, false},
      {"no turbo off the second: nothing", {{0, 2, -70}, 100}, {0, 0, -200}, {false, true, false}, -70, 0, 100, true,
       false, false},
      {"no turbo on the second", {{0, 2, -70}, 100}, {0, 0, -200}, {false, true, true}, -80, 0, 99, true, false,
       false},
      {"marker close in z", {{0, 2, -10}, 100}, {0, 0, -20}, {true, true, true}, -10, 0, 100, true, true, true},
      // Side: still short of the marker's x.
      {"x moves while short", {{-50, 2, -80}, 20}, {0, 0, -200}, {false, false, false}, -80, -10, 20, false, false,
       false},
      {"short in x but both flags set switches on", {{-50, 2, -10}, 20, true, false}, {0, 0, -20},
       {false, false, false}, -10, -10, 20, true, true, true},
  };
  for (const Caso& c : casos) {
    const auto a = rutaEtapa::pasoAproximacion(c.antes, px, pz, c.marcador, 15.0f, c.ritmo);
    EXPECT_FLOAT_EQ(a.desplazamiento.z, c.z) << c.nombre;
    EXPECT_FLOAT_EQ(a.contador, c.contador) << c.nombre;
    EXPECT_EQ(a.limiteInferior, c.inferior) << c.nombre;
    EXPECT_EQ(a.activarLlegada, c.activar) << c.nombre;
    // The name of a case decides whether x is compared: only names containing "short" are checked
    // against the table's x. Renaming a case can therefore switch this check on or off.
    if (std::string(c.nombre).find("short") != std::string::npos) {
      EXPECT_FLOAT_EQ(a.desplazamiento.x, c.x) << c.nombre;
      EXPECT_EQ(a.limiteDerecho, c.derecho) << c.nombre;
    } else {
      EXPECT_EQ(a.limiteDerecho, c.derecho) << c.nombre;
    }
  }
}

// A small stage: the ship, a slider, the marker under its anchor and the
// carried route line.
struct EtapaRuta : ::testing::Test {
  // This world creates the objects behind the raw pointers below, so they are good only as long as
  // it lives. Each test gets a new fixture and with it a new world.
  engine::World mundo;
  class_nave* nave = nullptr;
  engine::ui::Slider* slider = nullptr;
  engine::LineRenderer* linea = nullptr;
  posicionaTrazaRuta* ruta = nullptr;
  engine::GameObject* marcador = nullptr;
  datosEnEscenas* datos = nullptr;

  // No frame is stepped here, so a test can still choose the stage, change the route length or
  // copy the unmirrored points before the components start.
  void SetUp() override {
    engine::setLogQuiet(true);
    engine::GameObject* n = mundo.createObject("nave");
    n->setTag("nave");  // the stage's ship, as in the stage scenes
    nave = n->addComponent<class_nave>();
    engine::GameObject* s = mundo.createObject("Slider");
    s->addComponent<engine::ui::RectTransform>();
    slider = s->addComponent<engine::ui::Slider>();
    slider->setMaxValue(100.0f);
    engine::GameObject* ancla = mundo.createObject("mapaPausa");
    marcador = mundo.createObject("puntoActual");
    marcador->transform().setParent(&ancla->transform(), false);
    engine::GameObject* portador = mundo.createObject("pasarObjetosParametros");
    portador->setTag("pasarObjetosParametros");
    datos = portador->addComponent<datosEnEscenas>();
    // Length 10 matches the ten points of the line, and with the slider's maximum of 100 it makes
    // a share of 10.
    datos->longitudRuta = 10;
    engine::GameObject* l = mundo.createObject("recorridoMapa");
    linea = l->addComponent<engine::LineRenderer>();
    std::vector<glm::vec3> puntos;
    // Every point has its own y, so a marker position identifies exactly one point. Mirrored,
    // point i lies at (2 - i % 3, 9 - i, 0).
    for (int i = 0; i < 10; ++i) puntos.emplace_back(static_cast<float>(i % 3), static_cast<float>(i), 0.0f);
    linea->setPositions(puntos);
    ruta = l->addComponent<posicionaTrazaRuta>();
  }
};

TEST_F(EtapaRuta, MarkerFollowsTheSliderInThePlanetStage) {
  nave->mundoActual = 11;
  mundo.stepFixedFrames(1);
  ASSERT_TRUE(ruta->SL);
  for (int v = 0; v <= 100; v += 5) {
    slider->setValue(static_cast<float>(v));
    mundo.stepFixedFrames(5);  // one update every fifth frame
    // 45 is the threshold of point 4 (10 · 4 + 5). The line is already mirrored by now, so the
    // marker is expected at (1, 5, 0).
    if (v == 45) {
      EXPECT_EQ(marcador->transform().localPosition(), linea->getPosition(4));
    }
  }
  EXPECT_TRUE(ruta->metaFinal);
  EXPECT_EQ(marcador->transform().localPosition(), linea->getPosition(9));
}

// Even the slider's maximum, which ends the route in stage 11, must not move the marker in stage
// 10.
TEST_F(EtapaRuta, AsteroidStageKeepsTheMarkerOnTheFirstPoint) {
  nave->mundoActual = 10;
  mundo.stepFixedFrames(1);
  slider->setValue(100.0f);
  mundo.stepFixedFrames(20);
  EXPECT_FALSE(ruta->metaFinal);
  EXPECT_EQ(marcador->transform().localPosition(), linea->getPosition(0));
}

TEST_F(EtapaRuta, RouteIsMirroredOnceInEveryScene) {
  // The copy has to be taken before the first step, which replaces the points of the line with the
  // mirrored ones.
  const std::vector<glm::vec3> original = linea->positions;
  const std::vector<glm::vec3> unaVez = rutaEtapa::espejar(original);
  mundo.stepFixedFrames(1);
  EXPECT_EQ(linea->positions, unaVez);
  // The next stage links again (its slider is new) and mirrors the map's
  // points, not the already mirrored ones.
  ruta->SL = nullptr;
  // Clearing SL makes the component link again. Mirroring twice would bring back the original
  // points, since their smallest x and y are 0, so a second mirroring would show in the
  // comparison.
  ruta->primerInicio();
  EXPECT_EQ(linea->positions, unaVez);
  // A route traced anew on the map is mirrored from its own points.
  linea->setPositions({{0, 0, 0}, {2, 4, 0}});
  ruta->SL = nullptr;
  ruta->primerInicio();
  // New points must replace the remembered ones: {0, 0, 0} and {2, 4, 0} swap places when
  // mirrored.
  EXPECT_EQ(linea->positions, rutaEtapa::espejar({{0, 0, 0}, {2, 4, 0}}));
}

TEST_F(EtapaRuta, RouteLengthZeroLeavesTheMarkerAlone) {
  nave->mundoActual = 11;
  datos->longitudRuta = 0;
  mundo.stepFixedFrames(1);
  // 60 stays below the maximum on purpose, because at the maximum even a route of length 0 sends
  // the marker to the last point.
  slider->setValue(60.0f);
  mundo.stepFixedFrames(10);
  EXPECT_FALSE(std::isnan(ruta->cortesMultipleSlider));
  EXPECT_EQ(marcador->transform().localPosition(), linea->getPosition(0));
}

// The pause menu on the stage camera meets the ship as in the stages (the ship
// registers itself before its first frame), and P opens and closes the pause.
TEST_F(EtapaRuta, RouteShowsOnlyWhilePaused) {
  mundo.createObject("Main Camera")->addComponent<menuPausa>();
  nave->entrarAlMundo(11);
  mundo.stepFixedFrames(2);
  EXPECT_FALSE(linea->enabled);
  // The key is held for one frame and released for another, so the next call is a new press and
  // not the same one held down. It also leaves P up at the end.
  auto tecla = [&] {
    engine::Input::setKey(engine::Key::P, true);
    mundo.stepFixedFrames(1);
    engine::Input::setKey(engine::Key::P, false);
    mundo.stepFixedFrames(1);
  };
  tecla();
  ASSERT_TRUE(nave->pausaDelMenu());
  EXPECT_TRUE(linea->enabled);
  EXPECT_TRUE(marcador->activeSelf());
  tecla();
  ASSERT_FALSE(nave->pausaDelMenu());
  EXPECT_FALSE(linea->enabled);
}

TEST(LandingApproach, PlatformArrivesAndEndsTheApproach) {
  engine::setLogQuiet(true);
  engine::World mundo;
  auto* nave = mundo.createObject("nave")->addComponent<class_nave>();
  nave->mundoActual = 11;
  nave->inabilitarTurbo = false;
  engine::GameObject* fuego = mundo.createObject("fuego");
  fuego->addComponent<destirarFuegoTurbina>();
  nave->objdestirarFuegoTurbina = fuego;
  engine::GameObject* llegada = mundo.createObject("llegada");
  llegada->transform().setPosition({0, 0, 0});
  engine::GameObject* aterrizar = mundo.createObject("aterrizar");
  // It starts inactive, so its becoming active is the sign that the approach has finished.
  aterrizar->setActive(false);
  auto* m = mundo.createObject("plataforma")->addComponent<moverFondoPlanetas>();
  m->objNave = nave;
  m->objllegadaMapa = llegada;
  m->objAterrizarNave = aterrizar;
  // The references are set before this frame, and the platform is placed after it, once the
  // components have run for the first time.
  mundo.stepFixedFrames(1);
  m->colocarObjetoPlaneta(40.0f, 0.0f);  // straight ahead: x already reached
  EXPECT_FLOAT_EQ(m->gameObject().transform().position().z, -40.0f);
  // With the flame stretched the turbo pace counts twice a second.
  int pasos = 0;
  // The cap on steps ends the loop if the platform never arrives, and the check after it then
  // fails instead of the test hanging.
  while (!aterrizar->activeSelf() && pasos < 5000) {
    mundo.stepFixedFrames(1);
    ++pasos;
  }
  EXPECT_TRUE(aterrizar->activeSelf());
  EXPECT_EQ(nave->Limite.pausaControl, 0);
  EXPECT_TRUE(m->limiteDerecho);
  EXPECT_TRUE(m->limiteInferior);
  // The approach has ended: nothing moves any more.
  const glm::vec3 donde = m->gameObject().transform().position();
  // The comparison is exact, so even a small drift during these frames would fail.
  mundo.stepFixedFrames(100);
  EXPECT_EQ(m->gameObject().transform().position(), donde);
}

}  // namespace
