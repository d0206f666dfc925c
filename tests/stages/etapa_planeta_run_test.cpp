// The planet stage run: the tile step, removals, landing stops, the world number,
// the boss entry, the enemy waves; and the autopilot flying it.
#include <gtest/gtest.h>

#include "core/class_variables.hpp"
#include "corrida_etapa.hpp"
#include "enemies/class_base_Enemigo.hpp"
#include "engine/input.hpp"
#include "engine/ui/widgets.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/cargarEnemigosPlanetas.hpp"
#include "stages/etapas_rules.hpp"
#include "stages/oleadas_rules.hpp"

namespace {

struct Planeta : CorridaEtapa {
  LevelGeneration* lg = nullptr;
  class_nave* nave = nullptr;
  explicit Planeta(uint64_t semilla = 1, int filas = 9) {
    if (!cargar("planeta", semilla, [&](entradasPorDefecto::Entradas& e) { e.longitudRuta = filas; })) return;
    lg = world.findObjectOfType<LevelGeneration>();
    nave = world.find("nave")->getComponent<class_nave>();
    nave->invencible = true;
  }
  // Steps until the run halts at a landing stop (or the step budget runs out).
  bool hastaParada(int pasos = 50 * 400) {
    for (int i = 0; i < pasos && !lg->tope; ++i) world.step(0.02);
    return lg->tope;
  }
};

int uniforme(int lo, int hi) { return engine::Random::range(lo, hi); }

}  // namespace

TEST(PlanetaReglas, TileStepIntervalHalvesWithTurboAndDoublesWithout) {
  EXPECT_FLOAT_EQ(etapas::intervaloTejas(0.02f, true), 0.01f);
  EXPECT_FLOAT_EQ(etapas::intervaloTejas(0.02f, false), 0.04f);
  EXPECT_FLOAT_EQ(etapas::velocidadCharco(true), 0.025f);
  EXPECT_FLOAT_EQ(etapas::velocidadCharco(false), 0.018f);
}

TEST(PlanetaReglas, OnlyColumnZeroRemovalsCount) {
  const std::pair<const char*, bool> casos[] = {{"0", true}, {"8", true}, {"9", false}, {"27", false},
                                                {"-1", true}, {"x", false}, {"", false}, {" 3", false}};
  for (auto [nombre, cuenta] : casos) EXPECT_EQ(etapas::cuentaComoPasada(nombre, 9), cuenta) << nombre;
}

TEST(PlanetaReglas, StopPlanetsCountsThreeTwoOneAndEndsAtTheFourth) {
  int c = 0;
  std::vector<float> vistos;
  for (int i = 0; i < 4; ++i) {
    auto p = etapas::pasoDetienePlanetas(3.0f, c);
    vistos.push_back(p.mostrado);
    c = p.contador;
    EXPECT_EQ(p.termina, i == 3);
  }
  EXPECT_EQ(vistos, (std::vector<float>{3, 2, 1, 0}));
  EXPECT_EQ(c, 0);
}

TEST(PlanetaReglas, BossNumberPositionAndTurn) {
  const std::pair<int, int> numeros[] = {{11, 1}, {12, 1}, {13, 1}, {21, 2}, {63, 6}, {-1, 0}};
  for (auto [m, n] : numeros) EXPECT_EQ(etapas::numeroBoss(m), n) << m;
  EXPECT_EQ(etapas::posicionBoss(1), glm::vec3(-44.3f, 0, -60));
  EXPECT_EQ(etapas::posicionBoss(4), glm::vec3(-10, 1, 4.7f));
  EXPECT_FALSE(etapas::bossGirado(2));
  EXPECT_TRUE(etapas::bossGirado(3));
  struct Caso {
    size_t tejas;
    bool cuidado;
    etapas::EntradaBoss paso;
  } casos[] = {{5, false, etapas::EntradaBoss::Esperar},
               {4, false, etapas::EntradaBoss::Cuidado},
               {4, true, etapas::EntradaBoss::Esperar},
               {3, true, etapas::EntradaBoss::Esperar},
               {2, true, etapas::EntradaBoss::Crear},
               {0, true, etapas::EntradaBoss::Crear},
               {2, false, etapas::EntradaBoss::Cuidado}};
  for (const Caso& c : casos) EXPECT_EQ(c.paso, etapas::pasoEntradaBoss(c.tejas, c.cuidado)) << c.tejas;
}

