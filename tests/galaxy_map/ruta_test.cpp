// Route tracing on the planet close-up: spacing, messages, poles, seeds.
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "engine/physics/collider.hpp"
#include "engine/random.hpp"
#include "engine/render/renderers.hpp"
#include "engine/settings.hpp"
#include "galaxy_map/clickEnObjeto.hpp"
#include "galaxy_map/clickEnPlanetaLadoNorte.hpp"
#include "galaxy_map/recalcularLineas.hpp"
#include "galaxy_map/ruta_rules.hpp"
#include "interface/class_idiomas.hpp"
#include "stages/coloresDelPlaneta.hpp"

namespace {

// Both limits belong to the accepted range. NaN compares false with everything, so it needs a
// defined outcome: it counts as too far and can never be accepted as a point.
TEST(RutaReglas, EspaciadoAceptaLosDosExtremos) {
  struct {
    float d;
    ruta::Espaciado esperado;
  } casos[] = {
      {0.49f, ruta::Espaciado::Cerca},    {0.5f, ruta::Espaciado::Aceptado}, {1.2f, ruta::Espaciado::Aceptado},
      {2.0f, ruta::Espaciado::Aceptado},  {2.01f, ruta::Espaciado::Lejos},   {0.0f, ruta::Espaciado::Cerca},
      {NAN, ruta::Espaciado::Lejos},
  };
  for (const auto& c : casos) EXPECT_EQ(ruta::espaciado(c.d, 0.5f, 2.0f), c.esperado) << c.d;
}

// No value means the point is accepted. Otherwise the text is joined from the reason, the
// separator and the number, as in "close" + ", left " + 7.
TEST(RutaReglas, UnPuntoRechazadoDiceSiQuedaCercaOLejosYLosToquesRestantes) {
  struct {
    float d;
    const char* mensaje;  // null: accepted
  } casos[] = {{0.2f, "close, left 7"}, {0.5f, nullptr}, {2.0f, nullptr}, {2.5f, "far, left 7"}, {NAN, "far, left 7"}};
  for (const auto& c : casos) {
    auto r = ruta::rechazoEspaciado(c.d, 0.5f, 2.0f, "close", "far", ", left ", 7);
    // The fallback text turns a wrongly accepted distance into a readable mismatch, where reading
    // the empty optional directly would throw.
    if (c.mensaje)
      EXPECT_EQ(r.value_or("(accepted)"), c.mensaje) << c.d;
    else
      EXPECT_FALSE(r.has_value()) << c.d;
  }
}

// Only one missing pole is reported at a time. With neither connected the answer is the south, so
// the north is named only once the south is there.
TEST(RutaReglas, EntradaPideLosDosPolosYNombraPrimeroElSur) {
  struct {
    bool norte, sur;
    ruta::Entrada esperado;
  } casos[] = {
      {false, false, ruta::Entrada::FaltaSur},
      {true, false, ruta::Entrada::FaltaSur},
      {false, true, ruta::Entrada::FaltaNorte},
      {true, true, ruta::Entrada::Entrar},
  };
  for (const auto& c : casos) EXPECT_EQ(ruta::entrada(c.norte, c.sur), c.esperado) << c.norte << c.sur;
}

// The angle lies in the xz plane and goes from 0 to 180 degrees, as the sign of z is dropped. The
// conversion divides by 3.1415, so a half turn gives about 180.005. The tolerance of 0.001 is
// finer than that difference, and than the 0.0013 at 45 degrees, so using an exact pi in the rule
// would fail here.
TEST(RutaReglas, AnguloDeSemillaUsaLaConstanteDeLaRuta) {
  const glm::vec3 o{0.0f};
  struct {
    glm::vec3 b;
    float grados;
  } casos[] = {
      {{1, 0, 0}, 0.0f},
      {{0, 5, 1}, 90.0f * 3.14159265f / 3.1415f},   // y is not part of the angle
      {{-1, 0, 0}, 180.0f * 3.14159265f / 3.1415f},
      {{0, 0, -1}, 90.0f * 3.14159265f / 3.1415f},  // the absolute value
      {{1, 0, 1}, 45.0f * 3.14159265f / 3.1415f},
  };
  for (const auto& c : casos) EXPECT_NEAR(ruta::anguloSegmento(o, c.b), c.grados, 1e-3f);
}

// A route of n points has n - 1 segments, so with 0 or 1 points there is nothing to average and
// the mean must be 0, not 0 / 0.
TEST(RutaReglas, SemillasDeRutasCortasNoDanNaN) {
  for (size_t n : {0u, 1u}) {
    const ruta::Semillas s = ruta::semillas(std::vector<glm::vec3>(n, glm::vec3(1.0f)));
    EXPECT_EQ(s.angulos.size(), n);
    EXPECT_EQ(s.longitudMedia, 0.0f);
    EXPECT_EQ(s.sumaLongitudes, 0.0f);
  }
  // The segments measure 1 and 2. The mean divides by those two segments, not by the three points:
  // 3 / 2 = 1.5. Entry 0 stays 0 because the first point has no segment leading to it, and the
  // seed distance is 50 times the sum.
  const ruta::Semillas s = ruta::semillas({{0, 0, 0}, {1, 0, 0}, {1, 0, 2}});
  EXPECT_EQ(s.angulos[0], 0.0f);
  EXPECT_EQ(s.longitudes[0], 0.0f);
  EXPECT_FLOAT_EQ(s.sumaLongitudes, 3.0f);
  EXPECT_FLOAT_EQ(s.longitudMedia, 1.5f);
  EXPECT_FLOAT_EQ(ruta::distanciaSemilla(s.sumaLongitudes), 150.0f);
}

// The mix grows from 0 at length 0.5 to 1 at length 2 and is clamped outside. At 1.25 it is 0.75 /
// 1.5 = 0.5, so the green of white has dropped halfway towards the 0 of red.
TEST(RutaReglas, ColorVaDeBlancoAlColorDelPlaneta) {
  const engine::Color rojo{1, 0, 0, 1};
  struct {
    float d;
    float verde;
  } casos[] = {{0.5f, 1.0f}, {1.25f, 0.5f}, {2.0f, 0.0f}, {0.1f, 1.0f}, {9.0f, 0.0f}};
  for (const auto& c : casos)
    EXPECT_NEAR(ruta::mezclaDesdeBlanco(rojo, ruta::mezclaLongitud(c.d)).g, c.verde, 1e-6f) << c.d;
}

// A close-up: the text table, the route line, a planet with its two poles and the tracer.
class Trazado : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
    // One test compares with the literal English text "Entering...", so the language is fixed
    // before the text table is created and gets its first frame.
    engine::settings().setString("IdiomaElegido", "en");
    world.createScene("mapa");
    tabla = world.createObject("objetoIdioma")->addComponent<class_idiomas>();
    engine::GameObject* l = world.createObject("ruta");
    l->setTag("trazadorRutaEntradaMapa");
    linea = l->addComponent<engine::LineRenderer>();
    planeta = world.createObject("mundoCrac");
    planeta->setTag("planetaCrac");
    colliderPlaneta = planeta->addComponent<engine::SphereCollider>();
    planeta->addComponent<recalcularLineas>();
    colores = planeta->addComponent<coloresDelPlaneta>();
    // Pure red and pure blue differ from each other and from white, so the colour test can tell an
    // unmixed segment from a fully coloured one.
    colores->colorPlaneta1 = {255, 0, 0, 255};
    colores->colorPlaneta2 = {0, 0, 255, 255};
    for (const char* polo : {"poloNortePlaneta", "poloSurPlaneta"}) {
      engine::GameObject* p = world.createObject(polo);
      p->transform().setParent(&planeta->transform());
      (std::string(polo) == "poloNortePlaneta" ? colliderNorte : colliderSur) = p->addComponent<engine::SphereCollider>();
      p->addComponent<recalcularLineas>();
    }
    // The rock has a collider but, unlike the planet and the poles, no recalcularLineas. It stands
    // for a hit on something that cannot carry a route.
    otro = world.createObject("roca")->addComponent<engine::SphereCollider>();
    tracer = world.createObject("camaraPlaneta")->addComponent<clickEnObjeto>();
    // One frame lets the components start before a test touches anything.
    world.stepFixedFrames(1);
  }
  // The hit is built by hand, so exact points can be tested without a camera or a ray. It lives on
  // the stack and is valid only during the call.
  void tocar(engine::Collider* c, glm::vec3 punto) {
    engine::RaycastHit h;
    h.point = punto;
    h.collider = c;
    tracer->trazarImpacto(&h);
  }
  // Builds the expected message the way the tracer words it: the text for the key, the "touches
  // left" text and the number.
  std::string restantes(const std::string& clave, int n) { return tabla->texto(clave) + tabla->toquesRestantes + std::to_string(n); }

  engine::World world;
  prueba::AjustesPropios ajustes_{"ruta_trazado"};
  class_idiomas* tabla = nullptr;
  engine::LineRenderer* linea = nullptr;
  engine::GameObject* planeta = nullptr;
  engine::SphereCollider *colliderPlaneta = nullptr, *colliderNorte = nullptr, *colliderSur = nullptr, *otro = nullptr;
  coloresDelPlaneta* colores = nullptr;
  clickEnObjeto* tracer = nullptr;
};

