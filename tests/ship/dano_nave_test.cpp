/*
 * Checks how a hit travels through the ship: shield first or straight to energy, then death, then
 * either an invincible respawn or game over. Most tests use a ship stripped of its starting
 * invincibility, set its counters directly, strike it through the shielded or the direct form and
 * step the world to watch what follows. Timed effects such as the window, the camera shake and the
 * rage are tied to ticks of the game clock, so the number of steps before a hit is part of the
 * test.
 */
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "etapa_prueba.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "ship/class_nave.hpp"

using nave_rules::NumeroGolpe;

namespace {
// A ship in the bare stage, past its invincible start.
struct NaveLista : EtapaPrueba {
  explicit NaveLista(const char* cambios = nullptr) : EtapaPrueba("etapa_nave.json", cambios) {
    // The first step has to come before the resets, since the stage start is what makes the ship
    // invincible. Tests that count ticks must include this one.
    pasos(1);
    nave->invencible = false;
    nave->muertesSeguidas = 0;
  }
  int leyendas(const char* nombre) {
    int n = 0;
    // Objects already marked for destruction are left out, as they can still be in the list until
    // the world removes them.
    for (auto* o : world.allObjects(false))
      if (o->name() == nombre && !o->destroyPending()) ++n;
    return n;
  }
};
}  // namespace

TEST(DanoNave, GolpesPorLaNave) {
  struct Caso {
    const char* nombre;
    bool conEscudo;
    int nivel, shield, energia, d;
    // The first case shows the shield rule: 5 points cannot absorb 20, so the shield drops to 0
    // and the whole 20, not the remaining 15, comes off the energy. With 30 points the shield
    // takes it all and keeps 10. Invincibility protects the energy but not the shield.
    bool invencible;
    int shieldFin, energiaFin;
    NumeroGolpe numero;
  } casos[] = {
      {"escudo 5, golpe 20", true, 1, 5, 100, 20, false, 0, 80, NumeroGolpe::Rojo},
      {"escudo 5, golpe 20, invencible", true, 1, 5, 100, 20, true, 0, 100, NumeroGolpe::Ninguno},
      {"escudo 30, golpe 20", true, 1, 30, 100, 20, false, 10, 100, NumeroGolpe::Magenta},
      {"nivel 7, energia 50, directo 10", false, 7, 80, 50, 10, false, 80, 40, NumeroGolpe::Rojo},
      {"nivel 7, directo invencible", false, 7, 80, 50, 10, true, 80, 50, NumeroGolpe::Ninguno},
  };
  for (auto c : casos) {
    NaveLista e;
    class_nave& n = *e.nave;
    n.nivels = c.nivel;
    n.conteoShield = c.shield;
    n.energia = c.energia;
    n.invencible = c.invencible;
    // The two forms differ in their target: the direct one leaves the shield as it was, 80 in the
    // last two cases.
    auto r = c.conEscudo ? n.recibirGolpeConEscudo(c.d) : n.recibirGolpeDirecto(c.d);
    EXPECT_EQ(n.getShield(), c.shieldFin) << c.nombre;
    EXPECT_EQ(n.getEnergia(), c.energiaFin) << c.nombre;
    EXPECT_EQ(r.numero, c.numero) << c.nombre;
  }
  // A climate hazard hits through the window by exactly d.
  NaveLista e;
  e.nave->nivels = 7;
  e.nave->energia = 50;
  e.nave->invencible = true;
  // Passing false makes the hit ignore invincibility, so 50 drops to 40 although the flag is set.
  e.nave->recibirGolpeDirecto(10, false);
  EXPECT_EQ(e.nave->getEnergia(), 40);
}

TEST(DanoNave, MuerteConVidasReapareceInvencibleYRellena) {
  NaveLista e;
  class_nave& n = *e.nave;
  n.vidas = 2;
  n.energia = 5;
  n.conteoShield = 0;
  // A nearly empty turbo, switched on before the death, shows that respawning both refills it and
  // turns it off.
  n.conteoTurbo = 2;
  e.pulsar("turbo");
  ASSERT_TRUE(n.turboEncendido());
  // Thirty steps of movement take the ship away from its start, so the position check proves a
  // real return to the respawn point.
  engine::Input::setAxis("Horizontal", 1);
  e.pasos(30);
  n.recibirGolpeDirecto(10);
  EXPECT_EQ(n.getVidas(), 1);
  EXPECT_FALSE(n.gameOver);
  EXPECT_TRUE(n.invencible);
  EXPECT_TRUE(n.muerto);
  EXPECT_EQ(n.getEnergia(), n.MAXENERGIA);
  EXPECT_EQ(n.getShield(), n.MAXSHIELD);
  EXPECT_FLOAT_EQ(n.conteoTurbo, static_cast<float>(n.MAXTURBO));
  EXPECT_FALSE(n.turboEncendido());
  EXPECT_FALSE(n.inabilitarTurbo);
  EXPECT_EQ(n.conteoMuertesNave, 1);
  EXPECT_EQ(n.transform().position(), glm::vec3(-7.5f, 0.0f, -17.0f));
  EXPECT_TRUE(e.world.find("recuperacionInvencibilidad"));
  EXPECT_EQ(e.leyendas("explosionNave(Clone)"), 1);
  // The window's label counts its percentage down from 99 %.
  auto etiqueta = [&] { return e.world.find("recuperacionInvencibilidad")->getComponent<engine::ui::Text>()->text; };
  e.pasos(1);
  EXPECT_EQ(etiqueta(), "99%");
  e.pasos(59);
  EXPECT_EQ(etiqueta(), "66%");
}