TEST(PlanetaReglas, EachStopFiresOnceAndNoneAfterTheFinal) {
  etapas::EstadoParadas e;
  using P = etapas::Parada;
  // Thirds of 90: stop 1 at 30, stop 2 at 60, the final at 90.
  EXPECT_EQ(etapas::probarParadas(e, 29, 30, 90, 3, 0, 40, false), P::Ninguna);
  EXPECT_EQ(etapas::probarParadas(e, 30, 30, 90, 3, 0, 40, false), P::Intermedia);
  EXPECT_TRUE(e.tope);
  e.tope = false;
  EXPECT_EQ(etapas::probarParadas(e, 31, 30, 90, 3, 0, 40, true), P::Ninguna);  // this count is marked
  EXPECT_EQ(etapas::probarParadas(e, 45, 30, 90, 3, 1, 40, false), P::Ninguna);
  EXPECT_EQ(etapas::probarParadas(e, 60, 30, 90, 3, 2, 40, false), P::Intermedia);
  EXPECT_EQ(etapas::probarParadas(e, 90, 30, 90, 3, 3, 40, false), P::Final);
  EXPECT_TRUE(e.topefinal);
  EXPECT_EQ(e.pasadas, 3.0f);
  EXPECT_EQ(etapas::probarParadas(e, 90, 30, 90, 3, 4, 40, false), P::Ninguna);
  // With as many column-0 removals as tiles left, the full slider gives the final stop.
  etapas::EstadoParadas f;
  EXPECT_EQ(etapas::probarParadas(f, 80, 30, 90, 3, 5, 5, false), P::Ninguna);
  EXPECT_EQ(etapas::probarParadas(f, 90, 30, 90, 3, 5, 5, false), P::Final);
  EXPECT_EQ(etapas::probarParadas(f, 90, 30, 90, 3, 5, 0, false), P::Ninguna);
}

TEST(PlanetaRun, TilesStepEveryTwoBaseIntervalsOrHalfOneWithTurboByTheSameDistance) {
  Planeta p;
  ASSERT_TRUE(p.lg);
  for (int i = 0; i < 400 && !p.lg->mundoCreado; ++i) p.world.step(0.02);
  p.world.runFor(0.2);
  auto z = [&] { return p.lg->getTodasLasTejas().back()->transform().position().z; };
  auto pasos = [&](int n) {
    int movidas = 0;
    float paso = 0;
    for (int i = 0; i < n; ++i) {
      const float antes = z();
      p.world.step(0.02);
      if (z() != antes) ++movidas, paso = antes - z();
    }
    return std::pair{movidas, paso};
  };
  const float base = p.lg->velocidadTurboTiempoTejas;
  ASSERT_FLOAT_EQ(base, 0.02f);
  auto [sin, pasoSin] = pasos(40);
  EXPECT_EQ(sin, 20);  // every 0.04 s
  p.nave->inabilitarTurbo = true;
  pasos(4);
  auto [con, pasoCon] = pasos(40);
  EXPECT_EQ(con, 40);  // every step (0.01 s gates pass on every 0.02 s step)
  EXPECT_NEAR(pasoSin, pasoCon, 1e-4f);
  EXPECT_NEAR(pasoSin, -p.lg->movimientoEjeZ * 0.02f, 1e-4f);
}

TEST(PlanetaRun, WorldNumberStepsAtEachContinueAndTheBossEntryStartsAfterTheFinal) {
  Planeta p(2, 4);
  ASSERT_TRUE(p.lg);
  p.lg->movimientoEjeZ *= 4.0f;  // a quicker stage
  EXPECT_EQ(p.nave->mundoActual, 11);
  int paradas = 0;
  for (int mundo : {12, 13}) {
    ASSERT_TRUE(p.hastaParada()) << mundo;
    ++paradas;
    EXPECT_TRUE(p.world.find("entradaMundo"));
    EXPECT_FALSE(p.lg->topefinal);
    // The tiles stand still during the stop.
    const float z = p.lg->getTodasLasTejas().back()->transform().position().z;
    p.world.runFor(1.0);
    EXPECT_EQ(p.lg->getTodasLasTejas().back()->transform().position().z, z);
    p.lg->habilitarMovimientoMapaLlegada();
    EXPECT_EQ(p.nave->mundoActual, mundo);
    EXPECT_FALSE(p.lg->tope);
  }
  ASSERT_TRUE(p.hastaParada());
  EXPECT_TRUE(p.lg->topefinal);
  p.lg->habilitarMovimientoMapaLlegada();
  EXPECT_EQ(p.nave->mundoActual, 13);
  EXPECT_TRUE(p.lg->entradaBossIniciada());
  // No stop fires again; the tiles scroll away until the list runs empty, and the slider never reads past it.
  for (int i = 0; i < 50 * 200 && !p.lg->getTodasLasTejas().empty(); ++i) {
    p.world.step(0.02);
    EXPECT_FALSE(p.lg->tope);
  }
  EXPECT_TRUE(p.lg->getTodasLasTejas().empty());
  p.world.runFor(1.0);
}

