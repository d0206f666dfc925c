// The climate hazards: each kind's drain, its interval, its protecting skill,
// skipped drains that still advance the gate, the death below 0 energy, and the
// sand hazard's switch-off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../weapons/campo_armas.hpp"
#include "stages/conArenaconFrio.hpp"
#include "stages/congelado.hpp"
#include "stages/enRelampagos.hpp"
#include "stages/enTormentaGaseosa.hpp"
#include "stages/enllamas.hpp"

namespace {

// One ship on a small field with hazards added to it. The members objeto and clima point only to
// the hazard made last, so a test with two of them keeps the returned pointer if it needs the
// first.
struct Clima : CampoArmas {
  engine::GameObject* objeto = nullptr;
  climaDanino* clima = nullptr;
  // The hazard is armed or disarmed before any frame runs, so its first step already sees the
  // flag. The typed pointer is returned while the base pointer is kept for the shared checks.
  template <class T>
  T* crearClima(bool armado = true) {
    objeto = world.createObject("particulas");
    auto* c = objeto->addComponent<T>();
    c->empezarAQuitar = armado;
    clima = c;
    return c;
  }
  // Names and counts are parallel lists: slot 3 holds the name in one and its count of 1 in the
  // other. Both are refilled on each call, so a skill given earlier is lost.
  void darHabilidad(const std::string& nombre) {
    nave->nombreHabilidades.assign(40, "");
    nave->cantidadHabilidades.assign(40, 0);
    nave->nombreHabilidades[3] = nombre;
    nave->cantidadHabilidades[3] = 1;
  }
  // The level has to be set first, because the energy setter subtracts it: 51 - 1 leaves 50.
  void energiaSana() {
    nave->setNiveles(1);
    nave->setEnergia(50 + 1);  // the setter stores its argument minus the level
  }
};

using Crear = std::function<climaDanino*(Clima&)>;
// One row for each kind of hazard. The Crear function hides the concrete type, so that a single
// loop can build all of them through the same base class.
struct Tipo {
  const char* nombre;
  Crear crear;
  const char* habilidadEs;  // null: PROTECCIONVI
  const char* habilidadEn;
  float intervalo;
  const char* efecto;
  bool arena;
};

// Three kinds share the fuegoFrio effect, so finding it proves that an effect was shown but not
// which of the three showed it. The intervals are either 1000 s, which means a single drain within
// a test, or 1 s.
std::vector<Tipo> tipos() {
  return {
      {"conArenaconFrio", [](Clima& c) -> climaDanino* { return c.crearClima<conArenaconFrio>(); }, "REACTOR POTENCIA",
       "POWER REACTOR", 1000.0f, "fuegoFrio(Clone)", true},
      {"congelado", [](Clima& c) -> climaDanino* { return c.crearClima<congelado>(); }, "PROTECCION I", "PROTECTION I",
       1000.0f, "fuegoFrio(Clone)", false},
      {"enllamas", [](Clima& c) -> climaDanino* { return c.crearClima<enllamas>(); }, "PROTECCION II", "PROTECTION II",
       1000.0f, "fuego(Clone)", false},
      {"enRelampagos", [](Clima& c) -> climaDanino* { return c.crearClima<enRelampagos>(); }, "PROTECCION IV",
       "PROTECTION IV", 1.0f, "relampago(Clone)", false},
      {"enTormentaGaseosa", [](Clima& c) -> climaDanino* { return c.crearClima<enTormentaGaseosa>(); }, nullptr, nullptr,
       1.0f, "fuegoFrio(Clone)", false},
  };
}

}  // namespace

