/*
 * The tests here drive the floating numbers that pop up over the play field, first in a hand-built
 * world and then under the stage's own canvas template. The fixture makes a bare number and calls
 * its initialisers directly, which isolates placement, text, colour, rising and blinking. Later
 * tests go through the creation functions, which also attach the number to the canvas and schedule
 * its destruction. Time moves only when a test steps the world, so positions, blink colours and
 * lifetimes can be worked out exactly from the 0.02 s step.
 */
#include "interface/quemonazoResistencia.hpp"

#include <climits>

#include <gtest/gtest.h>

namespace {

// None of the blink colours red, yellow and blue is magenta, so a magenta result can only come
// from the colour a test passed or from blink state 4.
constexpr engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

// Positions go through parent transforms and add up 0.1 at a time in float, so they are compared
// per axis within 1e-4 and not for equality.
void expectCerca(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The canvas stands away from the origin so that a world position taken for a local one gives a
// different result, and the target has a height of 5 so that flattening to y = 0 shows. The world
// owns the objects; the pointers are only borrowed.
class FloatingNumber : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
    canvas = world.createObject("CanvasNumericos");
    canvas->transform().setPosition({10.0f, 0.0f, 20.0f});
    objetivo = world.createObject("objetivo");
    objetivo->transform().setPosition({3.0f, 5.0f, -7.0f});
  }
  void TearDown() override { engine::setLogQuiet(false); }

  // A bare number object made by hand, as a template would make it.
  quemonazoResistencia* crearSuelto(float velocidad = 5.0f) {
    engine::GameObject* o = world.createObject("numero");
    // With false the number keeps its local transform under the canvas, so its place in the world
    // takes in the canvas offset until an initialiser sets it.
    o->transform().setParent(&canvas->transform(), false);
    auto* texto = o->addComponent<engine::ui::Text>();
    texto->color = engine::colors::white;
    texto->fontSize = 0;
    auto* q = o->addComponent<quemonazoResistencia>();
    q->velocidadAscendente = velocidad;
    return q;
  }

  engine::World world;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* objetivo = nullptr;
};