TEST_F(Trazado, CadaToqueDejaSuMensaje) {
  // A null hit stands for a touch that met nothing.
  tracer->trazarImpacto(nullptr);
  EXPECT_EQ(tracer->mensaje(), tabla->infoPresionaPlaneta);
  tocar(otro, {0, 0, 0});
  EXPECT_EQ(tracer->mensaje(), tabla->noPuntosRuta);
  // The first point has no predecessor, so no spacing applies. It leaves 24 touches of a route
  // that holds 25.
  tocar(colliderPlaneta, {0, 0, 0});
  EXPECT_EQ(tracer->mensaje(), restantes("infoPunto", 24));
  EXPECT_EQ(tracer->planetaActual.get(), planeta);
  // Distances count from the last accepted point, still the origin here: 0.3 is too near and 2.5
  // too far. Rejected touches use up nothing, so the number stays at 24.
  tocar(colliderPlaneta, {0.3f, 0, 0});
  EXPECT_EQ(tracer->mensaje(), restantes("puntocerca", 24));
  tocar(colliderPlaneta, {2.5f, 0, 0});
  EXPECT_EQ(tracer->mensaje(), restantes("puntolejos", 24));
  tocar(colliderPlaneta, {0.5f, 0, 0});  // exactly 0.5
  tocar(colliderPlaneta, {2.5f, 0, 0});  // exactly 2
  EXPECT_EQ(tracer->mensaje(), restantes("infoPunto", 22));
  EXPECT_EQ(linea->positionCount(), 3);
  EXPECT_EQ(tracer->indiceCoordenada, 3);
}

