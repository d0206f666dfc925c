/*
 * Exercises the player's shot and mover_disparoRetorno in a small world that holds a ship and
 * whatever each test adds. Some tests call alTocar and terminar by hand, which fixes the order of
 * contacts, while others step the world so that movement and physics drive the shot. Results are
 * read from the ship, through its score and conteoDisparos, and from ObjetivoPrueba, which records
 * the calls it receives.
 */
#include "weapons/mover_disparo.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "weapons/mover_disparoRetorno.hpp"
#include "objetivo_prueba.hpp"

namespace {
struct Campo {
  engine::World world;
  class_nave* nave = nullptr;
  Campo() {
    engine::setLogQuiet(true);
    world.createScene("prueba");
    engine::GameObject* n = world.createObject("nave");
    n->setTag("nave");
    nave = n->addComponent<class_nave>();
    nave->puntajeContinues = 15000;
    nave->moverSolo = true;
  }
  // Links the shot to the ship and adds its slots to conteoDisparos by hand, so that ending the
  // shot has something to give back. Passing 0 leaves the count as it was.
  mover_disparo* disparo(glm::vec3 p, int ranuras = 1) {
    engine::GameObject* o = world.instantiate(engine::Template{"disparo"}, p, engine::eulerToQuat({90, 0, 0}));
    auto* d = o->getComponent<mover_disparo>();
    d->obj_Nave = nave;
    nave->conteoDisparos += ranuras;
    return d;
  }
  ObjetivoPrueba* objetivo(const char* tag, engine::GameObject** o) {
    *o = world.createObject("objetivo");
    (*o)->setTag(tag);
    return (*o)->addComponent<ObjetivoPrueba>();
  }
};
}  // namespace

TEST(MoverDisparo, LimitesDelDisparo) {
  // The cases keep x = -20, z = 10 and z = -34 inside and put -20.1, 10.01 and -34.1 outside, so
  // those edges count as within. The lower z edge is twice the -17 given here: 2 * -17 = -34.
  cuadrado l{-20, 5, -17, 10, 1};
  struct Caso {
    glm::vec3 p;
    bool fuera;
  } casos[] = {{{0, 0, 0}, false},   {{0, 0, 10}, false},  {{0, 0, 10.01f}, true}, {{0, 0, -34}, false},
               {{0, 0, -34.1f}, true}, {{-20.1f, 0, 0}, true}, {{5.1f, 0, 0}, true},  {{-20, 0, -20}, false}};
  for (auto c : casos) EXPECT_EQ(mover_disparo::fueraDeLimite(c.p, l), c.fuera) << c.p.x << "," << c.p.z;
}

TEST(MoverDisparo, VuelaHaciaArribaYDevuelveSuRanuraAlSalir) {
  Campo c;
  c.nave->velocidadDisparos = 5;
  mover_disparo* d = c.disparo({-7.5f, 0, 0});
  // The Ref tests false once the object is destroyed, so it is taken while the shot is alive; d
  // must not be used after the run.
  engine::Ref<engine::GameObject> o = &d->gameObject();
  c.world.stepFixedFrames(1);
  EXPECT_NEAR(d->velocidadCuerpo.z, 35.0f, 1e-4);  // template speed 30 + the ship's bonus
  EXPECT_NEAR(d->velocidadCuerpo.x, 0.0f, 1e-4);
  c.world.runFor(1.0);
  EXPECT_FALSE(o);
  EXPECT_EQ(c.nave->conteoDisparos, 0);
  EXPECT_GT(c.nave->proximoDisparo, 0.0f);
}

TEST(MoverDisparo, GolpeaUnaVezAunqueToqueDosObjetivosOTermineDosVeces) {
  Campo c;
  mover_disparo* d = c.disparo({-7.5f, 0, 0});
  // Replaces the 1 that disparo() counted. From 3, a slot returned twice would show as 1 instead
  // of 2; from 1, the floor at zero would hide it.
  c.nave->conteoDisparos = 3;  // other shots alive
  engine::GameObject *a = nullptr, *b = nullptr;
  ObjetivoPrueba* oa = c.objetivo("meteoro", &a);
  ObjetivoPrueba* ob = c.objetivo("enemigo2", &b);
  d->alTocar(*a);
  d->alTocar(*b);
  d->terminar();
  EXPECT_EQ(oa->llamadas.size(), 1u);
  EXPECT_TRUE(ob->llamadas.empty());
  EXPECT_EQ(c.nave->getScore(), 10);
  EXPECT_EQ(c.nave->conteoDisparos, 2);
  c.world.stepFixedFrames(1);
  EXPECT_EQ(c.nave->conteoDisparos, 2);
  EXPECT_TRUE(c.world.findAllWithTag("disparo").empty());
}

