// The ship's two auras: the harmful emission (one hit per 0.8 s, the light
// pulse) and the magnetizer (catches an element pickup once).
#include <gtest/gtest.h>

#include "campo_armas.hpp"
#include "engine/render/light.hpp"
#include "lab/rebotarElementoPantalla.hpp"
#include "weapons/emisionDanina.hpp"
#include "weapons/imantador.hpp"

namespace {

// Hangs the emission under the ship, as a child with its own light. The step at the end of the
// constructor runs before a test sets the skill flag or reads the pulse.
struct Auras : CampoArmas {
  emisionDanina* emision = nullptr;
  engine::Light* luz = nullptr;
  Auras() {
    engine::GameObject* a = world.createObject("emisionDanina");
    a->transform().setParent(&nave->transform());
    luz = a->addComponent<engine::Light>();
    emision = a->addComponent<emisionDanina>();
    // The blue 0.7 and alpha 0.9 are the values the pulse test reads back from the light; red and
    // green start at 0 and follow the level.
    emision->contadorColor = {0, 0, 0.7f, 0.9f};
    world.stepFixedFrames(1);
  }
  // Steps of 0.02 s in which the aura sees the objects inside it, in order.
  void pasos(int n, std::initializer_list<engine::GameObject*> dentro) {
    // Each round first advances 0.02 s and then hands over the objects, so the order of the list
    // decides who is offered the opening first. The targets are made with radius 0, so these
    // direct calls stand in for the physics contacts.
    for (int i = 0; i < n; ++i) {
      world.stepFixedFrames(1);
      for (engine::GameObject* o : dentro) emision->dentro(*o);
    }
  }
};

}  // namespace

// The order flips to {b, a} after the first hit, so b is first in line when the aura opens again.
// Time runs 0.02 s, then 39 steps (0.78 s), then 2 more, which crosses 0.8 s after the first hit.
// With a still in front, the test could not tell alternation from a fixed favourite.
TEST(EmisionDanina, TwoEnemiesInsideAreHitAlternatelyOnePer08Seconds) {
  Auras c;
  c.nave->emisionDaninaI = true;
  engine::GameObject *a = nullptr, *b = nullptr;
  ObjetivoPrueba* ea = c.objetivo("enemigo2", {0, 0, 0}, 0, &a);
  ObjetivoPrueba* eb = c.objetivo("enemigo5", {0, 0, 0}, 0, &b);
  c.pasos(1, {a, b});
  EXPECT_EQ(ea->llamadas.size(), 1u);
  EXPECT_TRUE(eb->llamadas.empty());
  c.pasos(39, {b, a});  // 0.78 s more: still closed
  EXPECT_EQ(ea->llamadas.size() + eb->llamadas.size(), 1u);
  c.pasos(2, {b, a});   // past 0.8 s: the first object seen takes it
  EXPECT_EQ(eb->llamadas.size(), 1u);
  EXPECT_EQ(ea->llamadas.size(), 1u);
  EXPECT_EQ(eb->llamadas[0], "validarStatusEnemigo");
  // 20 for enemigo2 and 50 for enemigo5: one hit scored on each.
  EXPECT_EQ(c.nave->getScore(), 20 + 50);
}

// The pickup stands first in the list and takes the opening without a hit being given, so the
// enemy behind it waits a whole period. 41 steps are 0.82 s, just past the 0.8 s wait, hence
// exactly one call.
TEST(EmisionDanina, APickupInsideUsesUpTheOpening) {
  Auras c;
  c.nave->emisionDaninaI = true;
  engine::GameObject* pickup = c.world.createObject("elemento");
  engine::GameObject* e = nullptr;
  ObjetivoPrueba* enemigo = c.objetivo("enemigo1", {0, 0, 0}, 0, &e);
  c.pasos(1, {pickup, e});
  EXPECT_TRUE(enemigo->llamadas.empty());
  c.pasos(41, {e});
  EXPECT_EQ(enemigo->llamadas.size(), 1u);
}

// Each row gets a fresh field, so no closed aura or score carries over. levelTile and arbol appear
// twice because powerUps3 decides whether they are hit; castillo is hit with the switch off.
TEST(EmisionDanina, TargetsByTagWithTheTerrainSwitch) {
  struct Caso {
    const char* tag;
    bool powerUps3;
    const char* entrada;  // empty: nothing
    int puntos;
  } casos[] = {{"meteoro", false, "validarStatusAsteroides", 10},
               {"enemigo10", false, "validarStatusEnemigo", 100},
               {"levelTile", false, "", 0},
               {"levelTile", true, "validarStatusTerreno", 5},
               {"arbol", false, "", 0},
               {"arbol", true, "validarStatusObjeto", 25},
               {"castillo", false, "validarStatusObjeto", 15},
               {"golpeCabezaBoss", false, "", 0},
               {"disparo", false, "", 0}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tag);
    Auras c;
    c.nave->emisionDaninaI = true;
    c.nave->powerUps3 = k.powerUps3;
    engine::GameObject* o = nullptr;
    ObjetivoPrueba* t = c.objetivo(k.tag, {0, 0, 0}, 0, &o);
    c.pasos(1, {o});
    if (*k.entrada) {
      ASSERT_EQ(t->llamadas.size(), 1u);
      EXPECT_EQ(t->llamadas[0], k.entrada);
      // The hit must name the aura's own object as the weapon, not the ship it hangs from.
      EXPECT_EQ(t->ultimo.arma, &c.emision->gameObject());
    } else {
      EXPECT_TRUE(t->llamadas.empty());
    }
    EXPECT_EQ(c.nave->getScore(), k.puntos);
  }
}