// A death after a landing stop gets the whole invincibility window: the release
// ends the landing's window as one that runs out does, so what the landing
// counted of it does not cut short the respawn's window.
TEST(PlanetaRun, ADeathAfterAStopRespawnsWithTheWholeInvincibilityWindow) {
  Planeta p(2, 4);
  ASSERT_TRUE(p.lg);
  p.lg->movimientoEjeZ *= 4.0f;
  p.nave->vidas = 5;
  for (double espera : {0.0, 1.5, 2.5}) {
    SCOPED_TRACE(espera);
    ASSERT_TRUE(p.hastaParada());
    // Landed on the stop's pad (as the pad sets the ship), a while, then the continue.
    p.nave->aterrizarNavePlaneta = true;
    p.nave->invencible = true;
    p.world.runFor(espera);
    p.lg->habilitarMovimientoMapaLlegada();
    EXPECT_FALSE(p.nave->invencible) << "released unprotected";
    p.world.step(0.02);
    // Killed at once: the respawn's window lasts past its third whole second.
    p.nave->invencible = false;
    p.nave->recibirGolpeDirecto(1 << 20);
    ASSERT_TRUE(p.nave->invencible);
    ASSERT_FALSE(p.nave->GameOver());
    double protegida = 0.0;
    while (p.nave->invencible && protegida < 10.0) {
      p.world.step(0.02);
      protegida += 0.02;
    }
    EXPECT_GT(protegida, 3.0);
    EXPECT_LE(protegida, 4.0 + 1e-6);
  }
}

TEST(OleadasReglas, WaveSizeAndSpacingByDifficulty) {
  struct Caso {
    int d, enemigos;
    float espera;
  } casos[] = {{0, 1, 1.0f}, {1, 5, 0.4f}, {2, 8, 0.375f}, {3, 10, 0.5f}};
  for (const Caso& c : casos) {
    auto t = oleadas::porDificultad(c.d);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->enemigos, c.enemigos);
    EXPECT_FLOAT_EQ(t->espera, c.espera);
  }
  EXPECT_FALSE(oleadas::porDificultad(-1));
  EXPECT_FALSE(oleadas::porDificultad(4));
}

TEST(OleadasReglas, ThePlanByWorldRouteAndRows) {
  // A route of 10 points over 10 rows: P = 15 x 9 = 135, 12 waves.
  auto plan = oleadas::planificar(11, 25, 10, 10, 200.0f, 8, uniforme);
  EXPECT_EQ(plan.tipos.size(), 12u);
  EXPECT_FLOAT_EQ(plan.inicios[0], 0.0f);
  EXPECT_FLOAT_EQ(plan.inicios[1], 200.0f / 135.0f * 11.0f);
  for (int t : plan.tipos) EXPECT_TRUE(t >= 1 && t <= 3) << t;
  for (int t : oleadas::planificar(61, 25, 10, 10, 200.0f, 8, uniforme).tipos) EXPECT_TRUE(t >= 8 && t <= 10) << t;
  const std::pair<int, int> minimos[] = {{21, 4}, {31, 5}, {41, 6}, {51, 7}};
  for (auto [m, lo] : minimos)
    for (int t : oleadas::planificar(m, 25, 10, 10, 200.0f, 8, uniforme).tipos) EXPECT_TRUE(t >= lo && t < lo + 3);
  // No room, a bad difficulty, world 99: no waves.
  EXPECT_TRUE(oleadas::planificar(11, 25, 25, 10, 200.0f, 8, uniforme).tipos.empty());
  EXPECT_TRUE(oleadas::planificar(11, 25, 10, 1, 200.0f, 8, uniforme).tipos.empty());
  EXPECT_TRUE(oleadas::planificar(11, 25, 30, 10, 200.0f, 8, uniforme).tipos.empty());
  EXPECT_TRUE(oleadas::planificar(11, 25, 10, 10, 200.0f, 0, uniforme).tipos.empty());
  EXPECT_TRUE(oleadas::planificar(99, 25, 10, 10, 200.0f, 8, uniforme).tipos.empty());
  // A slider of no length: the waves all start at once.
  auto plano = oleadas::planificar(11, 25, 10, 10, 0.0f, 8, uniforme);
  EXPECT_EQ(plano.tipos.size(), 12u);
  for (float v : plano.inicios) EXPECT_EQ(v, 0.0f);
}

