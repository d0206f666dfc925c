// The asteroid stage run: the asteroid count, spawning one a second, the
// stop-planets countdown, the landing pad on an empty field, the backdrop and
// the progress slider; and the autopilot flying it to its end.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corrida_etapa.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/widgets.hpp"
#include "ship/class_nave.hpp"
#include "stages/aterrizarNaveAsteroides.hpp"
#include "stages/controlMundoAsteroide.hpp"
#include "stages/etapas_rules.hpp"
#include "stages/moverFondoPlanetasEnAsteroides.hpp"
#include "title/nowLoading.hpp"

namespace {

struct Etapa : CorridaEtapa {
  controlMundoAsteroide* control = nullptr;
  class_nave* nave = nullptr;
  explicit Etapa(uint64_t semilla = 1) {
    if (!cargar("asteroides", semilla)) return;
    control = world.findObjectOfType<controlMundoAsteroide>();
    nave = world.find("nave")->getComponent<class_nave>();
  }
  int meteoros() { return static_cast<int>(world.findAllWithTag("meteoro").size()); }
  bool padVisible() { return world.find("entradaMundo") != nullptr; }
};

}  // namespace

TEST(EtapaAsteroidesReglas, AsteroidCountRangeNeverEmpty) {
  struct Caso {
    int minimo, mundo, lo, hi;
  } casos[] = {{100, 10, 100, 110}, {100, 60, 100, 160}, {100, 0, 100, 101}, {100, -1, 100, 101}};
  for (const Caso& c : casos) {
    auto [lo, hi] = etapas::rangoAsteroides(c.minimo, c.mundo);
    EXPECT_EQ(lo, c.lo) << c.mundo;
    EXPECT_EQ(hi, c.hi) << c.mundo;
  }
}

TEST(EtapaAsteroidesReglas, PadOpensOnlyOnAWholeSecondOnceAllSpawnedAndNoneLeft) {
  struct Caso {
    bool todos;
    int vivos;
    bool segundo, abre;
  } casos[] = {{true, 0, true, true}, {true, 1, true, false}, {false, 0, true, false}, {true, 0, false, false}};
  for (const Caso& c : casos) EXPECT_EQ(etapas::abrePortal(c.todos, c.vivos, c.segundo), c.abre);
}

TEST(EtapaAsteroides, BeforePlanetOneTheStageHas100To109Asteroids) {
  for (uint64_t s = 1; s <= 12; ++s) {
    Etapa e(s);
    ASSERT_TRUE(e.control);
    EXPECT_GE(e.control->totalCantidadAsteroides, 100);
    EXPECT_LT(e.control->totalCantidadAsteroides, 110);
    e.world.step(0.02);
    EXPECT_EQ(e.nave->TotalCantidadAsteroides(), e.control->totalCantidadAsteroides);
  }
}