// Ten levels at 0.1 s each need about 1 s; the cap of 60 steps (1.2 s) keeps the loop from running
// on if the pulse stalls.
TEST(EmisionDanina, TheLightPulsesInQuartersEveryTenthOfASecond) {
  Auras c;
  c.nave->emisionDaninaI = true;
  std::vector<float> niveles;
  for (int i = 0; i < 60 && niveles.size() < 10; ++i) {
    c.world.stepFixedFrames(1);
    // Only changes are stored, so the list holds the sequence of levels however many steps each
    // one lasts. Exact comparison works because quarters have no rounding error in a float.
    if (niveles.empty() || c.emision->colorLuzNave != niveles.back()) niveles.push_back(c.emision->colorLuzNave);
  }
  EXPECT_EQ(niveles, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f}));
  EXPECT_FLOAT_EQ(c.luz->color.r, c.emision->colorLuzNave);
  EXPECT_FLOAT_EQ(c.luz->color.g, c.emision->colorLuzNave);
  EXPECT_FLOAT_EQ(c.luz->color.b, 0.7f);
  EXPECT_FLOAT_EQ(c.luz->color.a, 0.9f);
  // One step per 0.1 s: five physics steps between two levels.
  float antes = c.emision->colorLuzNave;
  // The loop stopped on the step that brought the tenth level, so 4 more steps (0.08 s) still fall
  // inside its 0.1 s.
  c.world.stepFixedFrames(4);
  EXPECT_EQ(c.emision->colorLuzNave, antes);
}

// 50 steps are 1 s, longer than both the 0.8 s hit period and the 0.1 s pulse step, so either one
// would have shown up.
TEST(EmisionDanina, WithoutTheSkillNoHitAndNoPulse) {
  Auras c;
  engine::GameObject* o = nullptr;
  ObjetivoPrueba* t = c.objetivo("enemigo1", {0, 0, 0}, 0, &o);
  c.pasos(50, {o});
  EXPECT_TRUE(t->llamadas.empty());
  EXPECT_EQ(c.emision->colorLuzNave, 0.0f);
}

namespace {

struct Iman : CampoArmas {
  imantador* iman = nullptr;
  Iman() {
    engine::GameObject* a = world.createObject("imantador");
    a->transform().setParent(&nave->transform());
    iman = a->addComponent<imantador>();
    world.stepFixedFrames(1);
  }
  // Makes a pickup with its hit counter attached. The point {3, 0, 4} is the one MoverItem must
  // report after the catch.
  rebotarElementoPantalla* pickup(engine::GameObject** contador) {
    engine::GameObject* o = world.createObject("elemento");
    o->transform().setPosition({3, 0, 4});
    auto* r = o->addComponent<rebotarElementoPantalla>();
    *contador = world.createObject("golpes");
    r->GolpesMineral(*contador);
    return r;
  }
};

}  // namespace

// Destruction is deferred, so the counter can still be asked for destroyPending before the next
// step, while the pickup has already let go of it.
TEST(Imantador, CatchesAPickupOnceAndDropsItsCounterOnce) {
  Iman c;
  c.nave->imantadorI = true;
  engine::GameObject* contador = nullptr;
  rebotarElementoPantalla* r = c.pickup(&contador);
  c.iman->atrapar(r->gameObject());
  EXPECT_TRUE(r->EsImantado());
  EXPECT_EQ(r->MoverItem(), glm::vec3(3, 0, 4));
  EXPECT_TRUE(contador->destroyPending());
  EXPECT_EQ(r->GolpesMineral(), nullptr);
  // A second entry (the volume widened, another pass) changes nothing.
  r->transform().setPosition({9, 0, 9});
  c.iman->atrapar(r->gameObject());
  EXPECT_EQ(r->MoverItem(), glm::vec3(3, 0, 4));
  c.world.stepFixedFrames(1);
}

TEST(Imantador, IgnoresPickupsWithoutTheSkillAndOtherObjects) {
  Iman c;
  engine::GameObject* contador = nullptr;
  rebotarElementoPantalla* r = c.pickup(&contador);
  c.iman->atrapar(r->gameObject());
  EXPECT_FALSE(r->EsImantado());
  EXPECT_FALSE(contador->destroyPending());
  c.nave->imantadorI = true;
  engine::GameObject* roca = c.world.createObject("roca");
  // The skill is on by now, so the rock is passed over only because it has no pickup component.
  c.iman->atrapar(*roca);
  EXPECT_FALSE(roca->destroyPending());
}