TEST(MoverDisparo, LaRanuraNuncaBajaDeCero) {
  Campo c;
  mover_disparo* d = c.disparo({-7.5f, 0, 0}, 0);
  d->terminar();
  EXPECT_EQ(c.nave->conteoDisparos, 0);
}

TEST(MoverDisparo, IgnoraLoQueNoEsObjetivoYTerminaEnElCuerpoDelBoss) {
  Campo c;
  mover_disparo* d = c.disparo({-7.5f, 0, 0});
  engine::GameObject *x = nullptr, *boss = nullptr;
  c.objetivo("nave", &x);
  c.objetivo("golpeCuerpoBoss", &boss);
  d->alTocar(*x);
  EXPECT_FALSE(d->terminado());
  d->alTocar(*boss);
  EXPECT_TRUE(d->terminado());
  EXPECT_EQ(c.nave->getScore(), 0);
  EXPECT_EQ(c.nave->conteoDisparos, 0);
}

TEST(MoverDisparoRetorno, BuscaLaNaveGolpeaYNoTocaRanuras) {
  Campo c;
  // This shot takes no slot, so both must still be counted after it hits.
  c.nave->conteoDisparos = 2;
  engine::GameObject* o =
      c.world.instantiate(engine::Template{"disparoRetorno"}, {0, 0, -30}, engine::eulerToQuat({90, 0, 0}));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->tag(), "disparoRetorno");
  auto* r = o->getComponent<mover_disparoRetorno>();
  // The test never assigns obj_Nave here; the component has found the ship itself.
  EXPECT_TRUE(r->obj_Nave == c.nave);
  engine::GameObject *tile = nullptr, *enemigo = nullptr;
  ObjetivoPrueba* ot = c.objetivo("levelTile", &tile);
  ObjetivoPrueba* oe = c.objetivo("enemigo3", &enemigo);
  r->alTocar(*tile);
  EXPECT_TRUE(ot->llamadas.empty());
  // The second contact must add nothing: one call and 3 * 10 = 30 points, not 60.
  r->alTocar(*enemigo);
  r->alTocar(*enemigo);
  ASSERT_EQ(oe->llamadas.size(), 1u);
  EXPECT_EQ(oe->llamadas[0], "validarStatusEnemigoRetorno");
  EXPECT_EQ(c.nave->getScore(), 30);
  EXPECT_EQ(c.nave->conteoDisparos, 2);
}

TEST(MoverDisparoRetorno, SinLimiteInferiorSoloSaleArriba) {
  Campo c;
  // Turned by -90 it flies down, and even from z = -500 it must outlive the two seconds that are
  // enough for the other one to leave at the top.
  engine::Ref<engine::GameObject> abajo =
      c.world.instantiate(engine::Template{"disparoRetorno"}, {0, 0, -500}, engine::eulerToQuat({-90, 0, 0}));
  engine::Ref<engine::GameObject> arriba =
      c.world.instantiate(engine::Template{"disparoRetorno"}, {0, 0, 0}, engine::eulerToQuat({90, 0, 0}));
  c.world.runFor(2.0);
  EXPECT_TRUE(abajo);
  EXPECT_FALSE(arriba);
}

TEST(MoverDisparo, ElContactoDeLaFisicaGolpeaAlObjetivo) {
  Campo c;
  mover_disparo* d = c.disparo({0, 0, 0});
  engine::Ref<engine::GameObject> o = &d->gameObject();
  engine::GameObject* t = nullptr;
  ObjetivoPrueba* obj = c.objetivo("meteoro", &t);
  // The target stands in the line of flight. At the template speed of 30, covering 3 units takes
  // about 0.1 s, well within the 0.5 s run.
  t->transform().setPosition({0, 0, 3});
  t->addComponent<engine::SphereCollider>()->radius = 0.5f;
  c.world.runFor(0.5);
  ASSERT_EQ(obj->llamadas.size(), 1u);
  EXPECT_EQ(obj->llamadas[0], "validarStatusAsteroides");
  EXPECT_EQ(c.nave->getScore(), 10);
  EXPECT_FALSE(o);
  EXPECT_EQ(c.nave->conteoDisparos, 0);
}
