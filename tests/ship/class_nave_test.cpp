/*
 * Puts the ship through a small stage and checks what it does in flight, with its weapons, its
 * texts, its saved options, its ads and the profile it takes from the map. A test builds an
 * EtapaPrueba, sets the ship's fields or the controls, advances the world in steps of 0.02 s and
 * reads back fields, tagged objects and tick counts. Order matters: what the ship reads at its
 * start (names table, map carrier, settings) is in place before the first step, while fields a
 * test forces on a started ship are set after it. Controls, settings and ads are reached through
 * static calls, so they do not belong to one stage.
 */
#include "ship/class_nave.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input.hpp"
#include "engine/ads.hpp"
#include "engine/log.hpp"
#include "engine/render/renderers.hpp"
#include "engine/resources.hpp"
#include "engine/settings.hpp"
#include "etapa_prueba.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "core/datosEnEscenas.hpp"
#include "ship/itemsNave.hpp"
#include "weapons/mover_disparo.hpp"

namespace {

// The angle may come back as -180 or 180 for the same attitude, so checks for the level ship add
// 360 and take the remainder by 360 before comparing.
float anguloZ(const class_nave& n) {
  glm::vec3 e = n.transform().eulerAngles();
  return e.z;
}

}  // namespace

TEST(ClassNave, ArrancaEnElPuntoDeRespawnInvencibleYConSusValores) {
  EtapaPrueba e;
  ASSERT_NE(e.nave, nullptr);
  e.pasos(1);
  class_nave& n = *e.nave;
  EXPECT_TRUE(n.invencible);
  EXPECT_EQ(n.dificultad, 2);
  EXPECT_EQ(n.potenciaDisparo, 1);
  EXPECT_EQ(n.Hit_critical, 2);
  EXPECT_EQ(n.quitarResistenciaBombazo, -1);
  EXPECT_EQ(n.quitarResistenciaMisilazo, 0);
  EXPECT_EQ(n.puntajeContinues, 15000);
  EXPECT_TRUE(n.esUnaMano);
  EXPECT_TRUE(n.variables);
  EXPECT_TRUE(n.cañonDisparo);
  // The three bullet flags follow the skill table: none owned here.
  EXPECT_FALSE(n.balasPerforantes);
  EXPECT_FALSE(n.balasElectricas);
  EXPECT_FALSE(n.balasFrias);
  glm::vec3 p = n.transform().position();
  // The middle of the -20 to 5 sideways range and the near edge of the -17 to 10 range, the limits
  // SeQuedaDentroDeSuLimite runs into.
  EXPECT_FLOAT_EQ(p.x, -7.5f);
  EXPECT_FLOAT_EQ(p.z, -17.0f);
  // The weapon templates are made once, parked outside the flight rectangle: the
  // bomb waits there; the missile flies by its own rule, which ends it at once
  // below its bounds.
  EXPECT_EQ(e.contarTag("misil"), 0);
  EXPECT_EQ(e.contarTag("bomba"), 1);
  // Hidden at set-up.
  EXPECT_EQ(e.world.find("GAME OVER"), nullptr);
  EXPECT_EQ(e.world.find("recuperacionInvencibilidad"), nullptr);
  // With `true` the search also sees inactive objects. Null from the plain search and a hit from
  // this one mean the sign exists but is switched off; the plain search alone would also pass if
  // it were missing.
  EXPECT_NE(e.world.find("GAME OVER", true), nullptr);
}

TEST(ClassNave, SinPortadorDelMapaEmpiezaConSusValoresYSinCuadricula) {
  // Counted before the stage is built, so that a warning given while building it or in its first
  // steps counts as new.
  int avisos = engine::logCount(engine::LogLevel::Warning);
  EtapaPrueba e;
  e.pasos(2);
  EXPECT_GT(engine::logCount(engine::LogLevel::Warning), avisos);
  EXPECT_FALSE(e.nave->pasarObjetosParametros);
  EXPECT_EQ(e.nave->vidas, 2);
  EXPECT_EQ(e.nave->listasDeElementos.size(), 25u);
  EXPECT_EQ(e.nave->itemStandardsAleatorios.size(), 11u);
  // The names and their translations are parallel lists: index 10 is "elementoBismuto" here and
  // "Bismuth" below. Reordering one without the other would show the wrong name.
  EXPECT_EQ(e.nave->itemStandardsAleatorios[8], "elementoPlomo");
  EXPECT_EQ(e.nave->itemStandardsAleatorios[10], "elementoBismuto");
  EXPECT_EQ(e.nave->itemStandardsAleatoriosIdiomas[0], "Gold");
  EXPECT_EQ(e.nave->itemStandardsAleatoriosIdiomas[10], "Bismuth");
  EXPECT_EQ(e.world.find("cajaElementos", true)->transform().childCount(), 0u);
}