// Saltado differs from Nada in that the gate moves on although nothing is drained. The new gate is
// the current time plus the interval, 5 + 1 = 6, and not the old gate plus the interval, 0 + 1 =
// 1. A gate left far behind therefore does not cause a run of drains to catch up.
TEST(Climas, GateRowPerBranch) {
  struct Caso {
    bool armado, gameOver, protegida, aterrizando;
    float proximo;
    double ahora;
    clima::Paso paso;
    float proximoDespues;
  } casos[] = {
      {false, false, false, false, 0.0f, 5.0, clima::Paso::Nada, 0.0f},     // unarmed: nothing, gate untouched
      {true, false, false, false, 6.0f, 5.0, clima::Paso::Nada, 6.0f},      // not due yet
      {true, false, false, false, 0.0f, 5.0, clima::Paso::Drena, 6.0f},     // due: drains, next in one interval
      {true, true, false, false, 0.0f, 5.0, clima::Paso::Saltado, 6.0f},    // game over: skipped, gate advances
      {true, false, true, false, 0.0f, 5.0, clima::Paso::Saltado, 6.0f},    // protected: skipped, gate advances
      {true, false, false, true, 0.0f, 5.0, clima::Paso::Saltado, 6.0f},    // landing: skipped, gate advances
  };
  for (const Caso& c : casos) {
    float p = c.proximo;
    EXPECT_EQ(clima::pasoDrenaje(p, c.ahora, 1.0f, c.armado, c.gameOver, c.protegida, c.aterrizando), c.paso);
    EXPECT_FLOAT_EQ(p, c.proximoDespues);
  }
}

// An energy of 0 is still alive and -1 is not. The two flags keep a ship that is already dead or
// in game over from being killed again by a further drain.
TEST(Climas, DeathOnlyBelowZeroAndNeverForAShipAlreadyDeadOrOver) {
  struct Caso {
    int energia;
    bool gameOver, yaMuerta, mata;
  } casos[] = {{-1, false, false, true}, {0, false, false, false}, {5, false, false, false},
               {-1, true, false, false}, {-1, false, true, false}};
  for (const Caso& c : casos) EXPECT_EQ(clima::mataDrenaje(c.energia, c.gameOver, c.yaMuerta), c.mata) << c.energia;
}

TEST(Climas, EachKindDrainsTwoAtItsIntervalAndShowsItsEffect) {
  for (const Tipo& t : tipos()) {
    SCOPED_TRACE(t.nombre);
    Clima c;
    // This name matches no kind's protection, so the skill list is filled but the drain still goes
    // through.
    c.darHabilidad("OTRA");
    c.energiaSana();
    climaDanino* h = t.crear(c);
    EXPECT_FLOAT_EQ(h->deltaQuitaVida, t.intervalo);
    c.world.stepFixedFrames(1);  // start: the protection is decided
    c.world.stepFixedFrames(1);  // the first armed step past 0 drains
    EXPECT_EQ(h->drenajes(), 1);
    EXPECT_EQ(c.nave->getEnergia(), 48);
    EXPECT_EQ(c.nave->conarena, t.arena);
    EXPECT_TRUE(c.world.find(t.efecto));
    // Three more seconds: only the 1 s kinds drain again.
    c.world.runFor(3.0);
    // A kind with a 1 s interval reaches 1 + 3 = 4 drains, while one with 1000 s stays at its
    // first.
    EXPECT_EQ(h->drenajes(), t.intervalo == 1.0f ? 4 : 1);
  }
}

// For the four kinds with a skill name, the language picks which of its two spellings the ship
// carries. For the gas storm it serves only as an on and off switch: the Spanish turn sets
// PROTECCION_VI and the English turn leaves it off, so that turn has to drain down to 48.
TEST(Climas, EachKindIsHeldOffByItsOwnProtectionInEitherLanguage) {
  for (const Tipo& t : tipos()) {
    for (const char* idioma : {"es", "en"}) {
      SCOPED_TRACE(std::string(t.nombre) + " " + idioma);
      Clima c;
      c.energiaSana();
      if (t.habilidadEs) {
        c.darHabilidad(std::string(idioma) == "es" ? t.habilidadEs : t.habilidadEn);
      } else {
        // The gas storm reads only PROTECCIONVI: a skill named like it does nothing.
        c.darHabilidad("PROTECCION VI");
        c.nave->PROTECCION_VI = std::string(idioma) == "es";
      }
      climaDanino* h = t.crear(c);
      // Read before any frame has run, so the comparison at the end covers the step that was
      // drained or skipped.
      const float antes = h->tiempoquitavida;
      c.world.stepFixedFrames(2);
      const bool protegida = t.habilidadEs || std::string(idioma) == "es";
      EXPECT_EQ(h->tengoProteccion, protegida);
      EXPECT_EQ(c.nave->getEnergia(), protegida ? 50 : 48);
      // The skipped drain still moved the gate one interval on.
      EXPECT_GT(h->tiempoquitavida, antes);
    }
  }
}