// Initialisers that take a transform keep its x and z but put y at 0, so the target's height of 5
// is dropped. The ones ending in 2 take a world point and keep its y of 6. The level-up one reads
// its point in canvas space and flattens y as well: x is 10 - 150 = -140 and z is 20 + 0 = 20.
TEST_F(FloatingNumber, InitialisersPlaceAndFill) {
  struct Caso {
    const char* nombre;
    void (*iniciar)(quemonazoResistencia&, const engine::Transform&);
    glm::vec3 posicionMundo;
    const char* texto;
    engine::Color color;
    int tamano;
    bool parpadeo;
  };
  const glm::vec3 punto{4.0f, 6.0f, -2.0f};
  const Caso casos[] = {
      {"Inicializar", [](quemonazoResistencia& q, const engine::Transform& t) { q.Inicializar(-12, t); },
       {3.0f, 0.0f, -7.0f}, "-12", engine::colors::white, 0, false},
      {"InicializarCadena",
       [](quemonazoResistencia& q, const engine::Transform& t) { q.InicializarCadena("CRITICAL HIT 8", t, kMagenta); },
       {3.0f, 0.0f, -7.0f}, "CRITICAL HIT 8", kMagenta, 0, false},
      {"InicializarCadena con parpadeo",
       [](quemonazoResistencia& q, const engine::Transform& t) {
         q.InicializarCadena("RAGE", t, engine::colors::white, 35, true);
       },
       {3.0f, 0.0f, -7.0f}, "RAGE", engine::colors::white, 35, true},
      {"Inicializar2", [](quemonazoResistencia& q, const engine::Transform&) { q.Inicializar2(7, {4.0f, 6.0f, -2.0f}); },
       punto, "7", engine::colors::white, 0, false},
      {"InicializarCadena2",
       [](quemonazoResistencia& q, const engine::Transform&) {
         q.InicializarCadena2("+5", {4.0f, 6.0f, -2.0f}, engine::colors::green);
       },
       punto, "+5", engine::colors::green, 0, false},
      {"InicializarCadenaLevelUp (local to the canvas)",
       [](quemonazoResistencia& q, const engine::Transform&) {
         q.InicializarCadenaLevelUp("LEVEL UP 3", {-150.0f, -50.0f, 0.0f}, kMagenta, 35, true);
       },
       {10.0f - 150.0f, 0.0f, 20.0f}, "LEVEL UP 3", kMagenta, 35, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    quemonazoResistencia* q = crearSuelto();
    // A number waits at the hidden point from the moment its component is added, before any frame
    // runs, so it can't flash at the canvas before it is initialised.
    expectCerca(q->transformTexto().position(), quemonazoResistencia::kPuntoEscondido);
    c.iniciar(*q, objetivo->transform());
    expectCerca(q->transformTexto().position(), c.posicionMundo);
    EXPECT_EQ(q->texto(), c.texto);
    EXPECT_EQ(q->color(), c.color);
    EXPECT_EQ(q->tamano(), c.tamano);
    EXPECT_EQ(q->IsBlink(), c.parpadeo);
  }
}

// Up the screen is +z, so y must stay at 2 throughout. At speed 5 a 0.02 s step adds 5 * 0.02 =
// 0.1, which makes 0.5 after five steps.
TEST_F(FloatingNumber, RisesEveryFrameByGameTime) {
  quemonazoResistencia* q = crearSuelto(5.0f);
  q->Inicializar2(1, {0.0f, 2.0f, 0.0f});
  for (int paso = 1; paso <= 5; ++paso) {
    world.step(0.02);
    expectCerca(q->transformTexto().position(), {0.0f, 2.0f, 0.1f * static_cast<float>(paso)});
  }
  // With the time scale at 0 the steps still run but game time adds nothing, so the number has to
  // hold at 0.5.
  world.setTimeScale(0.0f);
  world.step(0.02);
  world.step(0.02);
  expectCerca(q->transformTexto().position(), {0.0f, 2.0f, 0.5f});

  // Rising doesn't wait for an initialiser: a number still at the hidden point drifts by the same
  // 0.1 a step.
  quemonazoResistencia* escondido = crearSuelto(5.0f);
  world.setTimeScale(1.0f);
  world.step(0.02);
  expectCerca(escondido->transformTexto().position(), {-1000.0f, 0.0f, -1000.0f + 0.1f});
}

TEST_F(FloatingNumber, BlinksRedYellowBlueEveryFiftyMilliseconds) {
  quemonazoResistencia* q = crearSuelto();
  // The white given here never shows after a step, because the first one already turns the text
  // red. That change comes at 0.02 s, so the next is due after 0.07 s: tick 3 (0.06 s) is too
  // early and tick 4 (0.08 s) makes it.
  q->InicializarCadena("RAGE", objetivo->transform(), engine::colors::white, 20, true);
  // Frames of one 0.02 s tick: a change is due once game time passes the last change + 0.05 s,
  // that is at ticks 1, 4, 7, 10, ...
  const engine::Color esperado[] = {engine::colors::red,    engine::colors::red,    engine::colors::red,
                                    engine::colors::yellow, engine::colors::yellow, engine::colors::yellow,
                                    engine::colors::blue,   engine::colors::blue,   engine::colors::blue,
                                    engine::colors::red};
  for (int tick = 1; tick <= 10; ++tick) {
    world.step(0.02);
    ASSERT_EQ(world.ticks(), tick);
    EXPECT_EQ(q->color(), esperado[tick - 1]) << "tick " << tick;
  }

  // The last change was at 0.20 s, so yellow would come at tick 13 (0.26 s). Five steps at normal
  // speed would pass that point, which makes a lasting red proof of the pause.
  world.setTimeScale(0.0f);
  for (int i = 0; i < 5; ++i) world.step(0.02);
  EXPECT_EQ(q->color(), engine::colors::red) << "paused: no blinking";
}

// States 1 to 3 form the cycle red, yellow, blue and back to 1. State 4 paints magenta and joins
// the cycle at 1, while 0 and 7 stand for values outside it: they must leave both the colour and
// the state as they were.
TEST_F(FloatingNumber, BlinkStates) {
  struct {
    int estado;
    engine::Color color;
    int siguiente;
  } casos[] = {{1, engine::colors::red, 2},    {2, engine::colors::yellow, 3}, {3, engine::colors::blue, 1},
               {4, kMagenta, 1},               {0, engine::colors::green, 0},  {7, engine::colors::green, 7}};
  for (const auto& c : casos) {
    quemonazoResistencia* q = crearSuelto();
    q->InicializarCadena2("x", {}, engine::colors::green);
    q->colorTextEnergiaActual = c.estado;
    q->isBlink = true;
    // Setting the blink time to the present makes a change due on the very next step, so each row
    // needs one step only.
    q->tiempoBlink = static_cast<float>(world.time());
    world.step(0.02);
    EXPECT_EQ(q->color(), c.color) << "state " << c.estado;
    EXPECT_EQ(q->colorTextEnergiaActual, c.siguiente) << "state " << c.estado;
  }
  quemonazoResistencia* fijo = crearSuelto();
  fijo->InicializarCadena2("x", {}, engine::colors::green);
  world.step(0.02);
  EXPECT_EQ(fijo->color(), engine::colors::green) << "no blinking unless asked";
}

TEST_F(FloatingNumber, DamageSourcesShowTheNegatedNumberUnderTheCanvas) {
  // The creators take the damage as a positive amount and show it negated. They are given no
  // canvas, so the parent check proves that they find it themselves.
  engine::Ref<engine::GameObject> o = mostrarDanio(12, objetivo->transform(), kMagenta);
  ASSERT_TRUE(o);
  auto* q = o->getComponent<quemonazoResistencia>();
  // The text reference has to point into the new copy; the next check pins it to the copy's own
  // root object.
  ASSERT_TRUE(q->numero);
  EXPECT_EQ(&q->numero->gameObject(), o.get()) << "the template's text is its root";
  EXPECT_EQ(o->transform().parent(), &canvas->transform());
  EXPECT_EQ(q->texto(), "-12");
  EXPECT_EQ(q->color(), kMagenta);
  expectCerca(q->transformTexto().position(), {3.0f, 0.0f, -7.0f});
  EXPECT_EQ(o->transform().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

  // Three lifetimes run side by side: the template's 1 s, an explicit 0.5 s and an explicit 1 s.
  // The checks fall at 0.4, 0.6 and 1.1 s, on either side of each end. A Ref turns false once its
  // object is destroyed, so it can still be tested afterwards.
  engine::Ref<engine::GameObject> punto = mostrarDanioEn(3, {1.0f, 2.0f, 3.0f}, engine::colors::red, 0.5);
  engine::Ref<engine::GameObject> cadena = mostrarCadena("CRITICAL HIT 8", objetivo->transform(),
                                                         engine::colors::white, 1.0, 0, false);
  ASSERT_TRUE(punto && cadena);
  EXPECT_EQ(punto->getComponent<quemonazoResistencia>()->texto(), "-3");
  expectCerca(punto->transform().position(), {1.0f, 2.0f, 3.0f});

  // Destroyed by the creator's schedule: own lifetime (1 s in the template) or the given one.
  world.runFor(0.4);
  EXPECT_TRUE(o && punto && cadena);
  world.runFor(0.2);
  EXPECT_FALSE(punto);
  EXPECT_TRUE(o && cadena);
  world.runFor(0.5);
  EXPECT_FALSE(o);
  EXPECT_FALSE(cadena);
}

TEST_F(FloatingNumber, LevelPopupSitsInTheCanvasForTwoSeconds) {
  engine::Ref<engine::GameObject> o = mostrarLevelUp("LEVEL UP 3", {-150.0f, -50.0f, 0.0f}, kMagenta, 35, true);
  ASSERT_TRUE(o);
  auto* q = o->getComponent<quemonazoResistencia>();
  // The height of -50 is flattened to 0 in canvas space too, so only x and z place the popup.
  expectCerca(q->transformTexto().localPosition(), {-150.0f, 0.0f, 0.0f});
  EXPECT_EQ(q->tamano(), 35);
  world.step(0.02);
  EXPECT_EQ(q->color(), engine::colors::red) << "blinking replaces the given colour at once";
  // Together with the step above this reaches 1.92 s, just short of the two seconds; the next run
  // ends at 2.12 s, past them.
  world.runFor(1.9);
  EXPECT_TRUE(o);
  world.runFor(0.2);
  EXPECT_FALSE(o);
}

TEST_F(FloatingNumber, MissingPiecesAreSkipped) {
  // Errors and warnings are added together so the test holds whichever level reports the unknown
  // template. Quiet logging doesn't stop the counting.
  int errores = engine::logCount(engine::LogLevel::Error) + engine::logCount(engine::LogLevel::Warning);
  EXPECT_EQ(crearQuemonazo({0, 0, 0}, "noHayTalPlantilla"), nullptr);
  EXPECT_GT(engine::logCount(engine::LogLevel::Error) + engine::logCount(engine::LogLevel::Warning), errores);

  world.destroy(canvas);
  // The flush carries out the destruction now, so the next number finds no canvas. The fixture's
  // canvas pointer must not be used from here on.
  world.flushDestroyed();
  // Without a canvas the number is still made, as a root object, and keeps the same world
  // position.
  engine::Ref<engine::GameObject> sinCanvas = mostrarDanio(4, objetivo->transform(), engine::colors::red);
  ASSERT_TRUE(sinCanvas);
  EXPECT_EQ(sinCanvas->transform().parent(), nullptr);
  expectCerca(sinCanvas->transform().position(), {3.0f, 0.0f, -7.0f});

  EXPECT_EQ(negarDanio(12), -12);
  EXPECT_EQ(negarDanio(-5), 5);
  // INT_MIN has no positive counterpart in int: plain negation of -2147483648 would overflow, so
  // the result stops at 2147483647.
  EXPECT_EQ(negarDanio(INT_MIN), INT_MAX);
}

}  // namespace

namespace {

// The fixture's canvas is only moved, so world and canvas axes agree there. This canvas is tilted
// and scaled, which would bend or stretch a rise applied in local space; the checks therefore read
// world positions.
TEST(FloatingNumberStage, WorldPlacesHoldUnderTheTiltedScaledStageCanvas) {
  engine::World world;
  engine::setLogQuiet(true);
  engine::GameObject* canvas = world.instantiate(engine::Template{"interfaz/CanvasNumericos"});
  ASSERT_TRUE(canvas);
  // The creators get no canvas argument, so this name is what links the number to the object made
  // here.
  canvas->setName("CanvasNumericos");
  engine::GameObject* objetivo = world.createObject("objetivo");
  objetivo->transform().setPosition({-12.0f, 3.0f, 4.0f});

  engine::Ref<engine::GameObject> o = mostrarDanio(9, objetivo->transform(), engine::colors::red);
  ASSERT_TRUE(o);
  auto* q = o->getComponent<quemonazoResistencia>();
  EXPECT_EQ(q->texto(), "-9");
  glm::vec3 inicio = q->transformTexto().position();
  EXPECT_NEAR(inicio.x, -12.0f, 1e-3f);
  EXPECT_NEAR(inicio.y, 0.0f, 1e-3f);
  EXPECT_NEAR(inicio.z, 4.0f, 1e-3f);
  world.step(0.02);
  glm::vec3 luego = q->transformTexto().position();
  EXPECT_NEAR(luego.x, inicio.x, 1e-3f);
  EXPECT_NEAR(luego.y, 0.0f, 1e-3f);
  // The speed is read from the copy because the template sets it, and the wider 1e-3 tolerance
  // leaves room for rounding through the tilt and scale.
  EXPECT_NEAR(luego.z - inicio.z, q->velocidadAscendente * 0.02f, 1e-3f) << "rises up the screen in world units";
  engine::setLogQuiet(false);
}

}  // namespace