TEST(ClassNave, NombresLocalizadosCortosNoRompenNada) {
  EtapaPrueba e;
  auto* tabla = e.world.find("objetoIdioma")->getComponent<class_idiomas>();
  *tabla->campo("elementoOro") = "Oro";  // shorter than the 8 leading characters
  *tabla->campo("elementoPlata") = "";
  *tabla->campo("elementoAgua") = "elementoÁgua";
  // The ship takes the names after the table has been changed, and drops the first 8 characters,
  // the length of "elemento". "Oro" has only 3 and gives an empty name, as the empty entry does,
  // while "elementoÁgua" leaves "Água"; the accented letter comes after the cut and stays whole.
  e.pasos(1);
  EXPECT_EQ(e.nave->itemStandardsAleatoriosIdiomas[0], "");
  EXPECT_EQ(e.nave->itemStandardsAleatoriosIdiomas[1], "");
  EXPECT_EQ(e.nave->itemStandardsAleatoriosIdiomas[9], "Água");
}

TEST(ClassNave, LosTextosDelHudVienenDeLaTabla) {
  EtapaPrueba e;
  e.pasos(1);
  auto texto = [&](const char* nombre) {
    engine::GameObject* o = e.world.find(nombre, true);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : std::string("<none>");
  };
  auto* tabla = e.world.find("objetoIdioma")->getComponent<class_idiomas>();
  EXPECT_EQ(texto("bombaScreen"), engine::toUpper(tabla->texto("bombas")));
  // Only the second word is put in capitals; the word from "boton" keeps the table's own case.
  EXPECT_EQ(texto("botonshot"), tabla->texto("boton") + " " + engine::toUpper(tabla->texto("disparo")));
  EXPECT_EQ(texto("etiqueta_invencible"), engine::toUpper(tabla->texto("modoInvencible")));
  // The two relic captions are crossed.
  EXPECT_EQ(texto("DetieneClimas"), tabla->texto("DetienePlanetas"));
  EXPECT_EQ(texto("DetienePlanetas"), tabla->texto("DetieneClimas"));
  EXPECT_EQ(texto("Graficos"), tabla->texto("graficos"));
}

TEST(ClassNave, SeQuedaDentroDeSuLimite) {
  EtapaPrueba e;
  class_nave& n = *e.nave;
  struct Caso {
    float h, v;
    float x, z;
  } casos[] = {{1, 0, 5, -17}, {-1, 0, -20, -17}, {0, 1, -20, 10}, {1, 1, 5, 10}, {-1, -1, -20, -17}};
  // The rows share one ship and run in order, each starting where the last one ended: the third
  // has no sideways input and expects x = -20 because the second left the ship there.
  for (auto c : casos) {
    engine::Input::setAxis("Horizontal", c.h);
    engine::Input::setAxis("Vertical", c.v);
    // 200 steps are 4 s. At 12 units a second sideways that is 48 units, more than the 25 between
    // the limits, so the ship reaches the edge from anywhere inside.
    e.pasos(200);
    EXPECT_FLOAT_EQ(n.direccionMoverNave.x, c.x) << c.h << "," << c.v;
    EXPECT_FLOAT_EQ(n.direccionMoverNave.z, c.z) << c.h << "," << c.v;
    EXPECT_FLOAT_EQ(n.direccionMoverNave.y, 0.0f);
  }
}