TEST_F(Trazado, LosDosPolosAbrenLaEntrada) {
  // Nothing drawn yet: both poles are missing, and the south one is named.
  EXPECT_FALSE(tracer->puedeEntrarAlPlaneta());
  EXPECT_EQ(tracer->mensaje(), tabla->noConectadoSur);
  tocar(colliderNorte, {0, 1, 0});  // the first point may be a pole
  EXPECT_TRUE(tracer->getColisionoPoloNorte());
  ASSERT_TRUE(tracer->brilloNortePlaneta);
  // The glow sits at the touched point, moved by -0.5 in z.
  EXPECT_EQ(tracer->brilloNortePlaneta->transform().position(), glm::vec3(0, 1, -0.5f));
  // This touch is 1 away from the last point and would pass the spacing rule, so the refusal comes
  // from the pole being marked already. It adds no point to the line.
  tocar(colliderNorte, {0, 2, 0});
  EXPECT_EQ(tracer->mensaje(), tabla->puntoYaMarcado);
  EXPECT_FALSE(tracer->puedeEntrarAlPlaneta());
  EXPECT_EQ(tracer->mensaje(), tabla->noConectadoSur);
  tocar(colliderPlaneta, {0, 0, 0});
  tocar(colliderSur, {0, -1, 0});
  // The point that completes the route is a point like the others; only a
  // point after it says the journey can start.
  EXPECT_EQ(tracer->mensaje(), restantes("infoPunto", 22));
  // With both poles connected a further touch only reports that the journey can start. The line
  // keeps its three points: north, planet and south.
  tocar(colliderPlaneta, {0, -2, 0});
  EXPECT_EQ(tracer->mensaje(), tabla->empezarViajeAPlaneta);
  EXPECT_EQ(linea->positionCount(), 3);
  EXPECT_TRUE(tracer->puedeEntrarAlPlaneta());
  EXPECT_EQ(tracer->mensaje(), "Entering...");

  // The reset hides the glow without destroying it, clears both poles and sets the index to 0, yet
  // the line is left with one position and not none.
  tracer->reiniciarIndiceCoordenadas();
  EXPECT_FALSE(tracer->brilloNortePlaneta->activeSelf());
  EXPECT_FALSE(tracer->getColisionoPoloSur());
  EXPECT_EQ(tracer->indiceCoordenada, 0);
  EXPECT_EQ(linea->positionCount(), 1);
  tocar(colliderSur, {0, -1, 0});
  // Only the south has been touched since the reset. A north flag left over from the first route
  // would let the entry through here.
  EXPECT_FALSE(tracer->puedeEntrarAlPlaneta());
  EXPECT_EQ(tracer->mensaje(), tabla->noConectadoNorte);
}

