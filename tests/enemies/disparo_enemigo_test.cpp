// The enemy shot: the shielded hit with the world's elemental extra, the
// returned shot, and an invincible ship.
#include <cmath>

#include <gtest/gtest.h>

#include "../ship/etapa_prueba.hpp"
#include "enemies/disparo_enemigo.hpp"
#include "weapons/mover_disparoRetorno.hpp"
#include "../stages/corrida_etapa.hpp"
#include "enemies/class_base_Enemigo.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/cargarEnemigosPlanetas.hpp"

using disparoEnemigo::Golpe;

TEST(DisparoEnemigoReglas, ElementByWorld) {
  // The pairs sit on both ends of the tens that carry an element: 20 and 29 give 2, 30 and 39 give
  // 3, 60 and 69 give 6. Their neighbours 45, 59 and 70, and the negative -1, give 0.
  const std::pair<int, int> casos[] = {{11, 0}, {20, 2}, {25, 2}, {29, 2}, {30, 3}, {39, 3}, {45, 0},
                                       {59, 0}, {60, 6}, {69, 6}, {70, 0}, {-1, 0}};
  for (auto [m, k] : casos) EXPECT_EQ(disparoEnemigo::elementoDelMundo(m), k) << m;
  struct Caso {
    int k;
    bool protegido;
    const char* efecto;
    int extra;
  } efectos[] = {{2, false, "fuegoFrio2", 4}, {3, false, "fuegoGrande", 6}, {6, false, "relampago", 10},
                 {0, false, "fuego", 0},      {6, true, "fuego", 0}};
  for (const Caso& c : efectos) {
    // The three numbers are the extras for elements 2, 3 and 6, in that order. Element 0 and a
    // protected ship both fall back to the plain "fuego" with an extra of 0, even though 10 was on
    // offer for element 6.
    auto e = disparoEnemigo::elemental(c.k, c.protegido, 4, 6, 10);
    EXPECT_STREQ(e.efecto, c.efecto);
    EXPECT_EQ(e.extra, c.extra);
  }
}

TEST(DisparoEnemigoReglas, ShieldedHitWithTheExtra) {
  const auto frio = disparoEnemigo::elemental(2, false, 4, 6, 10);  // world 25
  // A Golpe is written here as shield left, energy lost, number shown, whether the shield holds,
  // whether the shot is removed, and the effect's name. With frio the extra is 4, so a visible hit
  // of 8 shows 12.
  struct Caso {
    int escudo, dano;
    bool invencible;
    Golpe g;
  } casos[] = {
      {3, 8, false, {0, 12, 12, false, true, "fuegoFrio2"}},    // the shield cannot hold: 8 + 4 on the energy
      {20, 8, false, {12, 0, 12, true, true, "fuegoFrio2"}},    // it holds: 8 off the shield, the caption 12
      {8, 8, false, {0, 0, 12, true, true, "fuegoFrio2"}},      // exactly enough holds
      {3, 8, true, {0, 0, 0, false, false, nullptr}},           // invincible: the shield goes, the shot flies on
      {20, 8, true, {20, 0, 0, true, false, nullptr}},          // invincible with enough shield: nothing
  };
  for (const Caso& c : casos) {
    Golpe g = disparoEnemigo::golpe(c.escudo, c.dano, c.invencible, frio);
    EXPECT_EQ(g.escudo, c.g.escudo) << c.escudo << c.invencible;
    EXPECT_EQ(g.energiaPerdida, c.g.energiaPerdida);
    EXPECT_EQ(g.mostrado, c.g.mostrado);
    EXPECT_EQ(g.aguanta, c.g.aguanta);
    EXPECT_EQ(g.quitarDisparo, c.g.quitarDisparo);
    // A null effect in a row leaves the returned effect unchecked, because those rows expect no
    // hit to be shown.
    if (c.g.efecto) {
      EXPECT_STREQ(g.efecto, c.g.efecto);
    }
  }
  // Anti-elemental: the damage unit only.
  Golpe a = disparoEnemigo::golpe(0, 8, false, disparoEnemigo::elemental(2, true, 4, 6, 10));
  // No shield is left to hold the 8, and the protected elemental adds 0 instead of 4, so the
  // energy loses 8 and not 12.
  EXPECT_EQ(a.energiaPerdida, 8);
}

namespace {
// Keeps a stage alive around one enemy shot of known damage, so that a test can call the contact
// by hand.
struct Tiro {
  EtapaPrueba etapa;
  disparo_enemigo* crear(float velocidad, int mundo) {
    // The world is set before the shot exists, and the speed and damage before the step, so
    // whatever the shot works out during that step starts from these values.
    etapa.nave->mundoActual = mundo;
    engine::GameObject* o = etapa.world.instantiate(engine::Template{"disparo_enemigo"});
    auto* d = o->getComponent<disparo_enemigo>();
    d->velocidad = velocidad;
    d->quitar_energia = 8;
    etapa.pasos(1);
    etapa.nave->invencible = false;  // past the start's invincibility window
    return d;
  }
};
}  // namespace

TEST(DisparoEnemigo, AShotThatBreaksTheShieldTakesTheDamageAndTheExtraFromTheEnergy) {
  Tiro t;
  ASSERT_TRUE(t.etapa.nave);
  t.etapa.pasos(2);
  disparo_enemigo* d = t.crear(-12.0f, 25);
  EXPECT_EQ(d->disparoDelMundo, 2);
  // A shield of 3 cannot hold 8. It drops to 0, and its 3 points save nothing: the energy still
  // pays the full 8 + 4 = 12.
  t.etapa.nave->setShield(3);
  const int energia = t.etapa.nave->getEnergia();
  d->alTocar(t.etapa.nave->gameObject());
  EXPECT_EQ(t.etapa.nave->getShield(), 0);
  EXPECT_EQ(t.etapa.nave->getEnergia(), energia - 12);
  // Destruction is deferred, so the shot can still be read here and only carries the mark.
  EXPECT_TRUE(d->gameObject().destroyPending());
}