TEST(ClassNave, SeInclinaSegunSuVelocidadLateral) {
  EtapaPrueba e;
  class_nave& n = *e.nave;
  e.pasos(2);
  // At rest: -180 degrees about z.
  EXPECT_NEAR(std::fmod(anguloZ(n) + 360.0f, 360.0f), 180.0f, 1e-3);
  engine::Input::setAxis("Horizontal", 1);
  // One step is enough: the tilt checked below already follows the speed set in that same step.
  e.pasos(1);
  EXPECT_FLOAT_EQ(n.velocidadCuerpo.x, 12.0f);
  // 12 * -3.1 - 180 = -217.2, that is 142.8 in [0, 360).
  EXPECT_NEAR(anguloZ(n), 142.8f, 1e-3);
}

// What steers a step, a row for each way: with one hand the joined axis, and
// with either control the keyboard's own axis while an arrow is held (both
// arrows cancel out). An axis that does not steer the step is not read (0).
TEST(ClassNave, QueEjeGuiaElPaso) {
  using engine::Key;
  // In the third row the axis says 1 but the left arrow is held, so the key's -1 steers, giving
  // -12, and the axis stays unread at 0. In the fifth both arrows cancel to 0 and the axis is
  // still not used: an arrow being held makes the choice, not the sum of the two.
  struct Caso {
    bool unaMano;
    float eje;          // the virtual axis "Horizontal"
    bool izquierda, derecha;  // arrow keys held
    float vx;           // the ship's sideways speed after the step
    float leidoEje, leidoTecla;  // what the step read from each axis
  } casos[] = {
      {true, 1.0f, false, false, 12.0f, 1.0f, 0.0f},
      {true, -0.5f, false, false, -6.0f, -0.5f, 0.0f},
      {true, 1.0f, true, false, -12.0f, 0.0f, -1.0f},
      {true, 0.0f, false, true, 12.0f, 0.0f, 1.0f},
      {true, 1.0f, true, true, 0.0f, 0.0f, 0.0f},
      {false, 1.0f, false, false, 0.0f, 0.0f, 0.0f},
      {false, 1.0f, false, true, 12.0f, 0.0f, 1.0f},
      {false, -1.0f, true, false, -12.0f, 0.0f, -1.0f},
  };
  for (const Caso& c : casos) {
    EtapaPrueba e;
    class_nave& n = *e.nave;
    e.pasos(1);
    // Set after the first step, so that nothing done at the ship's start can replace the row's
    // choice.
    n.esUnaMano = c.unaMano;
    engine::Input::setAxis("Horizontal", c.eje);
    engine::Input::setKey(Key::Left, c.izquierda);
    engine::Input::setKey(Key::Right, c.derecha);
    e.pasos(1);
    const std::string fila = std::to_string(c.unaMano) + " " + std::to_string(c.eje) + " " +
                             std::to_string(c.izquierda) + std::to_string(c.derecha);
    EXPECT_FLOAT_EQ(n.velocidadCuerpo.x, c.vx) << fila;
    EXPECT_FLOAT_EQ(n.entrada.horizontal, c.leidoEje) << fila;
    EXPECT_FLOAT_EQ(n.entrada.teclaHorizontal, c.leidoTecla) << fila;
    // True as well when both arrows are held and their sum is 0.
    EXPECT_EQ(n.entrada.flechas, c.izquierda || c.derecha) << fila;
    // The controls are not part of the row's stage, so the row gives back the arrows and the axis
    // itself before the next stage is built.
    engine::Input::setKey(Key::Left, false);
    engine::Input::setKey(Key::Right, false);
    engine::Input::setAxis("Horizontal", 0.0f);
  }
}

TEST(ClassNave, EnArenaONieveVaALaMitad) {
  EtapaPrueba e;
  e.nave->conarena = true;
  engine::Input::setAxis("Horizontal", 1);
  e.pasos(2);
  // Half of the 12 that a full axis gives on a ship without the flag.
  EXPECT_FLOAT_EQ(e.nave->Velocidad, 6.0f);
}

