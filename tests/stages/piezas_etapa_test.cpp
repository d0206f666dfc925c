// The stage pieces a player meets around the fight: the boss music and its
// switch, the stop-planets release of the music's pitch, the weather-removal
// countdown on the HUD, the reward cube's fly-out start, the progress slider's
// distance, the asteroid music's controls, Enigma's field in front of the ship,
// and the ship's fire effects.
#include <gtest/gtest.h>

#include "corrida_etapa.hpp"
#include "enemies/girarCubo.hpp"
#include "enemies/proyectilBoss.hpp"
#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/menuPausa.hpp"
#include "interface/musicas.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/TileGeneration.hpp"
#include "stages/calcularDistancia.hpp"
#include "stages/musicaFondoAsteroide.hpp"
#include "weapons/efectosEnigma.hpp"
#include "weapons/efectosFuegoNave.hpp"

namespace {
struct Planeta : CorridaEtapa {
  LevelGeneration* lg = nullptr;
  class_nave* nave = nullptr;
  menuPausa* menu = nullptr;
  explicit Planeta(uint64_t semilla = 2, int filas = 9) {
    if (!cargar("planeta", semilla, [&](entradasPorDefecto::Entradas& e) { e.longitudRuta = filas; })) return;
    lg = world.findObjectOfType<LevelGeneration>();
    nave = world.find("nave")->getComponent<class_nave>();
    menu = world.find("Main Camera")->getComponent<menuPausa>();
    for (int i = 0; i < 50 * 8 && !lg->mundoCreado; ++i) world.step(0.02);
  }
  musicas* interruptor() { return world.find("sonido", true)->getComponent<musicas>(); }
  void pausarYSeguir() {
    menu->alternarPausa();
    world.step(0.02);
    menu->desPausar();
    world.step(0.02);
  }
};
}  // namespace

// The boss comes with its own music: the world music stops, the boss music is
// the pause menu's world music, and the music switch rules it after a pause.
TEST(PiezasEtapa, TheBossBringsItsMusicAndTheMusicSwitchRulesIt) {
  Planeta p;
  ASSERT_TRUE(p.lg && p.menu);
  engine::AudioSource* mundo = p.menu->fuenteMusica();
  ASSERT_TRUE(mundo);
  ASSERT_TRUE(p.interruptor());
  ASSERT_TRUE(p.interruptor()->musicaEncendida());
  p.lg->cargarMusicaBoss();
  p.world.step(0.02);
  EXPECT_EQ(p.menu->musica, "musicaBoss");
  engine::AudioSource* boss = p.menu->fuenteMusica();
  ASSERT_TRUE(boss);
  EXPECT_NE(boss, mundo);
  EXPECT_EQ(boss->clip, "musicaBoss");
  EXPECT_TRUE(boss->isPlaying());
  EXPECT_FALSE(mundo->isPlaying());
  struct Caso {
    bool encendida;
  } casos[] = {{false}, {true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.encendida);
    p.interruptor()->Sonido();  // the player's tap on the music button
    ASSERT_EQ(p.interruptor()->musicaEncendida(), c.encendida);
    p.pausarYSeguir();
    EXPECT_EQ(boss->isPlaying(), c.encendida);
  }
}

// Stop-planets slows the music while it holds the stage; its release gives the
// music its pitch back, the world's or the boss's.
TEST(PiezasEtapa, TheStopPlanetsReleaseGivesTheMusicItsPitchBack) {
  for (bool conBoss : {false, true}) {
    SCOPED_TRACE(conBoss);
    Planeta p;
    ASSERT_TRUE(p.lg && p.menu);
    if (conBoss) p.lg->cargarMusicaBoss();
    engine::AudioSource* m = p.menu->fuenteMusica();
    ASSERT_TRUE(m);
    m->pitch = 0.9f;  // as the power-up sets it
    p.nave->powerUps5 = true;
    p.world.runFor(5.0);
    EXPECT_FALSE(p.nave->powerUps5);
    EXPECT_FLOAT_EQ(m->pitch, 1.0f);
  }
}

// The weather removal's 8 s show on the HUD, count down and go.
TEST(PiezasEtapa, TheWeatherRemovalCountdownShowsOnTheHud) {
  Planeta p;
  ASSERT_TRUE(p.lg);
  engine::GameObject* o = p.world.find("conteoQuitaClimas");
  ASSERT_TRUE(o) << "the countdown label is on the HUD";
  auto* t = o->getComponent<engine::ui::Text>();
  ASSERT_TRUE(t);
  EXPECT_TRUE(o->activeInHierarchy());
  p.nave->powerUps6 = true;
  p.world.step(0.02);
  EXPECT_NEAR(std::stof(t->text), 8.0f, 0.03f) << t->text;
  p.world.runFor(3.0);
  const float queda = std::stof(t->text);
  EXPECT_NEAR(queda, 5.0f, 0.1f);
  EXPECT_EQ(t->text.find('.'), t->text.size() - 3) << "two decimals: " << t->text;
  p.world.runFor(5.5);
  EXPECT_EQ(t->text, "");
}