// The older tap-only tracer: one point per tap on any route holder, 0.2 to 0.6
// apart, at most 15; poles are points like any other.
TEST_F(Trazado, ElTrazadorAntiguoDejaUnPuntoPorToque) {
  auto* viejo = world.createObject("camaraVieja")->addComponent<clickEnPlanetaLadoNorte>();
  world.stepFixedFrames(1);
  // A null collider is turned into a null hit, so the table can also express a touch that meets
  // nothing.
  auto tocarViejo = [&](engine::Collider* c, glm::vec3 p) {
    engine::RaycastHit h;
    h.point = p;
    h.collider = c;
    viejo->tocarImpacto(c ? &h : nullptr);
  };
  auto quedan = [&](const char* clave, int n) { return restantes(clave, n); };
  struct Caso {
    const char* que;
    engine::Collider* c;
    glm::vec3 p;
    std::string mensaje;
    int puntos;
  } casos[] = {
      {"nothing hit", nullptr, {0, 0, 0}, tabla->infoPresionaPlaneta, 0},
      {"not a route holder", otro, {0, 0, 0}, tabla->noPuntosRuta, 0},
      {"first point anywhere", colliderPlaneta, {0, 0, 0}, quedan("infoPunto", 14), 1},
      {"too close", colliderPlaneta, {0.1f, 0, 0}, quedan("puntocerca", 14), 1},
      {"too far", colliderPlaneta, {0.7f, 0, 0}, quedan("puntolejos", 14), 1},
      {"exactly 0.2", colliderPlaneta, {0.2f, 0, 0}, quedan("infoPunto", 13), 2},
      {"a pole is a plain point", colliderNorte, {0.8f, 0, 0}, quedan("infoPunto", 12), 3},
  };
  // The cases run in order on one route, each relying on the points before it. The pole at 0.8 is
  // accepted because it lies 0.6 from the point at 0.2, which is the upper limit.
  for (const Caso& c : casos) {
    tocarViejo(c.c, c.p);
    EXPECT_EQ(viejo->mensaje(), c.mensaje) << c.que;
    EXPECT_EQ(viejo->indiceCoordenada, c.puntos) << c.que;
  }
  EXPECT_FALSE(tracer->getColisionoPoloNorte());
  viejo->reiniciarIndiceCoordenadas();
  EXPECT_EQ(viejo->indiceCoordenada, 0);
  EXPECT_EQ(linea->positionCount(), 3) << "the line keeps its points";
  // The index is 0 after the reset, yet the next touch is refused, so the limit of 15 is judged by
  // the positions on the line and not by the index.
  linea->setPositionCount(15);
  tocarViejo(colliderPlaneta, {0, 0, 0});
  EXPECT_EQ(viejo->mensaje(), tabla->noPuntosRuta) << "a full route";
}