TEST(ClassNave, DisparaCadaDecimaDeSegundoDentroDeSusRanuras) {
  EtapaPrueba e;
  class_nave& n = *e.nave;
  // Enough slots never to run out: 40 steps with a shot every 5 make about 8 shots, so only the
  // cool-down spaces them.
  n.totalDisparos = 100;
  engine::Input::setButton("gun", true);
  std::vector<int64_t> ticks;
  int antes = 0;
  for (int i = 0; i < 40; ++i) {
    e.pasos(1);
    if (n.conteoDisparos != antes) ticks.push_back(e.world.ticks());
    antes = n.conteoDisparos;
  }
  ASSERT_GE(ticks.size(), 3u);
  // 5 ticks of 0.02 s are the 0.1 s between shots.
  for (size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], 5) << i;
  // Each shot knows its ship and starts at the cannon point turned 90 degrees about x.
  auto shots = e.world.findAllWithTag("disparo");
  ASSERT_FALSE(shots.empty());
  // The newest shot, nearest the cannon, is still sounding.
  engine::GameObject* nuevo = shots.front();
  // Shots fly towards larger z, so the one with the smallest z has flown the least and is the
  // newest.
  for (auto* o : shots)
    if (o->transform().position().z < nuevo->transform().position().z) nuevo = o;
  auto* md = nuevo->getComponent<mover_disparo>();
  ASSERT_NE(md, nullptr);
  EXPECT_TRUE(md->obj_Nave == &n);
  ASSERT_TRUE(md->fxDisparo);
  EXPECT_TRUE(md->fxDisparo->isPlaying());
  EXPECT_NEAR(md->velocidadCuerpo.z, 30.0f, 1e-4);
}

TEST(ClassNave, ConTodasLasRanurasOcupadasNoDispara) {
  EtapaPrueba e;
  class_nave& n = *e.nave;
  e.pasos(1);
  n.conteoDisparos = n.totalDisparos;
  engine::Input::setButton("gun", true);
  // 20 steps cover four cool-downs, so the wait between shots cannot be what holds the fire; with
  // the counter full not even the muzzle flash appears.
  e.pasos(20);
  EXPECT_EQ(e.contarTag("disparo"), 0);
  EXPECT_FALSE(e.world.find("fuegoAlDisparo"));
}

TEST(ClassNave, ConRanuraLibrePeroDisparosVivosSoloMuestraElFogonazo) {
  EtapaPrueba e;
  class_nave& n = *e.nave;
  e.pasos(1);
  // Plain objects carrying the tag are enough, because the ship counts live shots by tag. Its own
  // counter stays at 0, which separates the two conditions: a free slot in the counter lets the
  // flash show, but the tagged objects still stop a new shot.
  for (int i = 0; i < n.totalDisparos; ++i) {
    engine::GameObject* o = e.world.createObject("otro");
    o->setTag("disparo");
  }
  engine::Input::setButton("gun", true);
  e.pasos(1);
  EXPECT_EQ(n.conteoDisparos, 0);
  EXPECT_EQ(e.contarTag("disparo"), n.totalDisparos);
  EXPECT_TRUE(e.world.find("fuegoAlDisparo"));
}

TEST(ClassNave, SinControlesNoSeMueveNiDisparaPeroSeInclinaYCuenta) {
  EtapaPrueba e;
  class_nave& n = *e.nave;
  e.pasos(1);
  n.moverSolo = true;
  n.velocidadCuerpo = {5, 0, 0};
  engine::Input::setButton("gun", true);
  engine::Input::setAxis("Horizontal", 1);
  engine::Input::pressButton("turbo");
  glm::vec3 antes = n.transform().position();
  e.pasos(60);
  EXPECT_EQ(n.conteoDisparos, 0);
  EXPECT_EQ(e.contarTag("disparo"), 0);
  EXPECT_FALSE(n.turboEncendido());
  EXPECT_EQ(n.transform().position(), antes);
  // Were the speed of 5 still tilting the ship, the angle would be 5 * -3.1 - 180 = -195.5, that
  // is 164.5; 180 means it has levelled out.
  EXPECT_NEAR(std::fmod(anguloZ(n) + 360.0f, 360.0f), 180.0f, 1e-3);
  // The invincible start still counts down: 3 s plus the fourth whole-second tick.
  e.pasos(200);
  // By now 261 steps have run, 5.22 s, well past the fourth whole second.
  EXPECT_FALSE(n.invencible);
}