TEST(DanoNave, MuerteSinVidasEsFinDelJuego) {
  struct Caso {
    int continues;
    bool ofertaVideo;
  } casos[] = {{0, true}, {2, false}};
  for (auto c : casos) {
    NaveLista e;
    class_nave& n = *e.nave;
    n.vidas = 0;
    n.continues = c.continues;
    n.energia = 10;
    // One more than the shield holds is enough: the hit is not reduced by what the shield had, and
    // it exceeds the 10 of energy.
    n.recibirGolpeConEscudo(n.getShield() + 1);  // the shield breaks and the whole hit lands
    ASSERT_TRUE(n.GameOver()) << c.continues;
    EXPECT_EQ(n.getVidas(), 0);
    EXPECT_TRUE(n.moverSolo);
    EXPECT_EQ(n.Limite.pausaControl, 0);
    // Game over parks the ship 5000 units to the left of its respawn point, out of the stage.
    EXPECT_FLOAT_EQ(n.transform().position().x, -7.5f - 5000.0f);
    EXPECT_TRUE(e.world.find("GAME OVER"));
    EXPECT_FALSE(e.world.find("recuperacionInvencibilidad"));
    // Without the second argument the lookup finds only active objects, so a null result here
    // means hidden.
    EXPECT_EQ(static_cast<bool>(e.world.find("dimantePadre")), c.ofertaVideo);
    EXPECT_EQ(static_cast<bool>(e.world.find("yes")), !c.ofertaVideo);
    // The question always shows; with no continues left it has no count (and no YES).
    std::string caption = e.world.find("objetoIdioma")->getComponent<class_idiomas>()->texto("continues");
    engine::GameObject* pregunta = e.world.find("continuar");
    ASSERT_TRUE(pregunta) << c.continues;
    EXPECT_EQ(pregunta->getComponent<engine::ui::Text>()->text,
              caption + " " + (c.ofertaVideo ? std::string() : std::to_string(c.continues)));
    // The parked ship stays still and fires nothing.
    engine::Input::setButton("gun", true);
    e.pasos(10);
    EXPECT_EQ(e.contarTag("disparo"), 0);
    EXPECT_FLOAT_EQ(n.transform().position().x, -7.5f - 5000.0f);
  }
}

TEST(DanoNave, NoMuereDosVecesNiTrasElFinDelJuego) {
  NaveLista e;
  class_nave& n = *e.nave;
  // With one life the first death uses it up and play goes on at 0 lives; it takes a death at 0 to
  // end the game.
  n.vidas = 1;
  n.energia = 5;
  // Two lethal hits in one step, the second from a source that ignores the window.
  n.recibirGolpeDirecto(50);
  // A second death in the same step is refused, and the refilled energy is not drained either, so
  // one burst of hits cannot cost two lives.
  n.recibirGolpeDirecto(500, false);
  EXPECT_EQ(n.conteoMuertesNave, 1);
  EXPECT_EQ(n.getVidas(), 0);
  EXPECT_FALSE(n.GameOver());
  EXPECT_EQ(n.getEnergia(), n.MAXENERGIA);
  // Next step: a window-piercing hit kills once more, into game over.
  e.pasos(1);
  n.recibirGolpeDirecto(n.getEnergia() + 1, false);
  ASSERT_TRUE(n.GameOver());
  EXPECT_EQ(n.conteoMuertesNave, 2);
  // In game over no later hit kills or drains again.
  int energia = n.getEnergia();
  for (int i = 0; i < 5; ++i) {
    e.pasos(1);
    n.recibirGolpeDirecto(1000, false);
    n.recibirGolpeConEscudo(1000);
  }
  EXPECT_EQ(n.conteoMuertesNave, 2);
  EXPECT_EQ(n.getEnergia(), energia);
  EXPECT_EQ(n.getVidas(), 0);
}

TEST(DanoNave, FuriaSoloEnLaSegundaMuerteSeguida) {
  struct Caso {
    // Seconds between the two deaths: the rage needs them less than 10 s apart, which 9.9 meets
    // and 10.5 does not.
    double separacion;
    bool furia;
  } casos[] = {{4.0, true}, {9.9, true}, {10.5, false}};
  for (auto c : casos) {
    NaveLista e;
    class_nave& n = *e.nave;
    n.vidas = 5;
    ASSERT_FALSE(e.world.find("specialEnigma"));  // parked at set-up
    // The first death of a stage, inside its first 10 s, never rages.
    n.energia = 1;
    n.recibirGolpeDirecto(1, false);
    EXPECT_FALSE(e.world.find("specialEnigma"));
    EXPECT_EQ(e.leyendas("quemada(Clone)"), 0);
    e.world.runFor(c.separacion);
    n.energia = 1;
    // The false argument matters for short gaps, when the ship may still be inside the window
    // opened by the first death.
    n.recibirGolpeDirecto(1, false);
    EXPECT_EQ(static_cast<bool>(e.world.find("specialEnigma")), c.furia) << c.separacion;
    EXPECT_EQ(e.leyendas("quemada(Clone)"), c.furia ? 1 : 0) << c.separacion;
    // The count ends at 1 in both cases, whether the second death raged or only began a new run.
    EXPECT_EQ(n.muertesSeguidas, 1);
  }
}