TEST(EtapaAsteroides, OneAsteroidASecondAfterFiveSecondsAndStopPlanetsHoldsTheCount) {
  Etapa e;
  ASSERT_TRUE(e.control);
  e.nave->invencible = true;
  e.world.runFor(4.9);
  EXPECT_EQ(e.control->creados(), 0);
  e.world.runFor(0.2);
  EXPECT_EQ(e.control->creados(), 1);
  e.world.runFor(3.0);
  EXPECT_EQ(e.control->creados(), 4);
  // Stop-planets: 3, 2, 1 on whole seconds, no spawn while it lasts, the label emptied at the fourth.
  e.nave->powerUps5 = true;
  auto* label = e.world.find("conteoDetienePlanetas", true)->getComponent<engine::ui::Text>();
  std::vector<std::string> vistos;
  for (int i = 0; i < 50 * 5 && e.nave->powerUps5; ++i) {
    e.world.step(0.02);
    if (!label->text.empty() && (vistos.empty() || vistos.back() != label->text)) vistos.push_back(label->text);
  }
  EXPECT_EQ(vistos, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(e.nave->powerUps5);
  EXPECT_EQ(label->text, "");
  const int antes = e.control->creados();
  EXPECT_LE(antes, 5);
  e.world.runFor(2.0);
  EXPECT_GT(e.control->creados(), antes);
}

TEST(EtapaAsteroides, ThePadOpensOnlyOnceEveryAsteroidIsSpawnedAndGone) {
  Etapa e;
  ASSERT_TRUE(e.control);
  e.nave->invencible = true;
  e.control->totalCantidadAsteroides = 3;
  EXPECT_FALSE(e.padVisible());
  bool abiertoConMeteoros = false;
  for (int i = 0; i < 50 * 60 && !e.padVisible(); ++i) {
    e.world.step(0.02);
    if (e.padVisible() && e.meteoros() > 0) abiertoConMeteoros = true;
  }
  EXPECT_FALSE(abiertoConMeteoros);
  ASSERT_TRUE(e.padVisible());
  EXPECT_TRUE(e.control->activarPortal);
  EXPECT_EQ(e.control->creados(), 3);
  EXPECT_EQ(e.meteoros(), 0);
  EXPECT_TRUE(e.world.isMultipleOf(1.0));
}

TEST(EtapaAsteroides, TheDestinationPlanetClosesInAndTheSliderFills) {
  Etapa e;
  ASSERT_TRUE(e.control);
  auto* fondo = e.world.findObjectOfType<moverFondoPlanetasEnAsteroides>();
  ASSERT_TRUE(fondo && fondo->planetaSeleccionado);
  auto* slider = e.world.find("Slider")->getComponent<engine::ui::Slider>();
  e.world.step(0.02);
  EXPECT_GT(slider->maxValue(), 0.0f);
  const float z0 = fondo->planetaSeleccionado->transform().position().z;
  e.nave->invencible = true;
  e.world.runFor(10.0);
  EXPECT_LT(fondo->planetaSeleccionado->transform().position().z, z0);
  EXPECT_GT(slider->value(), 0.0f);
  // Stop-planets freezes the backdrop too.
  e.nave->powerUps5 = true;
  const float z1 = fondo->planetaSeleccionado->transform().position().z;
  e.world.runFor(0.5);
  EXPECT_EQ(fondo->planetaSeleccionado->transform().position().z, z1);
}

TEST(EtapaAsteroides, AnUnknownPlanetShowsTheCommonBackdropAndAWorldOfMinusOneStillCounts) {
  CorridaEtapa c;
  ASSERT_TRUE(c.cargar("asteroides", 5, [](entradasPorDefecto::Entradas& e) {
    e.planeta = "noExiste";
    e.mundoActual = -1;
  }));
  auto* control = c.world.findObjectOfType<controlMundoAsteroide>();
  ASSERT_TRUE(control);
  EXPECT_EQ(control->totalCantidadAsteroides, 100);
  EXPECT_TRUE(c.world.findObjectOfType<moverFondoPlanetasEnAsteroides>()->planetaSeleccionado);
}

TEST(EtapaAsteroides, TouchingThePadLandsTheShipOnce) {
  Etapa e;
  ASSERT_TRUE(e.control);
  e.control->entradaMundo->setActive(true);
  auto* pad = e.world.findObjectOfType<aterrizarNaveAsteroides>();
  ASSERT_TRUE(pad);
  e.nave->GameOver(true);
  pad->alTocar(e.nave->gameObject());
  EXPECT_EQ(pad->aterrizajes(), 0);
  e.nave->GameOver(false);
  pad->alTocar(e.nave->gameObject());
  pad->alTocar(e.nave->gameObject());
  EXPECT_EQ(pad->aterrizajes(), 1);
  EXPECT_TRUE(e.nave->aterrizarNavePlaneta);
  EXPECT_TRUE(e.nave->moverSolo);
}

namespace {
int elementosDe(const class_nave& n) {
  int s = 0;
  for (int c : n.cantElementosPerfil) s += c;
  return s;
}
}  // namespace

// The pad lands the ship on the landing ship; the landing animation's event
// fills the board, the pad's 10 s fallback adds nothing, and the board's
// continue goes to the loading scene, which leads on to the planet stage.
TEST(EtapaAsteroides, LandingShowsTheBoardOnceThenTheLoadingSceneLeadsToThePlanet) {
  Etapa e;
  ASSERT_TRUE(e.control);
  e.control->entradaMundo->setActive(true);
  auto* pad = e.world.findObjectOfType<aterrizarNaveAsteroides>();
  class_nave& n = *e.nave;
  pad->alTocar(n.gameObject());
  ASSERT_TRUE(n.aterrizarNavePlaneta);
  // The continue is not taken before the board shows.
  pad->continuarAlPlaneta();
  e.world.step(0.02);
  EXPECT_FALSE(n.tableroDado);
  EXPECT_EQ(e.world.find("controlCarga"), nullptr);
  for (int i = 0; i < 100; ++i) e.world.step(0.02);  // 2 s: approach and landing animation
  ASSERT_TRUE(n.tableroDado);
  EXPECT_FALSE(n.entrarUnaPorVezAnimacion);
  ASSERT_TRUE(n.MenuScoreLlegadaAsteroide);
  EXPECT_TRUE(n.MenuScoreLlegadaAsteroide->activeInHierarchy());
  EXPECT_LT(n.transform().localScale().x, 0.7f);  // the ship has settled onto the pad
  const float dinero = n.dinero;
  const int elementos = elementosDe(n);
  const int misiles = n.misiles, bombas = n.bombas;
  const std::string bonus = n.bonusObtenidos;
  for (int i = 0; i < 550; ++i) e.world.step(0.02);  // past the 10 s fallback
  EXPECT_EQ(n.dinero, dinero);
  EXPECT_EQ(elementosDe(n), elementos);
  EXPECT_EQ(n.misiles, misiles);
  EXPECT_EQ(n.bombas, bombas);
  EXPECT_EQ(n.bonusObtenidos, bonus);
  pad->continuarAlPlaneta();
  e.world.step(0.02);
  e.world.step(0.02);
  auto* carga = e.world.find("controlCarga");
  ASSERT_NE(carga, nullptr);
  auto* cargando = carga->getComponent<nowLoading>();
  ASSERT_NE(cargando, nullptr);
  EXPECT_EQ(cargando->sceneToLoad, engine::World::sceneIndex("planeta"));
}

// Without an approach (no landing ship) the pad's fallback shows the board after 10 s.
TEST(EtapaAsteroides, WithoutTheApproachTheFallbackShowsTheBoardOnce) {
  Etapa e;
  ASSERT_TRUE(e.control);
  e.control->entradaMundo->setActive(true);
  auto* pad = e.world.findObjectOfType<aterrizarNaveAsteroides>();
  class_nave& n = *e.nave;
  e.world.step(0.02);
  n.landingShip = nullptr;
  pad->alTocar(n.gameObject());
  for (int i = 0; i < 450; ++i) e.world.step(0.02);
  EXPECT_FALSE(n.tableroDado);
  for (int i = 0; i < 100; ++i) e.world.step(0.02);
  EXPECT_TRUE(n.tableroDado);
  EXPECT_FALSE(n.entrarUnaPorVezAnimacion);
  EXPECT_TRUE(n.MenuScoreLlegadaAsteroide->activeInHierarchy());
}

TEST(Piloto, TheSummaryLineNamesEveryFigure) {
  piloto::Resumen r{"asteroides", 6634, 130.34, 4.31, 1590, 1, 71, 0, 14, piloto::Fin::Aterrizaje};
  EXPECT_EQ(piloto::lineaResumen(r),
            "autopilot: scene=asteroides frames=6634 game_s=130.34 wall_s=4.31 score=1590 level=1 kills=71 deaths=0 "
            "elements=14 end=landing pad");
  const std::pair<piloto::Fin, const char*> fines[] = {{piloto::Fin::GameOver, "game over"},
                                                       {piloto::Fin::LimiteFrames, "frame limit"},
                                                       {piloto::Fin::EnCurso, "running"}};
  for (auto [f, n] : fines) EXPECT_STREQ(piloto::nombreFin(f), n);
}

// Twenty seeds of a short asteroid field (12 asteroids, so the test stays quick under the
// sanitizers): the autopilot flies each to the pad or to game over, without a crash.
class PilotoAsteroides : public ::testing::TestWithParam<int> {};
TEST_P(PilotoAsteroides, EndsAtThePadOrGameOver) {
  const uint64_t s = static_cast<uint64_t>(GetParam());
  CorridaEtapa c;
  ASSERT_TRUE(c.cargar("asteroides", s));
  auto* control = c.world.findObjectOfType<controlMundoAsteroide>();
  ASSERT_TRUE(control);
  control->totalCantidadAsteroides = 12;
  const piloto::Fin fin = c.volar(s, 50 * 60);
  EXPECT_TRUE(fin == piloto::Fin::Aterrizaje || fin == piloto::Fin::GameOver) << "seed " << s << " " << piloto::nombreFin(fin);
}
INSTANTIATE_TEST_SUITE_P(Semillas, PilotoAsteroides, ::testing::Range(1, 21));

namespace {
// The planets the galaxy map offers: its places that lead into a planet's stages.
std::vector<std::string> planetasDelMapa() {
  std::vector<std::string> nombres;
  auto texto = engine::Resources::readText("scenes/mapa_planetario.json");
  if (!texto) return nombres;
  std::function<void(const engine::Json&)> recorrer = [&](const engine::Json& o) {
    for (const auto& c : o.value("components", engine::Json::array()))
      if (c.value("type", "") == "textoInfoPlaneta" && o.value("tag", "").rfind("planeta", 0) == 0)
        nombres.push_back(o.value("name", ""));
    for (const auto& h : o.value("children", engine::Json::array())) recorrer(h);
  };
  const engine::Json escena = engine::Json::parse(*texto);
  for (const auto& o : escena["objects"]) recorrer(o);
  return nombres;
}
}  // namespace

// Every planet of the map has a backdrop of its own on the way there: the stage
// starts without a warning (a template it looks up and cannot find warns), shows
// that planet and spins its texture slowly; each world looks different.
TEST(EtapaAsteroides, EveryPlanetOfTheMapHasItsOwnBackdrop) {
  const std::vector<std::string> planetas = planetasDelMapa();
  ASSERT_EQ(planetas.size(), 6u);
  std::set<std::vector<float>> colores;
  for (const std::string& planeta : planetas) {
    SCOPED_TRACE(planeta);
    CorridaEtapa c;
    // Test processes share one save folder, so a copy running beside this one may
    // hold its lock; that says nothing about the stage and is left out.
    std::vector<std::string> avisos;
    engine::setLogListener([&](engine::LogLevel nivel, std::string_view texto) {
      if (nivel != engine::LogLevel::Info && texto.find("holds the save") == std::string_view::npos)
        avisos.emplace_back(texto);
    });
    struct Soltar { ~Soltar() { engine::setLogListener(nullptr); } } soltar;
    ASSERT_TRUE(c.cargar("asteroides", 3, [&](entradasPorDefecto::Entradas& e) { e.planeta = planeta; }));
    c.world.runFor(0.5);
    EXPECT_TRUE(avisos.empty()) << (avisos.empty() ? std::string() : avisos.front());
    auto* fondo = c.world.findObjectOfType<moverFondoPlanetasEnAsteroides>();
    ASSERT_TRUE(fondo && fondo->planetaSeleccionado);
    engine::GameObject* p = fondo->planetaSeleccionado.get();
    EXPECT_EQ(p->name(), planeta + "(Clone)");
    auto* r = p->getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(r) << "the planet's surface";
    const engine::Color col = r->drawMaterial().color;
    colores.insert({col.r, col.g, col.b});
    // Its slow texture spin.
    const float x0 = r->drawMaterial().mainTextureOffset.x;
    c.world.runFor(1.0);
    const float dx = r->drawMaterial().mainTextureOffset.x - x0;
    EXPECT_GT(dx, 0.0f);
    EXPECT_LT(dx, 0.02f) << "a slow spin";
  }
  EXPECT_EQ(colores.size(), planetas.size()) << "each world its own look";
}