// The reward cube's fly-out starts from where the ship is, facing as it faces,
// whatever the exit animator's object held before.
TEST(PiezasEtapa, TheRewardCubesFlyOutStartsAtTheShip) {
  Planeta p;
  ASSERT_TRUE(p.nave);
  engine::GameObject* cubo = p.world.instantiate(engine::Template{"enemigos/bosses/cubopoder2"}, {-7.4f, 0, -4},
                                                 glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(cubo);
  p.world.step(0.02);
  engine::GameObject* salida = p.world.find("animacionSalida", true);
  ASSERT_TRUE(salida);
  salida->transform().setLocalPosition({3.0f, 1.0f, -2.0f});
  salida->transform().setLocalRotation(engine::eulerToQuat({0, 40, 0}));
  p.nave->transform().setRotation(engine::eulerToQuat({0, 10, 0}));
  cubo->getComponent<girarCubo>()->alTocar(p.nave->gameObject());
  const glm::vec3 d = salida->transform().position() - p.nave->transform().localPosition();
  EXPECT_LT(glm::length(d), 1e-3f);
  EXPECT_GT(std::fabs(glm::dot(salida->transform().rotation(), p.nave->transform().rotation())), 0.9999f);
}

// The planet stage's slider reads the approach's distance as its maximum and
// the distance left to the landing marker as what remains of it.
TEST(PiezasEtapa, TheProgressSliderTakesTheApproachDistance) {
  Planeta p;
  ASSERT_TRUE(p.lg);
  auto* c = p.world.findObjectOfType<calcularDistancia>(true);
  ASSERT_TRUE(c) << "on the progress slider";
  auto* s = c->gameObject().getComponent<engine::ui::Slider>();
  ASSERT_TRUE(s);
  c->inicializarSliderValor(400.0f);
  EXPECT_FLOAT_EQ(s->maxValue(), 400.0f);
  engine::GameObject* marca = p.world.find("entradaMundo", true);
  ASSERT_TRUE(marca);
  c->calcularDistancias(0.0f);
  const float d = glm::distance(marca->transform().position(), p.nave->gameObject().transform().position());
  EXPECT_NEAR(s->value(), 400.0f - d, 1e-3f);
}

// The asteroid stage's music answers its controls.
TEST(PiezasEtapa, TheAsteroidMusicPlaysPausesAndStops) {
  CorridaEtapa c;
  ASSERT_TRUE(c.cargar("asteroides", 4));
  c.world.step(0.02);
  auto* m = c.world.findObjectOfType<musicaFondoAsteroide>(true);
  ASSERT_TRUE(m && m->audioFondo);
  EXPECT_EQ(m->retornarObjetoAudio(), m);
  m->pararAudio();
  EXPECT_FALSE(m->reproduciendoAudio());
  m->playAudio();
  EXPECT_TRUE(m->reproduciendoAudio());
  m->pausarAudio();
  EXPECT_TRUE(m->audioFondo->isPaused());
  m->playAudio();
  EXPECT_TRUE(m->reproduciendoAudio());
}

// Enigma's field, switched on, sits in front of the ship (3 past its centre
// point) and follows it; its texture flows 0.001 every 0.05 s.
TEST(PiezasEtapa, EnigmasFieldFollowsInFrontOfTheShipAndItsTextureFlows) {
  CorridaEtapa c;
  ASSERT_TRUE(c.cargar("asteroides", 4));
  c.world.step(0.02);
  auto* nave = c.world.find("nave")->getComponent<class_nave>();
  engine::GameObject* campo = nave->SpecialEnigma();
  ASSERT_TRUE(campo);
  ASSERT_TRUE(campo->getComponent<seguirNaveEspEnigma>());
  auto* flujo = campo->getComponent<speEnigma>();
  ASSERT_TRUE(flujo);
  campo->setActive(true);
  c.world.runFor(1.0);
  const glm::vec3 d = campo->transform().position() - nave->transform().position();
  EXPECT_NEAR(d.x, 0.0f, 1e-3f);
  EXPECT_NEAR(d.z, 3.0f, 1e-3f);
  auto* r = campo->getComponent<engine::Renderer>();
  ASSERT_TRUE(r);
  // 0.001 a step of at least 0.05 s: three 0.02 s physics steps.
  EXPECT_NEAR(r->drawMaterial().mainTextureOffset.y, 0.001f * 50.0f / 3.0f, 0.0011f);
  EXPECT_EQ(r->drawMaterial().mainTextureOffset.x, 0.0f);
}

// The ship's fire effects carry their own behaviours, where the ship's muzzle
// flash and its turbo fire are; the ship still shows its muzzle flash itself.
TEST(PiezasEtapa, TheShipsFireEffectsCarryTheirBehaviours) {
  CorridaEtapa c;
  ASSERT_TRUE(c.cargar("asteroides", 4));
  c.world.runFor(0.5);
  engine::GameObject* fogonazo = c.world.find("fuegoAlDisparo", true);
  ASSERT_TRUE(fogonazo && fogonazo->getComponent<fuegoAlDisparo>());
  engine::GameObject* turbo = c.world.find("fuegoTurbina", true);
  ASSERT_TRUE(turbo && turbo->getComponent<destirarFuego>());
  engine::Input::setButton("gun", true);
  bool visto = false;
  for (int i = 0; i < 10; ++i) {
    c.world.step(0.02);
    visto = visto || fogonazo->activeInHierarchy();
  }
  engine::Input::setButton("gun", false);
  EXPECT_TRUE(visto) << "the muzzle flash shows as the ship fires";
}

// A player shot the boss's missile or blade takes gives its slot back.
TEST(PiezasEtapa, ABossProjectileThatTakesAShotGivesItsSlotBack) {
  Planeta p;
  ASSERT_TRUE(p.nave);
  engine::GameObject* misil = p.world.instantiate(engine::Template{"enemigos/bosses/misilBoss"}, {0, 0, 10},
                                                  glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(misil);
  p.world.step(0.02);
  auto* pb = misil->getComponent<proyectilBoss>();
  ASSERT_TRUE(pb);
  struct Caso {
    int ranuras, quedan;
  } casos[] = {{2, 1}, {0, 0}};
  for (const Caso& k : casos) {
    engine::GameObject* disparo = p.world.createObject("disparo");
    disparo->setTag("disparo");
    p.nave->conteoDisparos = k.ranuras;
    pb->validarDisparoJugador(disparo);
    EXPECT_EQ(p.nave->conteoDisparos, k.quedan);
    EXPECT_TRUE(disparo->destroyPending());
  }
}

// A tile template may carry the tile's two colours and its one-object flag.
TEST(PiezasEtapa, ATileTemplateCarriesItsColoursAndItsFlag) {
  engine::World w;
  engine::setLogQuiet(true);
  w.createScene("tejas");
  engine::GameObject* o = w.build(engine::Json::parse(
      R"({"name":"teja","components":[{"type":"TileGeneration","color1":[1,0,0,1],"color2":[0,0,1,1],)"
      R"("ubicadoSoloObjetoEnTodoElMapa":true}]})"));
  ASSERT_TRUE(o);
  auto* t = o->getComponent<TileGeneration>();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->color1, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(t->color2, (engine::Color{0, 0, 1, 1}));
  EXPECT_TRUE(t->ubicadoSoloObjetoEnTodoElMapa);
}

// The lake's surface in use flows at the terrain's pace: the water's, or the
// lava's with the heat climate; the other one does not take that pace.
TEST(PiezasEtapa, TheLakeSurfaceInUseFlows) {
  struct Caso {
    int clima;
    size_t superficie;  // 0 water, 1 lava
  } casos[] = {{2, 0}, {4, 1}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.clima);
    CorridaEtapa c;
    ASSERT_TRUE(c.cargar("planeta", 2, [&](entradasPorDefecto::Entradas& e) { e.tipoMundo = {1, k.clima}; }));
    auto* lg = c.world.findObjectOfType<LevelGeneration>();
    ASSERT_TRUE(lg);
    for (int i = 0; i < 50 * 8 && !lg->mundoCreado; ++i) c.world.step(0.02);
    c.world.find("nave")->getComponent<class_nave>()->invencible = true;
    auto superficies = c.world.find("lago", true)->getComponentsInChildren<engine::Renderer>(true);
    ASSERT_GE(superficies.size(), 2u);
    auto offset = [&](size_t i) { return superficies[i]->drawMaterial().mainTextureOffset.y; };
    const float antes = offset(k.superficie), otraAntes = offset(1 - k.superficie);
    c.world.runFor(3.0);
    EXPECT_GT((offset(k.superficie) - antes) - (offset(1 - k.superficie) - otraAntes), 0.02f)
        << offset(k.superficie) - antes << " / " << offset(1 - k.superficie) - otraAntes;
  }
}