TEST(DisparoEnemigo, AHeldShotComesBackWithTheRightSpeed) {
  // The sign of the speed is the shot's direction along its path, and the two directions are
  // returned by different speed rules.
  for (float v : {-12.0f, 12.0f}) {
    Tiro t;
    ASSERT_TRUE(t.etapa.nave);
    disparo_enemigo* d = t.crear(v, 25);
    t.etapa.nave->setShield(20);
    t.etapa.nave->setVelocidadDisparos(3);
    const int energia = t.etapa.nave->getEnergia();
    d->alTocar(t.etapa.nave->gameObject());
    // 20 - 8 = 12: a shield that holds pays the damage alone, and the elemental 4 is charged to
    // neither shield nor energy.
    EXPECT_EQ(t.etapa.nave->getShield(), 12);
    EXPECT_EQ(t.etapa.nave->getEnergia(), energia);
    auto retornos = t.etapa.world.findObjectsOfType<mover_disparoRetorno>();
    ASSERT_EQ(retornos.size(), 1u) << v;
    const float propia = 25.0f;  // the template's own speed
    // The ship's shot speed of 3 counts in one direction only: a shot at -12 comes back at 25, one
    // at +12 at -(25 + 3) = -28.
    EXPECT_FLOAT_EQ(retornos[0]->getVelocidad(), v < 0 ? propia : -(propia + 3.0f)) << v;
  }
}

TEST(DisparoEnemigo, AnInvincibleShipLetsTheShotFlyOn) {
  Tiro t;
  ASSERT_TRUE(t.etapa.nave);
  disparo_enemigo* d = t.crear(-12.0f, 11);
  // This has to follow crear, which clears the flag at its end.
  t.etapa.nave->invencible = true;
  t.etapa.nave->setShield(3);
  const int energia = t.etapa.nave->getEnergia();
  d->alTocar(t.etapa.nave->gameObject());
  EXPECT_EQ(t.etapa.nave->getShield(), 0);
  EXPECT_EQ(t.etapa.nave->getEnergia(), energia);
  EXPECT_FALSE(d->gameObject().destroyPending());
}


// In a planet stage an enemy above the ship and one below it fire: each shot
// flies towards the ship, reaches it and takes the firing enemy's damage (7
// here) off the shield.
TEST(DisparoEnemigo, InAPlanetStageShotsFromAboveAndBelowCloseInAndTakeTheEnemysDamage) {
  struct Caso {
    const char* donde;
    float dz;
  } casos[] = {{"above", 9.0f}, {"below", -5.0f}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.donde);
    CorridaEtapa c;
    ASSERT_TRUE(c.cargar("planeta", 5));
    auto* lg = c.world.findObjectOfType<LevelGeneration>();
    auto* nave = c.world.find("nave")->getComponent<class_nave>();
    ASSERT_TRUE(lg && nave);
    // Waits at most 8 s, at 50 steps a second, for the stage to finish building its world.
    for (int i = 0; i < 50 * 8 && !lg->mundoCreado; ++i) c.world.step(0.02);
    // A clear sky: no waves, and the foes of the stage's start gone.
    for (auto* w : c.world.findObjectsOfType<cargarEnemigosPlanetas>()) w->setEnabled(false);
    for (auto* e : c.world.findObjectsOfType<class_base_Enemigo>()) engine::destroy(&e->gameObject());
    c.world.runFor(3.5);  // past the start's invincibility window
    ASSERT_FALSE(nave->invencible);
    nave->setShield(100);
    const glm::vec3 n = nave->posicionCuerpo();
    // The enemy shares the ship's x and differs only in z, so a shot flying along z meets the
    // ship.
    engine::GameObject* o = c.world.instantiate(engine::Template{"enemigos/Enemigo1"}, {n.x, 0.0f, n.z + caso.dz},
                                                engine::eulerToQuat({90, 0, 0}));
    ASSERT_TRUE(o);
    c.world.step(0.02);
    auto* e = o->getComponent<class_base_Enemigo>();
    e->quitar_energia = 7;
    e->FIRING_FREQUENCY = 2.0;  // it fires at this call
    e->disparar(o->transform(), nave->posicionCuerpo().z);
    // The Ref turns false once the shot is destroyed, which lets the loop and the checks below
    // watch for its end without touching a dead object.
    engine::Ref<engine::GameObject> tiro = e->disparoEne;
    ASSERT_TRUE(tiro);
    // The absolute distance lets one check serve both rows, whichever side the shot comes from.
    float antes = std::fabs(tiro->transform().position().z - nave->posicionCuerpo().z);
    for (int i = 0; i < 5; ++i) c.world.step(0.02);
    ASSERT_TRUE(tiro) << "the shot flew off the field";
    const float despues = std::fabs(tiro->transform().position().z - nave->posicionCuerpo().z);
    EXPECT_LT(despues, antes - 0.5f) << "the shot closes in on the ship";
    for (int i = 0; i < 50 * 3 && tiro; ++i) c.world.step(0.02);
    EXPECT_FALSE(tiro) << "the shot reached the ship";
    // 100 - 7 = 93, so the shot carries the damage set on the enemy just before it fired, and hits
    // once.
    EXPECT_EQ(nave->getShield(), 93);
  }
}