// The points are 1 apart, well within the spacing, so only the lowered maximum can stop the
// fourth.
TEST_F(Trazado, LaRutaLlenaNoAceptaMas) {
  tracer->indiceCoordenadasMax = 3;
  for (int i = 0; i < 4; ++i) tocar(colliderPlaneta, {static_cast<float>(i), 0, 0});
  EXPECT_EQ(linea->positionCount(), 3);
  EXPECT_EQ(tracer->mensaje(), tabla->noPuntosRuta);
}

TEST_F(Trazado, SemillasYColoresDeLaRuta) {
  // A fixed seed makes the random choice of planet colour repeatable.
  engine::Random::seed(7);
  // The segments are 0.5 and 2 long, the two ends of the colour mix. Their sum 2.5 gives a
  // distance of 125 and their mean is 1.25.
  for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(0.5f, 0, 0), glm::vec3(0.5f, 0, 2)}) tocar(colliderPlaneta, p);
  tracer->calculoDistanciasAngulos();
  EXPECT_EQ(tracer->getlongitudRuta(), 3);
  EXPECT_FLOAT_EQ(tracer->getDistancia(), 50.0f * 2.5f);
  EXPECT_FLOAT_EQ(tracer->getDistanciaEnemigos(), 1.25f);
  ASSERT_EQ(tracer->anguloSemilla.size(), 3u);
  EXPECT_EQ(tracer->anguloSemilla[0], 0.0f);
  EXPECT_NEAR(tracer->anguloSemilla[2], 90.0f * 3.14159265f / 3.1415f, 1e-3f);
  // One colour per point: the first segment (0.5 long) is white, the second (2) a planet colour,
  // and the last entry repeats it instead of staying empty.
  ASSERT_EQ(colores->arregloColores.size(), 3u);
  EXPECT_EQ(colores->conteo, 3);
  EXPECT_EQ(colores->arregloColores[0], (Color32{255, 255, 255, 255}));
  const Color32 c = colores->arregloColores[1];
  // Either planet colour is accepted, so the test does not depend on which one the random
  // generator picks.
  EXPECT_TRUE(c == colores->colorPlaneta1 || c == colores->colorPlaneta2);
  EXPECT_EQ(colores->arregloColores[2], c);
}

TEST_F(Trazado, SinPlanetaNiLineaNadaSeRompe) {
  tracer->calculoDistanciasAngulos();  // no line touched yet, no planet
  EXPECT_EQ(tracer->getlongitudRuta(), 0);
  EXPECT_EQ(tracer->getDistanciaEnemigos(), 0.0f);
  tracer->reiniciarIndiceCoordenadas();
  tocar(otro, {0, 0, 0});
  tocar(colliderPlaneta, {0, 0, 0});
  world.destroy(planeta);
  // The destruction is carried out here, so the calls below meet a planet that is really gone.
  // From this point the fixture's pointers to the planet and its components must not be used.
  world.flushDestroyed();
  tracer->calculoDistanciasAngulos();
  tracer->reiniciarIndiceCoordenadas();
  // One point was placed before the planet went. It counts as the route length, but it forms no
  // segment, so the mean must again avoid 0 / 0.
  EXPECT_EQ(tracer->getlongitudRuta(), 1);
  EXPECT_FALSE(std::isnan(tracer->getDistanciaEnemigos()));
}

}  // namespace