TEST(OleadasReglas, TheAlternatePlanHasFifteenWavesOverNinetyAndNoKindAboveTen) {
  for (int mundo : {12, -1, 0, 75}) {
    auto plan = oleadas::planificar(mundo, 25, 10, 10, 200.0f, 10, uniforme);
    ASSERT_TRUE(plan.alternativo);
    ASSERT_EQ(plan.tipos.size(), 15u);
    EXPECT_EQ(plan.maximoSlider, 90.0f);
    for (size_t i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(plan.inicios[i], 6.0f * static_cast<float>(i));
  }
  for (int t : oleadas::planificar(12, 25, 10, 10, 0, 500, [](int, int hi) { return hi - 1; }).tipos) EXPECT_EQ(t, 10);
  for (int t : oleadas::planificar(12, 25, 10, 10, 0, 1, uniforme).tipos) EXPECT_EQ(t, 1);
}

TEST(OleadasReglas, ResistanceGrowsWithWorldDifficultyAndRows) {
  EXPECT_EQ(oleadas::resistencia(11, 2, 3, 10, 10), 8);
  EXPECT_EQ(oleadas::resistencia(61, 3, 3, 12, 10), 6 + 6 + 3 + 2);
  EXPECT_EQ(oleadas::resistencia(-1, 0, 3, 0, 0), 3);
  EXPECT_EQ(oleadas::resistencia(11, 0, 2147483647, 10, 0), 2147483647);
}

TEST(OleadasReglas, LevelFilesReadTimesKindsAndThePlatform) {
  auto n = oleadas::leerNivel("/ comment\n5*10*20*\n1*2*3*\n2*99*1*\n&\n9*9*\n");
  // The last kinds line counts; its last field is not a wave.
  EXPECT_EQ(n.oleadas, 3);
  EXPECT_EQ(n.tiempos, (std::vector<int>{5, 10, 20}));
  EXPECT_EQ(n.tipos, (std::vector<std::string>{"2", "99", "1"}));
  EXPECT_EQ(n.coordenadaFinal, 10.0f);
  EXPECT_TRUE(n.errores.empty());
  // An empty line and a time that is not a number are reported and skipped.
  auto malo = oleadas::leerNivel("a*b*\n\n1*\n&");
  EXPECT_EQ(malo.oleadas, 1);
  EXPECT_EQ(malo.tiempos, (std::vector<int>{-1}));
  EXPECT_EQ(malo.errores.size(), 2u);
  EXPECT_EQ(oleadas::leerNivel("").oleadas, 0);
  const std::pair<int, const char*> archivos[] = {{11, "archivosDatas/nivel1-1"}, {13, "archivosDatas/nivel1-3"}};
  for (auto [m, a] : archivos) EXPECT_EQ(oleadas::archivoNivel(m), a);
  EXPECT_FALSE(oleadas::archivoNivel(14));
  for (int k = 1; k <= 3; ++k) {
    auto texto = engine::Resources::readText("archivosDatas/nivel1-" + std::to_string(k));
    ASSERT_TRUE(texto) << k;
    auto f = oleadas::leerNivel(*texto);
    EXPECT_GT(f.oleadas, 0);
    EXPECT_TRUE(f.errores.empty()) << k;
  }
}

TEST(OleadasRun, DifficultyTwoSpawnsEightEnemiesThreeEighthsApartAtSpeedPointEight) {
  Planeta p(4);
  ASSERT_TRUE(p.lg);
  auto* c = p.world.findObjectOfType<cargarEnemigosPlanetas>();
  ASSERT_TRUE(c);
  std::vector<double> tiempos;
  for (int i = 0; i < 50 * 20 && c->enemigosCreados() < 8; ++i) {
    const int antes = c->enemigosCreados();
    p.world.step(0.02);
    if (c->enemigosCreados() > antes) tiempos.push_back(p.world.unscaledTime());
  }
  ASSERT_EQ(c->totalEnemigosNivel, 8);
  ASSERT_EQ(tiempos.size(), 8u);
  for (size_t i = 1; i < tiempos.size(); ++i) EXPECT_NEAR(tiempos[i] - tiempos[i - 1], 0.375, 0.021) << i;
  EXPECT_EQ(p.nave->EnemigosPorEtapasAdestruir(), 1);
  EXPECT_EQ(p.world.find("class_variables")->getComponent<class_variables>()->TotalEnemigosExistentes(), 8);
  auto* e = c->enemigo->getComponent<class_base_Enemigo>();
  ASSERT_TRUE(e && e->variablesActuales());
  EXPECT_FLOAT_EQ(e->variablesActuales()->ENEMIGO_SPEED(), 0.8f);
  EXPECT_TRUE(e->MoverEnemigo());
}

// Twenty seeds of a short planet stage (four rows, the tiles at four times the pace, so
// the test stays quick under the sanitizers): the autopilot flies each through the stops
// to the final landing pad or to game over, without a crash.
class PilotoPlaneta : public ::testing::TestWithParam<int> {};
TEST_P(PilotoPlaneta, EndsAtTheFinalPadOrGameOver) {
  const uint64_t s = static_cast<uint64_t>(GetParam());
  CorridaEtapa c;
  ASSERT_TRUE(c.cargar("planeta", s, [](entradasPorDefecto::Entradas& e) { e.longitudRuta = 4; }));
  auto* lg = c.world.findObjectOfType<LevelGeneration>();
  ASSERT_TRUE(lg);
  lg->movimientoEjeZ *= 4.0f;
  const piloto::Fin fin = c.volar(s, 50 * 120);  // each stop waits for its board
  EXPECT_TRUE(fin == piloto::Fin::Aterrizaje || fin == piloto::Fin::GameOver) << "seed " << s << " " << piloto::nombreFin(fin);
}
INSTANTIATE_TEST_SUITE_P(Semillas, PilotoPlaneta, ::testing::Range(1, 21));

// A short planet stage played through as a player plays it: the ship lands on the
// pad of each stop, the summary board shows at each (the continue waits for it),
// the continue lifts the ship out of its landing pose, and the final pad shows
// its board too before its continue calls the boss.
TEST(PlanetaRun, EveryStopShowsItsBoardAndTheContinueLiftsTheShipOutOfTheLanding) {
  const uint64_t s = 3;
  CorridaEtapa c;
  ASSERT_TRUE(c.cargar("planeta", s, [](entradasPorDefecto::Entradas& e) { e.longitudRuta = 4; }));
  auto* lg = c.world.findObjectOfType<LevelGeneration>();
  auto* nave = c.world.find("nave")->getComponent<class_nave>();
  ASSERT_TRUE(lg && nave);
  lg->movimientoEjeZ *= 4.0f;
  nave->vidas = 99;  // the stops are the point here, not surviving
  auto tablero = [&] { return nave->MenuScoreLlegadaAsteroide && nave->MenuScoreLlegadaAsteroide->activeInHierarchy(); };
  int continues = 0, conTablero = 0;
  bool enParada = false, visto = false;
  const piloto::Fin fin = c.volar(s, 50 * 200, [&] {
    if (lg->tope) {
      enParada = true;
      visto = visto || tablero();
      return;
    }
    if (!enParada) return;
    // The continue of an intermediate stop has run.
    enParada = false;
    ++continues;
    if (visto) ++conTablero;
    visto = false;
    EXPECT_FALSE(nave->aterrizarNavePlaneta) << "stop " << continues;
    EXPECT_TRUE(nave->entrarUnaPorVezAnimacion) << "stop " << continues << ": the next landing may play";
    EXPECT_FALSE(tablero()) << "stop " << continues;
  });
  ASSERT_EQ(fin, piloto::Fin::Aterrizaje) << piloto::nombreFin(fin);
  EXPECT_EQ(continues, 2);
  EXPECT_EQ(conTablero, 2) << "each intermediate stop showed its board before its continue";
  EXPECT_EQ(nave->mundoActual, 13);
  // The final pad: its board shows, and its continue calls the boss.
  ASSERT_TRUE(lg->topefinal);
  for (int i = 0; i < 50 * 12 && !tablero(); ++i) c.world.step(0.02);
  EXPECT_TRUE(tablero()) << "the final stop's board";
  c.world.runFor(0.6);
  engine::Input::setButton("continuar", true);
  c.world.step(0.02);
  engine::Input::setButton("continuar", false);
  c.world.step(0.02);
  EXPECT_FALSE(tablero());
  EXPECT_TRUE(lg->entradaBossIniciada());
  EXPECT_FALSE(nave->aterrizarNavePlaneta);
  EXPECT_TRUE(nave->entrarUnaPorVezAnimacion);
}