TEST(Climas, ASkillWithNoCountDoesNotProtect) {
  Clima c;
  c.energiaSana();
  c.darHabilidad("PROTECCION I");
  // The count is cleared after darHabilidad, which would set it back to 1. The name alone is then
  // still in the list, and it must not be enough.
  c.nave->cantidadHabilidades[3] = 0;
  c.crearClima<congelado>();
  c.world.stepFixedFrames(2);
  EXPECT_FALSE(c.clima->tengoProteccion);
  EXPECT_EQ(c.nave->getEnergia(), 48);
}

// A 1 s hazard is used because a 1000 s one would show no second drain whatever the flags did. Two
// seconds of landing and two of game over pass without a drain. The last second then brings the
// count from 1 to 2, where a gate that had stood still and was made up for would give several.
TEST(Climas, LandingAndGameOverSkipDrainsButTheIntervalGoesOn) {
  Clima c;
  c.darHabilidad("OTRA");
  c.energiaSana();
  auto* h = c.crearClima<enRelampagos>();
  c.world.stepFixedFrames(2);
  ASSERT_EQ(h->drenajes(), 1);
  c.nave->aterrizarNavePlaneta = true;
  c.world.runFor(2.0);
  c.nave->aterrizarNavePlaneta = false;
  c.nave->GameOver(true);
  c.world.runFor(2.0);
  c.nave->GameOver(false);
  EXPECT_EQ(h->drenajes(), 1);
  EXPECT_EQ(c.nave->getEnergia(), 48);
  // The gate kept moving: the next drain is at most one interval away, not at once in a burst.
  c.world.runFor(1.0);
  EXPECT_EQ(h->drenajes(), 2);
}

// The level of 1 is taken off by the setter, so the ship starts with 2 or 1. The drain of 2 leaves
// 0, which costs no life, or -1, which costs one of the three and refills the energy.
TEST(Climas, ADrainToExactlyZeroDoesNotKillButBelowZeroDoes) {
  for (int energia : {2, 1}) {
    SCOPED_TRACE(energia);
    Clima c;
    c.darHabilidad("OTRA");
    c.nave->setNiveles(1);
    c.nave->vidas = 3;
    c.nave->setEnergia(energia + 1);
    c.crearClima<enRelampagos>();
    c.world.stepFixedFrames(2);
    if (energia == 2) {
      EXPECT_EQ(c.nave->getEnergia(), 0);
      EXPECT_EQ(c.nave->getVidas(), 3);
    } else {
      EXPECT_EQ(c.nave->getVidas(), 2);
      EXPECT_GT(c.nave->getEnergia(), 0);  // the death refilled it
    }
  }
}

// The ship starts with energy 1, so a single drain of 2 is enough to kill it. Both hazards are due
// in the same step, and the lives have to go from 3 to 2, not to 1.
TEST(Climas, TwoHazardsInOneStepKillTheShipOnce) {
  Clima c;
  c.darHabilidad("OTRA");
  c.nave->setNiveles(1);
  c.nave->vidas = 3;
  c.nave->setEnergia(1 + 1);
  c.crearClima<enRelampagos>();
  c.crearClima<enTormentaGaseosa>();
  c.world.stepFixedFrames(2);
  EXPECT_EQ(c.nave->getVidas(), 2);
}

