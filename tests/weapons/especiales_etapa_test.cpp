/*
 * Runs the ship's special attacks, built from the stage's own template, by switching their objects
 * on and off and stepping game time. Most specials sit in the world inactive, so switching one on
 * starts it and switching it off must stop what it produces; animation events pass control from
 * one object to the next. Time is counted in 0.02 s steps, which is why many checks accept a small
 * range instead of one number. The extinction special is different: it is instantiated on its own,
 * takes hold of the ship and camera, and gives them back when it ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "campo_armas.hpp"
#include "engine/random.hpp"
#include "stages/class_asteroides.hpp"
#include "weapons/atacarPlaneta.hpp"
#include "weapons/autoDesactivarSpecial.hpp"
#include "weapons/espDevastation.hpp"
#include "weapons/espEnigma.hpp"
#include "weapons/espExtinction.hpp"
#include "weapons/lanzarRollidosContriccion.hpp"
#include "weapons/moverHojillaSpecialEnigma.hpp"

namespace {
// Builds the specials and wires them into the ship by hand. The searches pass true because the
// specials may be switched off, and a plain search would miss them.
struct Etapa {
  CampoArmas f;
  Etapa() {
    f.world.build(engine::Json::parse(R"({"name":"e","template":"especiales/especialesEtapa"})"));
    f.nave->specialEnigma = f.world.findWithTag("specialEnigma", true);
    f.nave->specialDevastation = f.world.findWithTag("specialDevastation", true);
    f.nave->animacionRailsGuns = f.world.findWithTag("animacionRailsGuns", true);
    f.nave->rexRailguns = f.world.find("specialRex", true);
    f.nave->specialConstriccion = f.world.findWithTag("specialConstriccion", true);
    f.nave->lanzarRodillosConstricion = f.world.findWithTag("lanzarRodillosConstricion", true);
    f.world.stepFixedFrames(1);
  }
  // Finds by name, switched off or not. The callers use the result without a null check, so a
  // renamed template object crashes the test.
  engine::GameObject* o(const char* n) { return f.world.find(n, true); }
};
}  // namespace

TEST(EspecialesEtapa, EnigmaSorteaFormaYDuracion) {
  Etapa e;
  engine::GameObject* campo = e.o("specialEnigma");
  campo->setActive(true);  // the first switch-on finds the ship
  e.f.world.stepFixedFrames(1);
  auto* enigma = campo->getComponent<espEnigma>();
  auto* timer = campo->getComponent<autoDesactivarSpecial>();
  std::set<int> formas, duraciones;
  // A fixed seed makes the 200 draws repeatable, so the check that each form and duration turns up
  // cannot fail by chance.
  engine::Random::seed(7);
  for (int i = 0; i < 200; ++i) {
    // Off and on again is what makes a new draw. It happens during the switch itself, so both
    // values are read without a step.
    campo->setActive(false);
    campo->setActive(true);
    formas.insert(enigma->especialHechoDe);
    duraciones.insert(static_cast<int>(timer->TiempoDuracion()));
  }
  EXPECT_EQ(formas, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(*duraciones.begin(), 9);
  EXPECT_EQ(*duraciones.rbegin(), 15);
  // Whole seconds from 9 to 15 are 7 values, so with both ends checked this shows there are no
  // gaps.
  EXPECT_EQ(duraciones.size(), 7u);
}

TEST(EspecialesEtapa, CadaFormaDeEnigma) {
  struct Caso {
    int forma, dano;
    bool campoGolpea, espada;
  } casos[] = {{1, 3, true, false}, {2, 4, true, false}, {3, 5, true, false}, {4, 2, false, false}, {5, 30, false, true}};
  for (const auto& c : casos) {
    Etapa e;
    engine::GameObject* campo = e.o("specialEnigma");
    campo->setActive(true);
    e.f.world.stepFixedFrames(1);
    auto* enigma = campo->getComponent<espEnigma>();
    enigma->desactivar = true;
    // Applies the form directly instead of waiting for the draw. The field's own collider is on
    // for forms 1 to 3 only; form 5 moves the hitting to the sword, and form 4 uses neither.
    enigma->aplicarForma(c.forma);
    EXPECT_EQ(enigma->totalQuitarSpecial, c.dano) << c.forma;
    EXPECT_EQ(campo->getComponent<engine::BoxCollider>()->enabled(), c.campoGolpea) << c.forma;
    EXPECT_EQ(e.o("espadaSpecialEnigma")->activeSelf(), c.espada) << c.forma;
  }
}

TEST(EspecialesEtapa, LasHojillasCorrenEnTiempoDeJuego) {
  Etapa e;
  engine::GameObject* campo = e.o("specialEnigma");
  campo->setActive(true);
  e.f.world.stepFixedFrames(1);
  auto* enigma = campo->getComponent<espEnigma>();
  campo->getComponent<autoDesactivarSpecial>()->detener = true;
  enigma->desactivar = true;
  e.f.world.stepFixedFrames(1);
  enigma->aplicarForma(espEnigma::Hojillas);
  // A blade may already have left when the form was applied, so the test compares differences and
  // not totals.
  int antes = enigma->hojillasLanzadas;
  e.f.world.runFor(1.0);
  EXPECT_NEAR(enigma->hojillasLanzadas - antes, 11, 1) << "ten per second of game time";
  // In the panel's slow motion the stream slows with the game.
  engine::Time::setTimeScale(0.025f);
  antes = enigma->hojillasLanzadas;
  // One real second at scale 0.025 is 0.025 s of game time, a quarter of the 0.1 s between blades,
  // so at most one can fall due.
  for (int i = 0; i < 60; ++i) e.f.world.step(1.0 / 60.0);  // one real second
  EXPECT_LE(enigma->hojillasLanzadas - antes, 1);
  // The time scale is global, not part of this world: left at 0.025 it would slow whatever runs
  // next.
  engine::Time::setTimeScale(1.0f);
  // With the pause menu open no blade is made.
  e.f.nave->pausaMenu = true;
  antes = enigma->hojillasLanzadas;
  e.f.world.runFor(0.5);
  EXPECT_EQ(enigma->hojillasLanzadas, antes);
  // Switched off, the stream ends.
  e.f.nave->pausaMenu = false;
  campo->setActive(false);
  antes = enigma->hojillasLanzadas;
  e.f.world.runFor(0.5);
  EXPECT_EQ(enigma->hojillasLanzadas, antes);
}

TEST(EspecialesEtapa, LaHojillaSeGastaEnSuPrimerBlanco) {
  Etapa e;
  engine::GameObject* h = e.f.crear("hojillaSpecialEnigma", {-7, 0, 0});
  e.f.world.stepFixedFrames(1);
  auto* hoja = h->getComponent<moverHojillaSpecialEnigma>();
  engine::GameObject *roca = nullptr, *nada = nullptr;
  e.f.objetivo("meteoro", {0, 0, 0}, 0.0f, &roca);
  // An object with no tag and no target component: touching it must not use up the blade.
  nada = e.f.world.createObject("suelto");
  hoja->alTocar(*nada);
  EXPECT_FALSE(h->destroyPending());
  e.f.world.stepFixedFrames(1);
  EXPECT_EQ(hoja->alTocar(*roca), ContactoEspecial::Manejado);
  EXPECT_TRUE(h->destroyPending());
}

TEST(EspecialesEtapa, RexDisparaHaciaSuPlanetaYTermina) {
  Etapa e;
  e.o("animacionRailsGuns")->setActive(true);
  e.f.world.runFor(1.5);  // the animation's closing event
  EXPECT_FALSE(e.o("animacionRailsGuns")->activeSelf());
  EXPECT_TRUE(e.o("specialRex")->activeSelf());
  e.f.world.runFor(0.1);
  EXPECT_GE(e.f.contar("disparosRailsGuns"), 1);
  // After these 15 s the launcher has switched itself off. Shots may still be flying, so the next
  // 12 s give the last ones time to end.
  e.f.world.runFor(15.0);
  EXPECT_FALSE(e.o("specialRex")->activeSelf());
  e.f.world.runFor(12.0);
  EXPECT_EQ(e.f.contar("disparosRailsGuns"), 0) << "every shot ends";
}

// The target must lie at a greater x than the shot, which starts at -7. With no target, the same x
// or a lower one, the shot is gone within two steps; with one at 10 it flies on, but still ends
// within 20 s.
TEST(EspecialesEtapa, UnProyectilSinBlancoAlcanzableTermina) {
  struct Caso {
    const char* que;
    bool hayBlanco;
    float xBlanco;
    bool vive;
  } casos[] = {{"no target", false, 0, false}, {"same x", true, -7, false}, {"lower x", true, -20, false},
               {"ahead", true, 10, true}};
  for (const auto& c : casos) {
    CampoArmas f;
    if (c.hayBlanco) f.world.createObject("blanco")->setTag("planetaRailgun");
    if (c.hayBlanco) f.world.findWithTag("planetaRailgun")->transform().setPosition({c.xBlanco, -30, 0});
    engine::GameObject* s = f.crear("disparosRailsGuns", {-7, 0, 0});
    // The reference turns false when the shot is destroyed, while the raw pointer would dangle
    // after the steps.
    engine::Ref<engine::GameObject> r(s);
    f.world.stepFixedFrames(2);
    EXPECT_EQ(static_cast<bool>(r), c.vive) << c.que;
    if (c.vive) {
      f.world.runFor(20.0);
      EXPECT_FALSE(r) << c.que;
    }
  }
}

// 0.25 s is not a whole number of 0.02 s steps, so the checks sit at 14, 16, 28 and 41 steps in
// total, away from the exact multiples. The first roller comes between 0.28 and 0.32 s.
TEST(EspecialesEtapa, ConstriccionLanzaRodillosCada025) {
  Etapa e;
  engine::GameObject* l = e.o("lanzarRodillosConstricion");
  auto* lanzador = l->getComponent<lanzarRollidosContriccion>();
  l->getComponent<autoDesactivarSpecial>()->detener = true;
  l->setActive(true);
  e.f.world.stepFixedFrames(14);  // 0.28 s
  EXPECT_EQ(lanzador->lanzados, 0);
  e.f.world.stepFixedFrames(2);  // 0.32 s
  EXPECT_EQ(lanzador->lanzados, 1);
  e.f.world.stepFixedFrames(12);  // 0.56 s
  EXPECT_EQ(lanzador->lanzados, 2);
  e.f.world.stepFixedFrames(13);  // 0.82 s
  EXPECT_EQ(lanzador->lanzados, 3);
  l->setActive(false);
  // One second is four launch periods, so a launcher still running while switched off would show
  // here.
  e.f.world.runFor(1.0);
  EXPECT_EQ(lanzador->lanzados, 3);
  // The animation event hands over from the trunk to the launcher.
  e.o("specialConstriccion")->setActive(true);
  e.f.world.runFor(3.0);
  EXPECT_FALSE(e.o("specialConstriccion")->activeSelf());
  EXPECT_TRUE(l->activeSelf());
}

TEST(EspecialesEtapa, EstelarSigueALaNave) {
  Etapa e;
  engine::GameObject* s = e.o("specialStellar");
  s->setActive(true);
  // No step has run since the switch-on, so the position is taken at that moment and the effect
  // never shows at an old place.
  EXPECT_EQ(s->transform().position(), e.f.nave->transform().position());
  e.f.world.stepFixedFrames(1);
  e.f.nave->transform().setPosition({-3, 0, 4});
  e.f.world.stepFixedFrames(1);
  EXPECT_EQ(s->transform().position(), glm::vec3(-3, 0, 4)) << "at most one 0.02-s step behind";
}

// The drain reaches the asteroid without contact: the special is moved to {100, 0, 100}, far from
// it, so the loss can only come from its polling.
TEST(EspecialesEtapa, DevastacionAgitaYDrenaLosAsteroides) {
  Etapa e;
  engine::GameObject* cam = e.f.world.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({-7.38f, 30, -3.5f});
  engine::GameObject* d = e.o("specialDevastation");
  d->transform().setPosition({100, 0, 100});  // touches nothing
  d->getComponent<espDevastation>()->TotalQuitarSpecial(4);
  engine::GameObject* a = e.f.world.instantiate(engine::Template{"astre_0"}, {-7, 0, 5}, glm::quat(1, 0, 0, 0));
  auto* ast = a->getComponent<class_asteroides>();
  // Enough resistance to outlast the whole run; a destroyed asteroid would leave the pointer
  // dangling.
  ast->resist_asteroide = 1000000;
  e.f.world.stepFixedFrames(1);
  int antes = ast->cont_resist_asteroide;
  d->setActive(true);
  std::set<float> xs;
  for (int i = 0; i < 10; ++i) {
    e.f.world.stepFixedFrames(1);
    xs.insert(cam->transform().position().x);
  }
  // Exact lookup in a float set works because -6.5 and -8.5 have no rounding error. They are the
  // two sides of the shake.
  EXPECT_TRUE(xs.count(-6.5f) && xs.count(-8.5f)) << *xs.begin() << " " << *xs.rbegin() << " " << xs.size();
  e.f.world.runFor(0.8);  // 1 s on: one poll per 0.05 s
  // At most one poll per 0.05 s; on 0.02-s steps that is one per 0.06 s.
  int perdido = ast->cont_resist_asteroide - antes;
  // Each poll takes 4, so the loss is a multiple of 4. One poll per 0.06 s gives about 16 in a
  // second, inside the accepted 15 to 20, that is 60 to 80 points.
  EXPECT_EQ(perdido % 4, 0);
  EXPECT_GE(perdido, 4 * 15);
  EXPECT_LE(perdido, 4 * 20);
  d->setActive(false);
  antes = ast->cont_resist_asteroide;
  e.f.world.runFor(0.5);
  EXPECT_EQ(ast->cont_resist_asteroide, antes);
}

TEST(EspecialesEtapa, ExtincionCapturaDrenaYRespawnea) {
  struct Caso {
    bool proteccionV;
    bool capturada;
  } casos[] = {{false, true}, {true, false}};
  for (const auto& c : casos) {
    CampoArmas f;
    // Of the two protections only this one prevents the capture; invencible does not.
    f.nave->PROTECCION_V = c.proteccionV;
    f.nave->invencible = true;  // still captured and drained
    f.nave->setVidas(2);
    f.nave->energia = 400;
    // Cleared first, so that finding it true after the contact proves the capture took the
    // controls.
    f.nave->moverSolo = false;
    engine::GameObject* x = f.crear("specialExtinction", {-7.6f, -2.3f, -10.42f}, {0, 0, 0});
    f.world.stepFixedFrames(1);
    auto* ext = x->getComponent<espExtinction>();
    ext->alTocar(f.nave->gameObject());
    EXPECT_EQ(ext->atraccion, c.capturada);
    if (!c.capturada) continue;
    EXPECT_TRUE(f.nave->moverSolo) << "controls off";
    int energia = f.nave->getEnergia();
    // 50 energy at most once per 0.1 s of game time (0.5 s: 4 or 5 ticks on 0.02-s frames).
    f.world.stepFixedFrames(25);
    int tras = f.nave->getEnergia();
    EXPECT_EQ((energia - tras) % 50, 0);
    EXPECT_GE(energia - tras, 200);
    EXPECT_LE(energia - tras, 300);
    // 400 energy at 50 per tick is 8 ticks, about a second, so 5 s are ample for the ship to die,
    // lose one of its two lives and be put back at the respawn point.
    f.world.runFor(5.0);
    EXPECT_FALSE(ext->atraccion) << "the drain killed the ship";
    EXPECT_EQ(f.nave->getVidas(), 1);
    glm::vec3 p = f.nave->transform().position();
    EXPECT_FLOAT_EQ(p.x, f.nave->puntoRespawn().x);
    EXPECT_FLOAT_EQ(p.z, f.nave->puntoRespawn().z);
  }
}

TEST(EspecialesEtapa, ElFinDeExtincionDevuelveCamaraYControles) {
  CampoArmas f;
  engine::GameObject* cam = f.world.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({-7.38f, 30, -3.5f});
  engine::GameObject* x = f.crear("specialExtinction", {-7.6f, -2.3f, -10.42f}, {0, 0, 0});
  f.world.stepFixedFrames(3);
  // Set by hand because the ship was never captured here: the end of the special must clear it
  // either way.
  f.nave->moverSolo = true;
  engine::destroy(x);
  f.world.stepFixedFrames(1);
  EXPECT_EQ(cam->transform().position(), glm::vec3(-7.38f, 30, -3.5f));
  EXPECT_FALSE(f.nave->moverSolo);
  // Torn down after the camera and the ship: nothing is touched.
  engine::GameObject* y = f.crear("specialExtinction", {-7.6f, -2.3f, -10.42f}, {0, 0, 0});
  // This step lets the special start while the camera and ship still exist, so it has something to
  // lose.
  f.world.stepFixedFrames(1);
  engine::destroy(cam);
  // From the next step on f.nave points to a destroyed ship and must not be used. The test passes
  // if the special's own end then runs without touching either object.
  engine::destroy(&f.nave->gameObject());
  f.world.stepFixedFrames(1);
  engine::destroy(y);
  f.world.stepFixedFrames(1);
}