TEST(DanoNave, VentanaDeInvencibilidadEnSegundosEnteros) {
  NaveLista e;
  class_nave& n = *e.nave;
  n.vidas = 3;
  e.pasos(7);  // a death between whole seconds
  n.energia = 1;
  n.recibirGolpeDirecto(1);
  int segundos = 0;
  while (n.invencible && segundos < 10) {
    e.pasos(1);
    // Counts the whole-second ticks crossed, not the time elapsed. A death between two ticks
    // therefore gets a window slightly shorter than 4 s, closed by the fourth tick.
    if (engine::Time::isMultipleOf(1.0)) ++segundos;
  }
  EXPECT_EQ(segundos, 4);
  EXPECT_FALSE(e.world.find("recuperacionInvencibilidad"));
  // A second window started inside a running one does not lengthen it.
  n.energia = 1;
  n.recibirGolpeDirecto(1);
  e.world.runFor(1.0);
  // Called one second into the running window; had it started the count again, the total would go
  // past 4.
  n.volverInvencible();
  segundos = 1;
  while (n.invencible && segundos < 10) {
    e.pasos(1);
    if (engine::Time::isMultipleOf(1.0)) ++segundos;
  }
  EXPECT_LE(segundos, 4);
}

TEST(DanoNave, LaCamaraTiemblaHastaElMedioSegundo) {
  NaveLista e;
  class_nave& n = *e.nave;
  n.vidas = 3;
  engine::GameObject* cam = e.world.findWithTag("MainCamera");
  // Copied by value, so it keeps the resting pose while the camera moves.
  glm::vec3 pose = cam->transform().position();
  e.pasos(2);  // tick 3: away from a half second
  n.energia = 1;
  n.recibirGolpeDirecto(1);
  std::vector<float> xs;
  while (n.muerto && xs.size() < 50) {
    e.pasos(1);
    xs.push_back(cam->transform().position().x);
  }
  ASSERT_GE(xs.size(), 3u);
  // The last sample is excluded because the shake has ended by then and the camera is back in its
  // pose. The others alternate between one unit left and right of -7.5, never repeating a side.
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    EXPECT_TRUE(xs[i] == -8.5f || xs[i] == -6.5f) << i;
    if (i > 0) {
      EXPECT_NE(xs[i], xs[i - 1]) << i;
    }
  }
  EXPECT_TRUE(engine::Time::isMultipleOf(0.5));
  EXPECT_EQ(cam->transform().position(), pose);
}

TEST(DanoNave, DeUnObjetivoDePruebaALaMuerteYAlFinDelJuego) {
  // A test source hits the ship every 0.2 s through the shielded form.
  struct Atacante : engine::Behaviour {
    engine::Ref<class_nave> nave;
    int d = 40;
    void fixedUpdate() override {
      // Once the game is over it stops hitting, and the Ref is tested first so that an unset ship
      // is not dereferenced.
      if (nave && engine::Time::isMultipleOf(0.2) && !nave->GameOver()) nave->recibirGolpeConEscudo(d);
    }
  };
  // Uses the plain stage and not NaveLista, because the starting invincibility is part of the
  // sequence being tested.
  EtapaPrueba e;
  class_nave& n = *e.nave;
  n.vidas = 2;
  auto* a = e.world.createObject("atacante")->addComponent<Atacante>();
  a->nave = &n;
  e.pasos(1);
  ASSERT_TRUE(n.invencible);  // the invincible start absorbs the first hits
  std::vector<int> vidas;
  int muertes = 0;
  bool reaparecioInvencible = true;
  // 6000 steps at 50 per second cap the run at two minutes of game time if the ship never reaches
  // game over.
  for (int i = 0; i < 50 * 120 && !n.GameOver(); ++i) {
    e.pasos(1);
    if (n.conteoMuertesNave != muertes) {
      muertes = n.conteoMuertesNave;
      vidas.push_back(n.getVidas());
      // The last death is left out, as it parks the ship instead of respawning it.
      if (!n.GameOver())
        reaparecioInvencible = reaparecioInvencible && n.invencible &&
                               n.transform().position() == glm::vec3(-7.5f, 0.0f, -17.0f);
    }
  }
  ASSERT_TRUE(n.GameOver());
  // Three deaths from two lives: 2 to 1, 1 to 0, and a last one at 0 that ends the game without
  // going negative.
  EXPECT_EQ(vidas, (std::vector<int>{1, 0, 0}));
  EXPECT_TRUE(reaparecioInvencible);
  EXPECT_TRUE(e.world.find("GAME OVER"));
}