TEST(ClassNave, BombasYMisiles) {
  EtapaPrueba e;
  class_nave& n = *e.nave;
  e.pasos(1);
  glm::vec3 canon = n.cañonDisparo->transform().position();
  engine::Input::setButton("misil", true);
  e.pasos(1);
  // Missiles leave from alternate sides of the cannon: the first 2 units to its left, the next,
  // checked below, 2 to its right.
  EXPECT_NEAR(n.direccionMisiles.x, canon.x - 2.0f, 1e-4);
  e.pasos(4);
  // The first missile left on the first of these five steps, so the second is not due until the
  // sixth.
  EXPECT_EQ(n.misiles, 9);  // cool-down 0.1 s: five steps
  e.pasos(1);
  EXPECT_EQ(n.misiles, 8);
  EXPECT_NEAR(n.direccionMisiles.x, n.cañonDisparo->transform().position().x + 2.0f, 1e-4);
  engine::Input::setButton("misil", false);

  engine::Input::setButton("bomba", true);
  int64_t t0 = e.world.ticks();
  std::vector<int64_t> lanzadas;
  int antes = n.bombas;
  // The limit of 200 ticks ends the loop if the bombs are not used up; the count check after it
  // then fails and the test does not hang. Five bombs 15 ticks apart need only about 60.
  while (n.bombas > 0 && e.world.ticks() < t0 + 200) {
    e.pasos(1);
    if (n.bombas != antes) lanzadas.push_back(e.world.ticks());
    antes = n.bombas;
  }
  ASSERT_EQ(lanzadas.size(), 5u);
  for (size_t i = 1; i < lanzadas.size(); ++i) EXPECT_EQ(lanzadas[i] - lanzadas[i - 1], 15);  // 0.3 s
  // Without bombs every step past the cool-down plays the empty sound.
  e.pasos(15);
  // The 15 steps before this let the last bomb's cool-down run out. The empty sound starts no
  // cool-down of its own, hence 10 sounds in 10 steps.
  int sonidos = n.sonidosSinInventario;
  e.pasos(10);
  EXPECT_EQ(n.sonidosSinInventario - sonidos, 10);
}

TEST(ClassNave, BombaVivePorSuTiempoOCincoSegundosMas) {
  for (bool expansiva : {false, true}) {
    EtapaPrueba e;
    class_nave& n = *e.nave;
    e.pasos(1);
    n.bombExpansivaI = expansiva;
    engine::Input::setButton("bomba", true);
    e.pasos(1);
    // Released after one step, well inside the 15-step cool-down, so that just one bomb is thrown.
    engine::Input::setButton("bomba", false);
    ASSERT_EQ(e.contarTag("bomba"), 2);  // the parked one and the new one
    // The two checks bracket the moment the bomb goes: between 4.9 and 5.1 s for a plain one,
    // between 7.9 and 8.1 s with bombExpansivaI. The parked bomb stays throughout, so the count
    // falls to 1 and not to 0.
    e.world.runFor(expansiva ? 7.9 : 4.9);
    EXPECT_EQ(e.contarTag("bomba"), 2) << expansiva;
    e.world.runFor(0.2);
    EXPECT_EQ(e.contarTag("bomba"), 1) << expansiva;
  }
}

TEST(ClassNave, TurboSeGastaYSeRecuperaPorSegundosEnteros) {
  EtapaPrueba e;
  class_nave& n = *e.nave;
  e.pasos(1);
  e.pulsar("turbo");
  EXPECT_TRUE(n.turboEncendido());
  // True while the turbo runs and false again once it is off.
  EXPECT_TRUE(n.inabilitarTurbo);
  EXPECT_TRUE(e.world.find("velocidadTurboAire"));
  // The charge lasts 10 s, one unit each whole second; the extra half second makes sure the tenth
  // count has passed wherever the counting began.
  e.world.runFor(10.5);
  EXPECT_FALSE(n.turboEncendido());
  EXPECT_FALSE(n.inabilitarTurbo);
  EXPECT_FALSE(e.world.find("velocidadTurboAire"));
  EXPECT_LE(n.conteoTurbo, 0.5f);
  e.world.runFor(10.0);
  EXPECT_FLOAT_EQ(n.conteoTurbo, 10.0f);
  // Pressed again it switches off by hand.
  e.pulsar("turbo");
  EXPECT_TRUE(n.turboEncendido());
  e.pulsar("turbo");
  EXPECT_FALSE(n.turboEncendido());
}

