/*
 * Tests the boss fights at three levels: the plain rules of boss_rules against tables, single
 * components whose contact handlers are called directly, and whole boss templates stepped through
 * a world. The ship is the shared state: tests set its shield, energy, skills and invincibility,
 * call a handler, then read back what it cost. Order matters around the first step, because
 * components do their start-up work in it: a boss's type goes in before, and values that start-up
 * would overwrite go in after. Destruction is only marked at first, so a test can still read an
 * object in the step that killed it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ship/etapa_prueba.hpp"
#include "enemies/Class_boss_movimientos_disparos.hpp"
#include "enemies/ataqueBossCola.hpp"
#include "enemies/ataqueBossCuerpo.hpp"
#include "enemies/boss_rules.hpp"
#include "enemies/girarCubo.hpp"
#include "enemies/golpeCabezaBossColisionNave.hpp"
#include "enemies/golpeCabezaBossColores.hpp"
#include "enemies/proyectilBoss.hpp"
#include "engine/render/renderers.hpp"
#include "weapons/tabla_objetivos.hpp"

using engine::GameObject;

namespace {
// A stage whose ship gives predictable numbers: no critical hits, no bullet skills and a shot
// power of 1, so a plain shot on a head deals exactly 1. The step comes first so that nothing the
// ship sets during it can replace the values below.
struct Arena : EtapaPrueba {
  Arena() {
    pasos(1);
    nave->invencible = false;
    nave->balasPerforantes = nave->balasFrias = nave->balasElectricas = false;
    nave->Hit_critical = 0;
    nave->potenciaDisparo = 1;
    nave->nivels = 9;
    nave->proximoNivel = 999999;
    nave->vidas = 5;
    nave->energia = 500;
  }
  // The world owns the object; the pointer is good only until the world destroys it. The tag
  // matters most here, since the contact handlers choose their response by it.
  GameObject* objeto(const char* nombre, const char* tag, glm::vec3 p = {0, 0, 0}) {
    GameObject* o = world.createObject(nombre);
    o->setTag(tag);
    o->transform().setPosition(p);
    return o;
  }
  // A boss "boss" + type whose head holds the life.
  golpeCabezaBossColores* cabeza(int tipo, const char* nombreRaiz = nullptr) {
    // Type 3 gives a root called "boss3" unless the test passes its own name. The head hangs below
    // that root, and it is the root that a killing hit destroys.
    std::string n = nombreRaiz ? nombreRaiz : "boss" + std::to_string(tipo);
    GameObject* raiz = objeto(n.c_str(), "Untagged", {-10, 0, 4});
    GameObject* h = objeto("cabeza", "golpeCabezaBoss", {-10, 0, 4});
    h->transform().setParent(&raiz->transform());
    auto* c = h->addComponent<golpeCabezaBossColores>();
    // The type has to be in place before the step, as start-up works out the life from it: type 3
    // ends the step with 128. A test that wants another life sets Resistencia after this call.
    c->TipoBoss(tipo);
    pasos(1);
    return c;
  }
};
}  // namespace

TEST(Boss, TypeTable) {
  struct Fila {
    int tipo, vida, monedas, exp;
    const char* nombre;
    const char* poder;
  };
  // The rows fit life = 80 + 16 x type, coins = life / 10 rounded down, and experience = 1184 x
  // type. Type 3 gives 128, 12 and 3552. Types 0 and 7 still follow the sums but have no name of
  // their own and no power.
  const Fila filas[] = {
      {1, 96, 9, 1184, "FOSCORPHILLA", "DESFAURALING"},  {2, 112, 11, 2368, "GUSBEEPHILLA", "CONTINERALING"},
      {3, 128, 12, 3552, "MANBISPON", "NEXTINCION"},     {4, 144, 14, 4736, "HORMISCON", "REMOCLING"},
      {5, 160, 16, 5920, "MEDUSCON", "DETPLANING"},      {6, 176, 17, 7104, "CALABOLLA", "EXTINGUISE"},
      {0, 80, 8, 0, "no name", nullptr},                 {7, 192, 19, 8288, "no name", nullptr},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.tipo);
    int vida = boss_rules::vidaBoss(boss_rules::VIDA_BASE, f.tipo);
    EXPECT_EQ(vida, f.vida);
    EXPECT_EQ(boss_rules::monedasBoss(vida), f.monedas);
    EXPECT_EQ(boss_rules::experienciaBoss(f.tipo), f.exp);
    auto nb = boss_rules::nombreBoss(f.tipo);
    EXPECT_EQ(nb.nombre, f.nombre);
    EXPECT_EQ(nb.poder.has_value(), f.poder != nullptr);
    if (f.poder) {
      EXPECT_EQ(*nb.poder, f.poder);
    }
  }
  EXPECT_EQ(boss_rules::monedasBoss(-5), 0) << "a negative life throws no coins";

  // The head raises its life by type before the first frame; an unknown type keeps "NONE".
  Arena a;
  auto* c3 = a.cabeza(3);
  EXPECT_EQ(c3->Resistencia, 128);
  EXPECT_EQ(c3->cantidadMonedasAentregar, 12);
  EXPECT_EQ(c3->givePowerboss, "NEXTINCION");
  auto* c7 = a.cabeza(7);
  EXPECT_EQ(c7->nombreboss, "no name");
  EXPECT_EQ(c7->givePowerboss, "NONE");
}

TEST(Boss, NextAttackStateNeverRepeats) {
  struct Fila {
    int actual;
    std::vector<int> sorteos;
    int esperado;
  };
  const Fila filas[] = {
      {0, {0, 0, 1}, 1}, {0, {2}, 2}, {1, {1, 2}, 2}, {1, {0}, 0}, {2, {2, 2, 0}, 0}, {2, {1}, 1},
      {0, {5, -1, 1}, 1},  // draws outside [0, 3) are drawn again
      {2, {2}, 0},         // a source that keeps repeating: the next state in turn
  };
  // The draws are handed in as a function, so the result does not hang on chance. From state 0 the
  // draws 0, 0, 1 are refused twice and then give 1.
  for (const Fila& f : filas) {
    size_t i = 0;
    // Once the list runs out its last draw comes again without end. That makes {2} a source that
    // never leaves state 2, so the rule must stop asking by itself and answer 0, the state after
    // 2.
    auto sortear = [&] { return f.sorteos[std::min(i++, f.sorteos.size() - 1)]; };
    EXPECT_EQ(boss_rules::siguienteEstado(f.actual, sortear), f.esperado) << f.actual;
  }
  EXPECT_EQ(boss_rules::holdEstado(0), 6.0f);
  EXPECT_EQ(boss_rules::holdEstado(1), 2.0f);
  EXPECT_EQ(boss_rules::holdEstado(2), 2.0f);
}

TEST(Boss, AttackStatesCycleWithTheirHolds) {
  Arena a;
  GameObject* b = a.objeto("boss1", "Untagged");
  auto* m = b->addComponent<Class_boss_movimientos_disparos>();
  GameObject* b7 = a.objeto("boss7", "Untagged");
  auto* m7 = b7->addComponent<Class_boss_movimientos_disparos>();
  m7->tipoBoss = 7;
  std::vector<std::pair<int, double>> cambios;
  int ultimo = m->valorAleatorio;
  // A boss that keeps returning to state 0 needs 6 + 2 = 8 seconds for every two changes, so the
  // run has to be long for five changes to be certain.
  for (int i = 0; i < 1500; ++i) {
    a.pasos(1);
    if (m->valorAleatorio != ultimo) {
      cambios.push_back({m->valorAleatorio, engine::Time::time()});
      ultimo = m->valorAleatorio;
    }
  }
  ASSERT_GE(cambios.size(), 5u);
  EXPECT_NE(cambios[0].first, 0) << "the first change leaves state 0";
  for (size_t i = 1; i < cambios.size(); ++i) {
    EXPECT_NE(cambios[i].first, cambios[i - 1].first);
    // The time between two changes is the hold of the state entered at the earlier one, hence the
    // index i - 1. The first change has no earlier one to measure from, so it is not timed. The
    // margin of 0.05 allows for changes being seen only at the end of a step.
    double hold = cambios[i].second - cambios[i - 1].second;
    EXPECT_NEAR(hold, boss_rules::holdEstado(cambios[i - 1].first), 0.05) << i;
  }
  EXPECT_EQ(m7->valorAleatorio, 0) << "a type outside 1 to 6 keeps state 0";
  EXPECT_EQ(m7->conteoValores, 0);
}

TEST(Boss, ProjectileDamageAndReflection) {
  using R = proyectilBoss::Resultado;
  struct Fila {
    const char* clase;
    const char* tag;
    int escudo;
    bool invencible, proteccion;
    R resultado;
    int escudoDespues, energiaPerdida;
  };
  // Every hit is worth 20. A shield of 5 drops to 0 and the energy still loses the full 20, not
  // the 15 left over. Reflection needs both the protection and some shield remaining: 50 leaves 30
  // and reflects, while 20 leaves 0 and destroys the projectile. The "hojilla" class spends the
  // shield only when the protection is on or the shield is too small; with 50 and no protection it
  // takes energy instead.
  const Fila filas[] = {
      {"misilBoss", "misilBoss", 50, false, true, R::Reflejado, 30, 0},
      {"misilBoss", "misilBoss", 50, false, false, R::Destruido, 30, 0},
      {"misilBoss", "misilBoss", 20, false, true, R::Destruido, 0, 0},  // exactly d: destroyed, not reflected
      {"laser", "aguijon", 5, false, false, R::Destruido, 0, 20},
      {"laser", "aguijon", 5, true, false, R::SigueVolando, 0, 0},  // invincible: only the shield drops
      {"aguijon", "aguijon", 50, true, true, R::SigueVolando, 50, 0},
      {"aguijon", "disparoRetorno", 50, false, false, R::SigueVolando, 50, 0},  // reflected: hurts no more
      {"hojilla", "hojillaTripleCircular", 50, false, false, R::Destruido, 50, 20},
      {"hojilla", "hojillaTripleCircular", 20, false, true, R::Destruido, 0, 20},
      {"hojilla", "hojillaTripleCircular", 50, false, true, R::Reflejado, 30, 0},
      {"hojilla", "hojillaTripleCircular", 50, true, false, R::SigueVolando, 50, 0},
      {"hojilla", "hojillaTripleCircular", 5, false, false, R::Destruido, 0, 20},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(std::string(f.clase) + " shield " + std::to_string(f.escudo));
    Arena a;
    GameObject* o = a.objeto("proyectil", f.tag, {-5, 0, 0});
    auto* p = o->addComponent<proyectilBoss>();
    p->clase = f.clase;
    p->quitar_energia = 20;
    a.pasos(1);
    // Start-up looks the protection skill up on the ship and writes this flag, so the row's value
    // must come after the step.
    p->tengoProteccion = f.proteccion;
    a.nave->setShield(f.escudo);
    a.nave->invencible = f.invencible;
    int energia = a.nave->getEnergia();
    // Taken before the contact, because a reflection changes them in place: z turns round and x
    // stays, which sends the projectile back up the field on the same slant.
    float pz = p->proporcionZ, px = p->proporcionX;
    EXPECT_EQ(p->alTocarNave(), f.resultado);
    EXPECT_EQ(a.nave->getShield(), f.escudoDespues);
    EXPECT_EQ(energia - a.nave->getEnergia(), f.energiaPerdida);
    EXPECT_EQ(o->destroyPending(), f.resultado == R::Destruido);
    if (f.resultado == R::Reflejado) {
      EXPECT_EQ(o->tag(), "disparoRetorno");
      EXPECT_FLOAT_EQ(p->proporcionZ, -pz);
      EXPECT_FLOAT_EQ(p->proporcionX, px);
    }
  }
}

TEST(Boss, ProjectileAimsOnceAndLooksTheSkillUpAtStartUp) {
  Arena a;
  // The ship and the projectile share x = -5, so a correct aim runs straight along z. Any sideways
  // drift after the ship jumps to x = -30 would mean the aim was taken again.
  a.nave->transform().setPosition({-5, 0, -20});
  // The two lists run side by side: the name at an index is held as many times as the count at
  // that index. With a count of 0 the name stays in the list but gives no protection, as the
  // second projectile shows.
  a.nave->NombreHabilidades() = {"PROTECTION III"};
  a.nave->CantidadHabilidades() = {1};
  GameObject* o = a.objeto("m", "misilBoss", {-5, 0, 10});
  auto* p = o->addComponent<proyectilBoss>();
  a.pasos(1);
  EXPECT_TRUE(p->tengoProteccion) << "the English name counts too";
  a.nave->transform().setPosition({-30, 0, -20});
  a.pasos(20);
  EXPECT_NEAR(o->transform().position().x, -5.0f, 1e-3f) << "it does not follow the ship";
  EXPECT_LT(o->transform().position().z, 10.0f);
  a.nave->CantidadHabilidades() = {0};
  GameObject* o2 = a.objeto("m2", "misilBoss", {-5, 0, 10});
  auto* p2 = o2->addComponent<proyectilBoss>();
  a.pasos(1);
  EXPECT_FALSE(p2->tengoProteccion);
  // A projectile leaving the box is removed.
  engine::Ref<GameObject> r2 = o2;
  // x = 20 is outside the box. The reference reads null once the object is gone, whereas the plain
  // pointer o2 must not be used after the steps below.
  o2->transform().setPosition({20, 0, 0});
  a.pasos(2);
  EXPECT_EQ(r2.get(), nullptr);

  // The rows fit 180 - z from 0 to 180 (30 gives 150), 360 - z beyond that (200 gives 160), and
  // 180 + z for the negative turn (-30 gives 150).
  struct Giro { float z, espejo; };
  for (Giro g : {Giro{30, 150}, Giro{180, 0}, Giro{200, 160}, Giro{-30, 150}, Giro{0, 180}})
    EXPECT_FLOAT_EQ(boss_rules::espejoGiroMisil(g.z), g.espejo) << g.z;
}

TEST(Boss, ContactParts) {
  Arena a;
  GameObject* cola = a.objeto("cola", "golpeColaBoss");
  auto* c = cola->addComponent<ataqueBossCola>();
  GameObject* cuerpo = a.objeto("cuerpo", "golpeCuerpoBoss");
  auto* b = cuerpo->addComponent<ataqueBossCuerpo>();
  GameObject* cab = a.objeto("cabezaContacto", "golpeCabezaBoss");
  auto* h = cab->addComponent<golpeCabezaBossColisionNave>();
  a.pasos(1);
  GameObject& n = a.nave->gameObject();

  // Tail: once per contact.
  a.nave->setShield(100);
  // Two entries without an exit between them are one contact, so 100 drops by 20 only once. The
  // exit arms the tail again and the next entry takes the shield from 80 to 60.
  c->alEntrar(n);
  c->alEntrar(n);
  EXPECT_EQ(a.nave->getShield(), 80);
  c->alSalir(n);
  c->alEntrar(n);
  EXPECT_EQ(a.nave->getShield(), 60);
  // A contact made while invincible is that contact's one hit.
  c->alSalir(n);
  a.nave->invencible = true;
  c->alEntrar(n);
  a.nave->invencible = false;
  c->alEntrar(n);
  EXPECT_EQ(a.nave->getShield(), 60);

  // Body: on entering and every stay step.
  a.nave->setShield(100);
  // The body has no such memory: each call costs 10, so three calls take 100 down to 70.
  for (int i = 0; i < 3; ++i) b->toqueTecnico(n);
  EXPECT_EQ(a.nave->getShield(), 70);
  a.nave->invencible = true;
  a.nave->setShield(5);
  b->toqueTecnico(n);
  EXPECT_EQ(a.nave->getShield(), 0) << "invincible: the shield may still drop to 0";
  a.nave->invencible = false;

  // The body swallows a shot and gives its slot back; the tail leaves it alone.
  GameObject* disparo = a.objeto("d", "disparo");
  c->alEntrar(*disparo);
  EXPECT_FALSE(disparo->destroyPending());
  a.nave->conteoDisparos = 1;
  b->toqueTecnico(*disparo);
  EXPECT_TRUE(disparo->destroyPending());
  EXPECT_EQ(a.nave->conteoDisparos, 0);
  GameObject* misil = a.objeto("mi", "misil");
  b->toqueTecnico(*misil);
  EXPECT_TRUE(misil->destroyPending());

  // Head contact: 50 per step, shield first, and through the invincibility window.
  a.nave->setShield(30);
  int e = a.nave->getEnergia();
  // A shield of 30 cannot cover the 50, so it goes to 0 and the energy loses the whole 50, not the
  // missing 20.
  h->alQuedar(n);
  EXPECT_EQ(a.nave->getShield(), 0);
  EXPECT_EQ(e - a.nave->getEnergia(), 50);
  a.pasos(1);
  a.nave->invencible = true;
  h->alQuedar(n);
  EXPECT_EQ(e - a.nave->getEnergia(), 100) << "an invincible ship touching the head loses 50 as well";
  a.nave->setShield(80);
  h->alQuedar(n);
  EXPECT_EQ(a.nave->getShield(), 30) << "from the shield first";
  EXPECT_EQ(e - a.nave->getEnergia(), 100);
}

// The head's contact kills an invincible ship too; a ship already killed in this
// step or in game over takes no further contact hit.
TEST(Boss, HeadContactKillsThroughTheInvincibilityWindowButOnceAStep) {
  Arena a;
  GameObject* cab = a.objeto("cabezaContacto", "golpeCabezaBoss");
  auto* h = cab->addComponent<golpeCabezaBossColisionNave>();
  a.pasos(1);
  GameObject& n = a.nave->gameObject();
  // No shield and 40 energy against a hit of 50 make the first contact a killing one.
  a.nave->setShield(0);
  a.nave->energia = 40;
  a.nave->invencible = true;
  const int vidas = a.nave->getVidas();
  h->alQuedar(n);
  EXPECT_EQ(a.nave->getVidas(), vidas - 1) << "the head kills the invincible ship";
  // Read after the death rather than before it, so whatever the death did to the energy does not
  // count as a second hit.
  const int energia = a.nave->getEnergia();
  h->alQuedar(n);
  EXPECT_EQ(a.nave->getVidas(), vidas - 1) << "one death a step";
  EXPECT_EQ(a.nave->getEnergia(), energia);
  // A new step lifts the one-death-a-step block, so the missing hit below can only come from the
  // game over.
  a.pasos(1);
  a.nave->GameOver(true);
  h->alQuedar(n);
  EXPECT_EQ(a.nave->getEnergia(), energia) << "nothing in game over";
}

namespace {
// Sprites carry their colour themselves and other renderers take it from their material. Reading
// both through one function lets the blink test compare a head's mixed renderers alike.
engine::Color colorDe(engine::Renderer* r) {
  if (auto* s = dynamic_cast<engine::SpriteRenderer*>(r)) return s->color;
  return r->drawMaterial().color;
}
}  // namespace

// A real boss: a shot on its head blinks the head, and after the blink every
// renderer of the head (the head and its eyes) has its own colour back.
TEST(Boss, AfterTheBlinkEveryHeadRendererHasItsOwnColourBack) {
  Arena a;
  GameObject* boss = a.world.instantiate(engine::Template{"enemigos/bosses/boss2"}, {-10, 1, 4.7f}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(boss);
  a.pasos(1);
  auto* c = boss->getComponentInChildren<golpeCabezaBossColores>();
  ASSERT_TRUE(c);
  std::vector<std::pair<engine::Renderer*, engine::Color>> antes;
  for (auto* r : c->gameObject().getComponentsInChildren<engine::Renderer>()) antes.emplace_back(r, colorDe(r));
  ASSERT_GE(antes.size(), 2u);
  // With equal colours the test could not tell a correct restore from one that paints the head's
  // colour over the eyes.
  ASSERT_NE(antes[0].second, antes[1].second) << "the eyes differ from the head";
  // The shot deals 1 against a type 2 life of 112, so the boss survives and the renderer pointers
  // kept above stay usable.
  c->alTocar(*a.objeto("d", "disparo"));
  a.pasos(3);
  bool cambiado = false;
  for (auto& [r, col] : antes) cambiado = cambiado || colorDe(r) != col;
  EXPECT_TRUE(cambiado) << "the head blinks";
  a.world.runFor(1.2);
  for (size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(colorDe(antes[i].first), antes[i].second) << "renderer " << i;
}

// The hit that uses the boss's life up exactly kills it; one point short does not.
TEST(Boss, AHitThatUsesTheLifeUpExactlyKills) {
  struct Caso {
    int vida, potencia;
    bool muere;
  } casos[] = {{5, 5, true}, {5, 4, false}, {5, 6, true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.potencia);
    Arena a;
    GameObject* boss = a.world.instantiate(engine::Template{"enemigos/bosses/boss1"}, {-10, 1, 4.7f}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(boss);
    boss->setName("boss1");
    a.pasos(1);
    auto* c = boss->getComponentInChildren<golpeCabezaBossColores>();
    ASSERT_TRUE(c);
    // Set after the step, since start-up would put the type's own life here. The Arena rules out
    // criticals and skill extras, so the damage is exactly the shot power: 5 against 5 kills and 4
    // leaves one point.
    c->Resistencia = k.vida;
    a.nave->potenciaDisparo = k.potencia;
    c->alTocar(*a.objeto("d", "disparo"));
    EXPECT_EQ(c->muertoYa(), k.muere);
    EXPECT_EQ(boss->destroyPending(), k.muere);
  }
}

TEST(Boss, HeadHitsByTag) {
  struct Fila {
    const char* tag;
    int critico;
    bool perforantes;
    int dano;
    bool destruido;
  };
  // A shot with the piercing skill deals 1 + 2 = 3, and a critical chance of 100 gives 2 x 100 =
  // 200. The head leaves plain shots undestroyed, while returned shots, missiles and bombs are
  // used up. A tag it does not know deals nothing and starts no blink.
  const Fila filas[] = {
      {"disparo", 0, false, 1, false},          {"disparoDifusion", 0, false, 1, false},
      {"disparo", 100, false, 200, false},       // critical: 2 x the chance, no piercing extra
      {"disparo", 0, true, 3, false},            // the piercing extra on top
      {"disparoRetorno", 100, false, 6, true},  // no critical with an extra
      {"misil", 100, false, 4, true},            {"bomba", 0, false, 6, true},
      {"otro", 100, false, 0, false},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.tag);
    Arena a;
    auto* c = a.cabeza(1);
    // Far above any damage in the table, so no row kills the boss and contResistencia holds just
    // the one hit.
    c->Resistencia = 100000;
    a.nave->Hit_critical = f.critico;
    a.nave->balasPerforantes = f.perforantes;
    GameObject* p = a.objeto("p", f.tag);
    c->alTocar(*p);
    EXPECT_EQ(c->contResistencia, f.dano);
    EXPECT_EQ(p->destroyPending(), f.destruido);
    EXPECT_EQ(c->validarColor, f.dano > 0);
  }
}

TEST(Boss, DeathOnceWithCubeAndLeavesUnderAnyName) {
  Arena a;
  // The root's name lacks the usual "boss" and number, so the test fails if death finds the root
  // by that name.
  auto* c = a.cabeza(3, "jefeRenombrado");
  GameObject* raiz = a.world.find("jefeRenombrado");
  a.nave->NextFoes(true);  // the relic of type 3 already held
  // Specials go through the target table entry point; two killing hits in one step.
  Impacto imp;
  imp.cantidad = 500;
  // 500 is more than the 128 of type 3, so the first call already kills. The second reaches a boss
  // that is dead but not yet removed, and must not pay out or drop a cube again.
  c->recibirImpacto(PuntoEntrada::validarStatusObjetoSpecial, imp);
  c->recibirImpacto(PuntoEntrada::validarStatusObjetoSpecial, imp);
  EXPECT_TRUE(c->muertoYa());
  EXPECT_FALSE(c->validarColor) << "a special does not blink the head";
  EXPECT_EQ(c->expEntregar, 3552);
  EXPECT_TRUE(raiz->destroyPending());
  // The life shown stops at 0 although 128 - 500 is negative. The substr call needs a text of at
  // least three characters, or the subtraction wraps and it throws.
  EXPECT_EQ(c->textoVida().substr(c->textoVida().size() - 3), ": 0");
  GameObject* cubo = c->cuboCreado();
  ASSERT_NE(cubo, nullptr);
  auto* g = cubo->getComponent<girarCubo>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->TipoBoss(), 3);
  EXPECT_NE(g->CadenaPoderBossEntrega(), "NEXTINCION") << "a held relic shows the none text";
  a.pasos(1);
  EXPECT_EQ(a.world.findAllWithTag("cuboPoder").size(), 1u) << "one death, one cube";
}

TEST(Boss, RelicOfEachType) {
  using Lee = bool (class_nave::*)() const;
  // Pairs each type with the ship getter that its relic must turn on. Every type gets a fresh
  // Arena, because a relic set for one type would otherwise still be on when the next is checked.
  const std::pair<int, Lee> filas[] = {
      {1, &class_nave::DestruyeFloras}, {2, &class_nave::ConteoGolpesParedesMineral}, {3, &class_nave::NextFoes},
      {4, &class_nave::QuitaClimasGO},  {5, &class_nave::DetienePlanetasGO},          {6, &class_nave::UsarExtincion},
  };
  for (auto [tipo, lee] : filas) {
    Arena a;
    EXPECT_FALSE(boss_rules::verReliquia(*a.nave, tipo));
    EXPECT_TRUE(boss_rules::activarReliquia(*a.nave, tipo));
    EXPECT_TRUE((a.nave->*lee)()) << tipo;
    EXPECT_TRUE(boss_rules::verReliquia(*a.nave, tipo));
    // The other five getters must stay off, which catches a type wired to a neighbour's flag or to
    // two flags.
    for (auto [otro, lee2] : filas)
      if (otro != tipo) {
        EXPECT_FALSE((a.nave->*lee2)()) << tipo << " set " << otro;
      }
  }
  Arena a;
  for (int tipo : {-1, 0, 7}) {
    EXPECT_FALSE(boss_rules::activarReliquia(*a.nave, tipo));
    EXPECT_FALSE(boss_rules::verReliquia(*a.nave, tipo));
  }
}

TEST(Boss, CubeGrantsOnceInOrder) {
  Arena a;
  GameObject* o = a.objeto("cubo", "cuboPoder", {-7.4f, 0, -4});
  auto* g = o->addComponent<girarCubo>();
  g->TipoBoss(5);
  g->CadenaPoderBossEntrega("DETPLANING");
  a.pasos(1);
  a.nave->bombExpansivaII = true;
  a.nave->repararEscudoI = true;
  // The first skill is listed with a count of 0 and the second under its English name with a count
  // of 2. Both flags must be cleared and both counts end at 0.
  a.nave->NombreHabilidades() = {"BOMBA EXPANSIVA II", "REPAIR SHIELD I"};
  a.nave->CantidadHabilidades() = {0, 2};
  g->alTocar(a.nave->gameObject());
  g->alTocar(a.nave->gameObject());  // a second ship collider in the same step
  EXPECT_TRUE(a.nave->DetienePlanetasGO());
  // The list records the steps of the handover in order. Four entries after two touches also show
  // that the second touch added nothing.
  EXPECT_EQ(g->pasosEntrega(), (std::vector<std::string>{"reliquia", "salida", "temporales", "valores"}));
  EXPECT_FALSE(a.nave->bombExpansivaII) << "a count of 0 keeps its slot; the flag is cleared all the same";
  EXPECT_EQ(a.nave->CantidadHabilidades(), (std::vector<int>{0, 0})) << "the English name on the second try";
  EXPECT_FALSE(a.nave->repararEscudoI);
  EXPECT_TRUE(a.nave->aterrizarNavePlaneta);
  EXPECT_TRUE(a.nave->inabilitarTurbo);
  EXPECT_NE(g->leyenda().find("DETPLANING !"), std::string::npos);
  EXPECT_EQ(o->transform().position(), glm::vec3(-100.0f));

  // A cube whose type was never set grants no relic but still ends the stage.
  Arena b;
  auto* g2 = b.objeto("cubo", "cuboPoder")->addComponent<girarCubo>();
  b.pasos(1);
  g2->alTocar(b.nave->gameObject());
  for (int t = 1; t <= 6; ++t) EXPECT_FALSE(boss_rules::verReliquia(*b.nave, t));
  EXPECT_TRUE(b.nave->aterrizarNavePlaneta);
}

TEST(Boss, EveryTemplateFightsWithItsOwnAttacks) {
  const char* proyectiles[] = {"misilBoss", "aguijon", "hojillaTripleCircular", "disparoRetorno"};
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    Arena a;
    a.nave->invencible = true;  // the ship watches
    a.nave->transform().setPosition({-8, 0, -14});
    GameObject* b = a.world.instantiate(engine::Template{"enemigos/bosses/boss" + std::to_string(n)},
                                        n == 1 ? glm::vec3(-44.3f, 0, -60) : glm::vec3(-10, 1, 4.7f),
                                        engine::eulerToQuat({n >= 3 ? 90.0f : 0.0f, 0, 0}));
    ASSERT_NE(b, nullptr);
    GameObject* cabeza = nullptr;
    for (GameObject* o : a.world.findAllWithTag("golpeCabezaBoss")) cabeza = o;
    ASSERT_NE(cabeza, nullptr);
    auto* h = cabeza->getComponent<golpeCabezaBossColores>();
    ASSERT_NE(h, nullptr);
    // Adds up the projectiles present at each step, so one that flies for 50 steps counts 50
    // times. Only zero or not zero has a meaning.
    int vistos = 0;
    for (int i = 0; i < 600; ++i) {
      a.pasos(1);
      for (const char* t : proyectiles) vistos += static_cast<int>(a.world.findAllWithTag(t).size());
    }
    EXPECT_EQ(h->Resistencia, boss_rules::vidaBoss(80, n));
    glm::vec3 p = cabeza->transform().position();
    // Accepts z from -3 to 9. Boss 1 starts far off at (-44.3, 0, -60), so for it this and the x
    // limits also prove that it flew into the field within the 600 steps.
    EXPECT_NEAR(p.z, 3.0f, 6.0f) << "the head shows near the top of the field";
    EXPECT_GT(p.x, -25.0f);
    EXPECT_LT(p.x, 5.0f);
    EXPECT_GT(vistos, 0) << "its timeline fires";
  }
}

// Each boss's parts move on top of its attack's motion: a claw, a wing, a jaw,
// a fin or the jellyfish's heart is found by its path and changes between two
// looks a tenth of a second apart.
TEST(Boss, EveryBossMovesItsPartsAsItFights) {
  struct Caso {
    int n;
    const char* parte;
    bool escala;
  } casos[] = {{1, "modelo/pinzaDer", false},  {2, "modelo/alaDer", false},     {3, "modelo/alaDer", false},
               {4, "modelo/mandibulaDer", false}, {5, "modelo/corazon", true}, {6, "modelo/aletaDer", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.n);
    Arena a;
    a.nave->invencible = true;
    GameObject* b = a.world.instantiate(engine::Template{"enemigos/bosses/boss" + std::to_string(c.n)},
                                        c.n == 1 ? glm::vec3(-44.3f, 0, -60) : glm::vec3(-10, 1, 4.7f),
                                        engine::eulerToQuat({c.n >= 3 ? 90.0f : 0.0f, 0, 0}));
    ASSERT_NE(b, nullptr);
    engine::Transform* parte = b->transform().find(c.parte);
    ASSERT_NE(parte, nullptr) << c.parte;
    a.pasos(7);
    // Local values leave out the motion of the boss as a whole, so only the part's own movement
    // can pass the test.
    const glm::quat giro = parte->localRotation();
    const glm::vec3 escala = parte->localScale();
    a.pasos(6);
    // A heart that pulses keeps its rotation, so its scale is compared instead. For the rest, the
    // dot product of two rotations is 1 in size when they are equal, and the absolute value is
    // needed because q and -q are the same rotation. Staying below 0.99999 asks for a turn of more
    // than about half a degree.
    if (c.escala)
      EXPECT_GT(glm::length(parte->localScale() - escala), 1e-3f) << c.parte << " pulses";
    else
      EXPECT_LT(std::abs(glm::dot(parte->localRotation(), giro)), 0.99999f) << c.parte << " turns";
  }
}