TEST(Climas, AnUnarmedHazardDoesNothing) {
  Clima c;
  c.darHabilidad("OTRA");
  c.energiaSana();
  c.crearClima<enRelampagos>(false);
  // Three seconds would give an armed hazard of this kind several drains, so a count of 0 shows
  // that the flag held it back.
  c.world.runFor(3.0);
  EXPECT_EQ(c.clima->drenajes(), 0);
  EXPECT_EQ(c.nave->getEnergia(), 50);
}

TEST(Climas, SandSwitchOffClearsSandAndSnowAndSparesAMissingShip) {
  Clima c;
  c.darHabilidad("OTRA");
  c.energiaSana();
  c.crearClima<conArenaconFrio>();
  c.world.stepFixedFrames(2);
  ASSERT_TRUE(c.nave->conarena);
  c.nave->connieve = true;
  // The flags are read with no frame run in between, so the clearing has to happen during the
  // switch-off itself. The snow flag was raised by the test just before, yet the sand hazard
  // clears it too.
  c.objeto->setActive(false);
  EXPECT_FALSE(c.nave->conarena);
  EXPECT_FALSE(c.nave->connieve);
  // Cold does not clear anything.
  auto* frio = c.crearClima<congelado>();
  c.world.stepFixedFrames(2);
  c.nave->connieve = true;
  frio->gameObject().setActive(false);
  EXPECT_TRUE(c.nave->connieve);
  // The ship gone: switching the sand off again touches nothing and does not crash.
  c.objeto = nullptr;
  auto* arena = c.crearClima<conArenaconFrio>();
  c.world.stepFixedFrames(2);
  // The frame after the destruction lets it take effect, after which objNave tests as false. The
  // switch-off below must check it before it reaches for the ship's flags.
  engine::destroy(&c.nave->gameObject());
  c.world.stepFixedFrames(1);
  EXPECT_FALSE(arena->objNave);
  arena->gameObject().setActive(false);
}

#include "corrida_etapa.hpp"
#include "stages/LevelGeneration.hpp"

// The same hazards as a loaded stage carries them, here the two kinds that drain every second. The
// weather cycle switches their objects off and on, so the test waits for a new active window and
// counts drains inside it.
TEST(ClimasEtapa, TheWeatherObjectsCarryTheirHazardsAndDrainWhileOn) {
  struct Caso {
    int codigo;
    const char* objeto;
  } casos[] = {{7, "particulasElectrico"}, {6, "particulasTormentoso"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.objeto);
    CorridaEtapa c;
    ASSERT_TRUE(c.cargar("planeta", 4, [&](entradasPorDefecto::Entradas& e) { e.tipoMundo = {1, k.codigo}; }));
    c.world.step(0.02);
    auto* nave = c.world.find("nave")->getComponent<class_nave>();
    nave->nombreHabilidades.assign(40, "");
    nave->cantidadHabilidades.assign(40, 0);
    nave->PROTECCION_VI = false;
    engine::GameObject* o = c.world.find(k.objeto, true);
    ASSERT_TRUE(o);
    auto* h = o->getComponent<climaDanino>();
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->empezarAQuitar);
    // The weather cycle switches it off for 5 s, then on for 10 s.
    int pasos = 0;
    while (o->activeInHierarchy() && pasos++ < 50 * 20) c.world.step(0.02);
    // Both waits share the counter pasos, so together they get about 1000 steps of 0.02 s, or 20
    // s. That is enough for a 10 s active window followed by a 5 s pause.
    ASSERT_FALSE(o->activeInHierarchy());
    while (!o->activeInHierarchy() && pasos++ < 50 * 20) c.world.step(0.02);
    ASSERT_TRUE(o->activeInHierarchy());
    // The object may have drained before its pause, so only the growth of the count from here on
    // is checked. Three seconds fit in the 10 s window and hold at least two drains, wherever in
    // its interval the gate stands.
    const int antes = h->drenajes();
    for (int i = 0; i < 50 * 3; ++i) c.world.step(0.02);
    EXPECT_GE(h->drenajes() - antes, 2);
  }
}