TEST(ClassNave, ModoUnaManoSeGuarda) {
  // Done before the stage is built, so the ship starts on this test's own settings file and not on
  // options saved elsewhere.
  engine::resetSettings(std::string(ASTRO_BINARY_DIR) + "/testdata/una_mano.json");
  EtapaPrueba e;
  e.pasos(1);
  class_nave& n = *e.nave;
  e.world.find("checkunmano", true)->getComponent<engine::ui::Toggle>()->setIsOn(false);
  n.validarJoystick();
  EXPECT_FALSE(n.esUnaMano);
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(engine::settings().getInt("checkunmano", -1), 0);
  EXPECT_FALSE(e.world.find("soporteJoystick"));
  EXPECT_TRUE(e.world.find("CanvasControlarNave"));
  engine::settings().setInt("checkunmano", 1);
  // The opposite direction to validarJoystick: that one takes the toggle's state into the flag and
  // the settings, this one takes the stored value back into the flag.
  n.validarLeer();
  EXPECT_TRUE(n.esUnaMano);
}

TEST(ClassNave, PortadorDeFinDeEtapaSeReusaEnPlanetaYSeQuitaEnAsteroides) {
  struct Caso {
    const char* cambios;
    size_t quedan;
    bool reusado;
  } casos[] = {{R"({"mundoActual":11})", 1, true}, {R"({"mundoActual":10})", 0, false}};
  for (auto c : casos) {
    EtapaPrueba e("etapa_nave.json", c.cambios);
    // Made before the first step, so the ship finds a carrier already there when it starts. World
    // 11 keeps and adopts this very object; world 10 removes it and is left with none.
    engine::GameObject* previo = e.world.createObject("portador");
    previo->setTag("pasarObjetosParametrosFinalNivel");
    e.pasos(1);
    EXPECT_EQ(e.world.findAllWithTag("pasarObjetosParametrosFinalNivel").size(), c.quedan) << c.cambios;
    EXPECT_EQ(e.nave->pasarObjetosParametrosFinalNivel.get() == previo, c.reusado) << c.cambios;
  }
}

TEST(ClassNave, ConPortadorDelMapaCopiaElPerfil) {
  EtapaPrueba e("etapa_nave.json", nullptr, [](engine::World& w) {
    // The carrier is put in through the stage's set-up function, so the ship finds it at its start
    // and copies the profile from it.
    engine::GameObject* c = w.instantiate(engine::Template{"pasarObjetosParametros"}, glm::vec3(0), glm::quat(1, 0, 0, 0));
    auto* p = c->getComponent<itemsNave>();
    p->nivels = 3;
    p->vidas = 4;
    p->score = 15000;
    p->MAXSHIELD = 120;
    p->MAXVELOCIDAD = 70000;  // narrowed into the ship's 16 bits
    p->nombreHabilidades = {"MAGNETIC MISSILES"};
    p->cantidadHabilidades = {1};
    p->destruyeFloras = true;
    p->cantElementos.assign(25, 0);
    p->cantElementos[3] = 7;
    c->getComponent<datosEnEscenas>()->MundoActual(21);
  });
  e.pasos(1);
  class_nave& n = *e.nave;
  EXPECT_EQ(n.nivels, 3);
  EXPECT_EQ(n.vidas, 4);
  EXPECT_EQ(n.mundoActual, 21);
  // The shield starts full, at the carrier's MAXSHIELD.
  EXPECT_EQ(n.conteoShield, 120);
  // 70000 - 65536 = 4464, what is left of the value in 16 bits.
  EXPECT_EQ(n.MAXVELOCIDAD, 4464);
  // Without a carrier the mark is 15000. A score of exactly 15000 already counts as having reached
  // it, so the next one is 30000.
  EXPECT_EQ(n.puntajeContinues, 30000);
  EXPECT_EQ(n.dificultad, 2);
  // The carrier brings a single skill name, yet the ship's table keeps its 40 entries; that one
  // name with a count of 1 turns on the magnetic missiles.
  EXPECT_EQ(n.nombreHabilidades.size(), 40u);
  EXPECT_TRUE(n.misilesMagneticas);
  EXPECT_TRUE(n.DestruyeFloras());
  EXPECT_EQ(n.cantElementosPerfil.at(3), 7);
}

TEST(ClassNave, ElClienteDeAnunciosSePreparaAntesDelPrimerCuadro) {
  engine::Ads::reloadConfig();
  auto propio = std::make_unique<engine::ScriptedAdsClient>();
  // Ownership moves to engine::Ads on the next line. This plain pointer only looks at the client
  // and must not be used after setClient(nullptr) at the end.
  engine::ScriptedAdsClient* cliente = propio.get();
  engine::Ads::setClient(std::move(propio));
  // Turned off first, so that finding it on after a step shows the ship did it.
  engine::Ads::setAppPauseOnFullScreenAd(false);
  const engine::AdIds& ids = engine::Ads::config().publisherIds();
  {
    // The stage lives in an inner block so that the ship and the ads it holds are gone before
    // their client is taken away.
    EtapaPrueba e;
    e.pasos(1);
    EXPECT_TRUE(cliente->initialized());
    EXPECT_EQ(cliente->applicationId(), ids.applicationId);
    EXPECT_TRUE(engine::Ads::appPauseOnFullScreenAd());
    EXPECT_EQ(cliente->loadsOf(ids.interstitial), 1);
    EXPECT_EQ(cliente->loadsOf(ids.rewarded), 1);
    // The first step only asks for the ads; they are loaded after one more. The replacement
    // further down needs the same extra step.
    e.world.step(0.02);
    ASSERT_TRUE(e.nave->interstitial);
    EXPECT_TRUE(e.nave->interstitial->isLoaded());
    EXPECT_TRUE(e.nave->rewardedAd->isLoaded());
    // A closed interstitial is replaced by a new one, loaded for the next continue.
    engine::AdId primero = e.nave->interstitial->id();
    e.nave->interstitial->show();
    cliente->finishShowing(false);
    e.world.step(0.02);
    EXPECT_NE(e.nave->interstitial->id(), primero);
    EXPECT_EQ(cliente->state(primero), nullptr);  // the shown one is destroyed
    e.world.step(0.02);
    EXPECT_TRUE(e.nave->interstitial->isLoaded());
  }
  engine::Ads::setClient(nullptr);
}

TEST(ClassNave, LosDosPlanetasTomanElMaterialDelMundo) {
  // The two planets start black and without a map, so a world that leaves them alone can be told
  // from one that gives them its white, mapped material.
  auto planetas = [](engine::World& w) {
    for (const char* t : {"animacionRailsGuns", "planetaRailgun", "planetaConstriccion"}) {
      engine::Json o = {{"name", t}, {"tag", t}};
      if (std::string(t) != "animacionRailsGuns")
        o["components"] = engine::Json::array({{{"type", "MeshFilter"}, {"mesh", "sphere"}},
                                               {{"type", "MeshRenderer"}, {"material", {{"color", "#000000"}}}}});
      w.build(o);
    }
  };
  struct Caso {
    int mundo;
    const char* mapa;  // the surface map of the world's planet template; nullptr: untouched (black, no map)
  } casos[] = {{10, "fondos/planeta1"}, {15, "fondos/planeta1"}, {21, "fondos/planeta2"},
               {69, "fondos/planeta4"}, {70, nullptr}, {5, nullptr}};
  // Worlds 10 and 15 share a map, and 69 and 70 stand on either side of the point where the maps
  // stop. The map's number is not the world's tens digit: 69 takes "fondos/planeta4".
  for (auto& c : casos) {
    std::string cambios = "{\"mundoActual\":" + std::to_string(c.mundo) + "}";
    EtapaPrueba e("etapa_nave.json", cambios.c_str(), planetas);
    e.pasos(1);
    const glm::vec4 esperado = c.mapa ? glm::vec4(1, 1, 1, 1) : glm::vec4(0, 0, 0, 1);
    for (const char* p : {"planetaRailgun", "planetaConstriccion"}) {
      const auto& m = e.world.find(p, true)->getComponent<engine::MeshRenderer>()->drawMaterial();
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(m.color[i], esperado[i], 1e-6f) << c.mundo << " " << p;
      EXPECT_EQ(m.mainTexture ? m.mainTexture->name : std::string(), c.mapa ? c.mapa : "") << c.mundo << " " << p;
    }
    // The rail gun animation goes the other way: it stays active just in the worlds that leave the
    // planets untouched.
    EXPECT_EQ(e.world.find("animacionRailsGuns", true)->activeSelf(), c.mapa == nullptr) << c.mundo;
  }
}
