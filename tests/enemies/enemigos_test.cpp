/*
 * Plays foes, asteroids and pickups inside a small running stage and checks damage, deaths, drops,
 * rams, movement and path forecasts. A test builds an Arena, instantiates a template, runs one
 * step for its start-up, overwrites the fields it cares about and then calls the hit or contact
 * directly. The Arena's ship is the shared state: its skills, luck and level feed the results, and
 * its counters of kills, experience and money record them. Values must be set after the start-up
 * step. The later tests compare a foe's forecast with the path it flies and with one worked out
 * from scratch.
 */
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "../ship/etapa_prueba.hpp"
#include "enemies/controlEnemigo.hpp"
#include "../rumbo_fresco.hpp"
#include "interface/class_idiomas.hpp"
#include "interface/titilarColores.hpp"
#include "weapons/imantador.hpp"
#include "engine/physics/collider.hpp"
#include "lab/monedaBajando.hpp"
#include "lab/rebotarElementoPantalla.hpp"
#include "core/class_variables.hpp"
#include "stages/class_asteroides.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "weapons/tabla_objetivos.hpp"
#include "engine/registry.hpp"
#include "engine/render/renderers.hpp"

using engine::GameObject;
using engine::Template;

namespace {
// A stage whose ship hits in a predictable way: no critical hits, no bullet skills and a shot
// power of 1, so a plain shot takes one point of resistance. Tests switch single skills back on
// from there.
struct Arena : EtapaPrueba {
  Arena() {
    // The step comes before the assignments so that the ship's start-up cannot overwrite them.
    pasos(1);
    nave->invencible = false;
    nave->balasPerforantes = nave->balasFrias = nave->balasElectricas = false;
    nave->Hit_critical = 0;
    nave->potenciaDisparo = 1;
    nave->suerte = 1;
    // Level 9: kills give experience but no level-up slow motion in the way.
    nave->nivels = 9;
    nave->proximoNivel = 999999;
  }
  // Places a foe of kind n and returns it after its first step. When the template gives no object,
  // the failure is recorded and null comes back, so callers assert on the result before using it.
  controlEnemigoComun* enemigo(int n, glm::vec3 p = {-10, 0, 20}) {
    GameObject* o = world.instantiate(Template{"enemigos/Enemigo" + std::to_string(n)}, p,
                                      engine::eulerToQuat({90, 0, 0}));
    EXPECT_NE(o, nullptr);
    auto* e = o ? o->getComponent<controlEnemigoComun>() : nullptr;
    pasos(1);  // its start-up runs before its first step
    return e;
  }
  // Counts objects by exact name, which for instantiated templates ends in "(Clone)". Those
  // already marked for destruction are left out, so the count is right even before the next step
  // removes them.
  int cuantos(const std::string& nombre) {
    int n = 0;
    for (GameObject* o : world.allObjects(true))
      if (o->name() == nombre && !o->destroyPending()) ++n;
    return n;
  }
};
}  // namespace

TEST(Enemies, FirstStepJumpsOntoThePathAndKindsSetTheirValues) {
  Arena a;
  auto* e1 = a.enemigo(1);
  auto* e9 = a.enemigo(9);
  auto* e10 = a.enemigo(10);
  ASSERT_TRUE(e1 && e9 && e10);
  EXPECT_EQ(e9->Resistencia, 10);
  EXPECT_EQ(e10->Resistencia, 100);
  EXPECT_EQ(e1->Resistencia, 6);
  EXPECT_EQ(e1->darObjetoAleatorio2(), "elementoExtraño1");
  // Until this call the foe has not been set flying; the next step then puts it on its path.
  e1->MoverEnemigo(true);
  a.pasos(1);
  glm::vec3 p = e1->transform().position();
  // The foe was placed at x -10, z 20, so landing near -19.9, -29 shows that the position comes
  // from the path and not from a move away from the spawn point.
  EXPECT_NEAR(p.x, -19.9f, 0.1f);
  EXPECT_NEAR(p.z, -29.0f, 0.1f);
}

TEST(Enemies, CriticalAndPlainHitsWithBulletSkillsAndWeakness) {
  Arena a;
  auto* e = a.enemigo(1);
  e->Resistencia = 1000;
  // At 100 the critical hit is certain, which keeps the expected damage exact.
  a.nave->Hit_critical = 100;
  a.nave->balasPerforantes = true;
  auto r = golpearObjetivo(Arma::Disparo, e->gameObject(), nullptr, a.nave);
  EXPECT_EQ(r.tipo, ResultadoImpacto::Golpeado);
  EXPECT_EQ(r.puntosSumados, 10);
  EXPECT_EQ(e->quitarAEnemigo, 2 * 100 + 2) << "2 x Hit_critical plus the piercing extra";
  // Damage is added up in contResistencia and measured against Resistencia, here 202 of 1000, so
  // the foe survives.
  EXPECT_EQ(e->contResistencia, 202);

  auto* fuego = a.enemigo(4);  // weak to fire
  fuego->Resistencia = 20;
  a.nave->Hit_critical = 0;
  a.nave->balasPerforantes = false;
  a.nave->balasFrias = true;
  fuego->validarStatusEnemigo(&fuego->gameObject(), fuego->explosion, fuego->transform(), a.nave);
  EXPECT_EQ(fuego->contResistencia, 1) << "cold bullets give a fire-weak enemy nothing";
  a.nave->balasPerforantes = true;
  fuego->validarStatusEnemigo(&fuego->gameObject(), fuego->explosion, fuego->transform(), a.nave);
  // The cold bullets are still on and again add nothing. The first hit left 1; this one adds 1 for
  // the shot power and 20 / 2 = 10 for the piercing bullets, 12 in all.
  EXPECT_EQ(fuego->contResistencia, 1 + 1 + 10) << "shot power plus half the life";
}

TEST(Enemies, BombsReturnedShotsAndOneDeathForTwoLethalHits) {
  Arena a;
  auto* e = a.enemigo(2);
  a.nave->quitarResistenciaBombazo = 3;
  golpearObjetivo(Arma::Bomba, e->gameObject(), nullptr, a.nave);
  EXPECT_EQ(e->contResistencia, 3);
  EXPECT_EQ(e->quitarAEnemigo, 0) << "bombs show no number and leave the last hit alone";

  auto* r = a.enemigo(3);
  // Each returned shot adds 1, so two of them reach the limit of 2. The death is decided by the
  // next one, which finds the limit already reached.
  r->Resistencia = 2;
  r->validarStatusEnemigoRetorno(&r->gameObject(), r->explosion, r->transform(), a.nave);
  r->validarStatusEnemigoRetorno(&r->gameObject(), r->explosion, r->transform(), a.nave);
  EXPECT_EQ(r->contResistencia, 2);
  EXPECT_FALSE(r->yaEstaMuerto) << "a returned shot that uses the life up leaves it alive";
  r->validarStatusEnemigoRetorno(&r->gameObject(), r->explosion, r->transform(), a.nave);
  EXPECT_TRUE(r->yaEstaMuerto);
  EXPECT_EQ(r->contResistencia, 2) << "the killing returned shot adds nothing";

  auto* d = a.enemigo(6);
  // One shot is now lethal. The second shot and the ram arrive before the step ends, while the
  // dead foe still exists, and must not pay the experience or count the kill again.
  d->Resistencia = 1;
  int exp0 = a.nave->experiencia, kills0 = a.nave->conteoEnemigosDestruidos;
  golpearObjetivo(Arma::Disparo, d->gameObject(), nullptr, a.nave);
  golpearObjetivo(Arma::Disparo, d->gameObject(), nullptr, a.nave);
  d->alTocar(a.nave->gameObject());  // and a ram in the same step
  EXPECT_EQ(a.nave->experiencia, exp0 + d->experiencia);
  EXPECT_EQ(a.nave->conteoEnemigosDestruidos, kills0 + 1);
}

TEST(Enemies, DropThresholdsFollowTheShipsLuck) {
  // Luck -> what every kill drops at the least: 2 rare, 1 an element, 0 a coin.
  struct Row {
    // Luck is the lowest value the drop roll can take. From 98 up the roll must reach the rare
    // item, from 90 at least an element, from 85 at least a coin; values over the top of the roll,
    // such as 150, still give the rare one.
    int suerte;
    int minimo;
  } rows[] = {{98, 2}, {99, 2}, {100, 2}, {150, 2}, {90, 1}, {97, 1}, {85, 0}, {89, 0}};
  for (auto& row : rows) {
    Arena a;
    a.nave->suerte = row.suerte;
    auto* e = a.enemigo(2);
    e->Resistencia = 1;
    golpearObjetivo(Arma::Disparo, e->gameObject(), nullptr, a.nave);
    int rara = a.cuantos("elementoBismuto(Clone)"), comun = a.cuantos("elementoRadio(Clone)"),
        moneda = a.cuantos("moneda(Clone)");
    // Exactly one thing falls at each of these lucks. Luck only sets a floor, so a row at 90 may
    // still yield the rare item, and the checks below rule out just what the floor excludes.
    EXPECT_EQ(rara + comun + moneda, 1) << row.suerte;
    if (row.minimo == 2) {
      EXPECT_EQ(rara, 1) << row.suerte;
    }
    if (row.minimo == 1) {
      EXPECT_EQ(moneda, 0) << row.suerte;
    }
  }
  Arena x;
  // With this luck an ordinary kill would be sure to leave the rare item, so an empty field can
  // only come from the special kill.
  x.nave->suerte = 99;
  auto* e = x.enemigo(2);
  e->Resistencia = 1;
  e->validarStatusEnemigoSpecial(e->explosion, e->transform(), 5);
  EXPECT_TRUE(e->yaEstaMuerto);
  EXPECT_EQ(x.cuantos("elementoBismuto(Clone)"), 0) << "Extinction kills leave nothing";
}

TEST(Enemies, RammingCostsTheKindsDamageAndNothingWhenInvincible) {
  // The damage for kind k stands at index k - 1. Kind 9 costs nothing, yet it is destroyed by the
  // ram like the others.
  int esperado[10] = {4, 24, 28, 20, 24, 32, 32, 32, 0, 40};
  for (int k = 1; k <= 10; ++k) {
    Arena a;
    auto* e = a.enemigo(k);
    // 50 is more than the hardest ram, 40, so the ship lives through each one and the difference
    // shows the whole damage. A new Arena per kind keeps the losses from adding up.
    a.nave->energia = 50;
    int antes = a.nave->getEnergia();
    e->alTocar(a.nave->gameObject());
    EXPECT_EQ(antes - a.nave->getEnergia(), esperado[k - 1]) << "kind " << k;
    EXPECT_TRUE(e->gameObject().destroyPending()) << k;
  }
  Arena b;
  auto* e = b.enemigo(5);
  // Invincibility works both ways: the ship loses no energy and the foe is not used up by the
  // contact.
  b.nave->invencible = true;
  int antes = b.nave->getEnergia();
  e->alTocar(b.nave->gameObject());
  EXPECT_EQ(b.nave->getEnergia(), antes);
  EXPECT_FALSE(e->gameObject().destroyPending());
}

TEST(Asteroids, ResistanceDeathWrapsAndSpecialKills) {
  Arena a;
  GameObject* o = a.world.instantiate(Template{"astre_0"}, {-7, 0, 5}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(o, nullptr);
  auto* ast = o->getComponent<class_asteroides>();
  a.pasos(1);
  // Set after the start-up step. The damage count begins at 1, so the first shot brings it to 2
  // and the second to 3, which kills.
  ast->resist_asteroide = 3;
  golpearObjetivo(Arma::Disparo, *o, nullptr, a.nave);
  EXPECT_FALSE(ast->muerto);
  int asts = a.nave->conteoAsteroide;
  golpearObjetivo(Arma::Disparo, *o, nullptr, a.nave);
  EXPECT_TRUE(ast->muerto) << "the count starts at 1: two points kill a resistance of 3";
  EXPECT_EQ(a.nave->conteoAsteroide, asts + 1);

  GameObject* w = a.world.instantiate(Template{"astre_1"}, {-7, 0, -30}, glm::quat(1, 0, 0, 0));
  auto* wa = w->getComponent<class_asteroides>();
  engine::Ref<GameObject> ref(w);
  for (int i = 0; i < 3 && ref; ++i) {
    a.pasos(1);
    // Putting the asteroid back past the edge makes the next step wrap it again, so three steps
    // give three wraps instead of three full flights.
    if (ref) w->transform().setPosition({-7, 0, -40});
  }
  ASSERT_TRUE(ref);
  EXPECT_EQ(wa->contadorPasadas, 3);
  a.pasos(2);
  EXPECT_FALSE(ref) << "removed after its third wrap";

  // Recognises pickups by their component and not by name, so any element that fell would raise
  // the count.
  auto contar = [&] {
    int n = 0;
    for (GameObject* g : a.world.allObjects())
      if (g->getComponent<rebotarElementoPantalla>()) ++n;
    return n;
  };
  int antes = contar();
  a.nave->suerte = 99;
  GameObject* s = a.world.instantiate(Template{"astre_2"}, {-7, 0, 5}, glm::quat(1, 0, 0, 0));
  a.pasos(1);
  int exp0 = a.nave->experiencia;
  s->getComponent<class_asteroides>()->validarStatusSpecialAsteroides(s->transform(), 1000);
  EXPECT_GT(a.nave->experiencia, exp0);
  a.pasos(1);
  EXPECT_EQ(contar(), antes) << "a special kill drops nothing";
}

TEST(Pickups, TakenOnceByTheShipAndCoinsPay) {
  Arena a;
  // Dropped away from the ship's own handling: the contact is then made by calling alTocar, so the
  // test does not depend on the two meeting.
  GameObject* p = soltarElemento("elementoOro", {-7, 0, 0});
  ASSERT_NE(p, nullptr);
  a.pasos(1);
  auto* r = p->getComponent<rebotarElementoPantalla>();
  r->alTocar(a.nave->gameObject());
  // The pickup is still there until the step ends, so it must remember by itself that it was
  // taken.
  r->alTocar(a.nave->gameObject());
  ASSERT_FALSE(a.nave->cantElementosPerfil.empty());
  EXPECT_EQ(a.nave->cantElementosPerfil[0], 1) << "two contacts in one step add it once";

  GameObject* m = a.world.instantiate(Template{"elementosCombinarTransparentes/moneda"}, {-7, 0, 0}, glm::quat(1, 0, 0, 0));
  a.pasos(1);
  float dinero = a.nave->getDinero();
  m->getComponent<monedaBajando>()->alTocar(a.nave->gameObject());
  m->getComponent<monedaBajando>()->alTocar(a.nave->gameObject());
  // One coin pays 50; were the second contact honoured, the money would have grown by 100.
  EXPECT_FLOAT_EQ(a.nave->getDinero(), dinero + 50);
}

// A pickup nobody takes bounces off the walls of the flight rectangle: it is
// still there after its fifth bounce and burns (in a flame at its place) right
// after its sixth.
TEST(Pickups, BouncingPickupBurnsRightAfterItsSixthBounce) {
  Arena a;
  GameObject* p = soltarElemento("elementoPlata", {-7, 0, 0});
  engine::Ref<GameObject> ref(p);
  a.pasos(1);
  glm::vec3 antes = p->transform().position(), paso(0.0f);
  // -1 means that the sixth bounce has not been seen yet; from then on the variable counts steps.
  int rebotes = 0, pasosTrasSexto = -1;
  // The limit of 20000 steps only stops the loop if the pickup never burns; the check after it
  // then fails.
  for (int i = 0; i < 20000 && ref; ++i) {
    a.pasos(1);
    // The pickup may vanish inside the step, so it has to be tested before its transform is read.
    if (!ref) break;
    const glm::vec3 ahora = p->transform().position();
    const glm::vec3 d = ahora - antes;
    // A wall turns the motion back on its axis.
    if (i > 0) rebotes += (d.x * paso.x < 0) + (d.z * paso.z < 0);
    // The last displacement is kept to compare signs: +0.1 followed by -0.1 on one axis has a
    // negative product and counts as a bounce. Touching two walls in one step counts as two.
    paso = d;
    antes = ahora;
    if (rebotes <= 5) {
      ASSERT_TRUE(ref) << "gone after " << rebotes << " bounces";
    } else if (pasosTrasSexto < 0) {
      pasosTrasSexto = 0;
    }
    // The step on which the sixth bounce is seen already counts as 1, so the limit of 3 below
    // leaves room for two more steps.
    if (pasosTrasSexto >= 0) ++pasosTrasSexto;
  }
  EXPECT_FALSE(ref);
  EXPECT_GE(rebotes, 6);
  EXPECT_LE(pasosTrasSexto, 3) << "burns at once after the sixth bounce";
  EXPECT_GE(a.cuantos("fuego(Clone)"), 1) << "in a flame";
}

TEST(StageRun, TwoMinutesOfFiringKillsCollectsAndDrops) {
  Arena a;
  a.nave->suerte = 60;  // drops are likely
  engine::Input::setButton("gun", true);
  // Holds serials, so a pickup seen on many steps is counted once.
  std::set<uint64_t> caidas;
  int tipo = 0;
  for (int paso = 0; paso < 50 * 120; ++paso) {
    a.nave->invencible = true;  // the run is about targets, not about dying
    // Once in 50 steps, which is a second, an asteroid and a foe are added ahead of the ship. The
    // asteroids go round templates 0 to 8 and the foes round kinds 1 to 10. The enemigo helper
    // runs a step of its own, so the run is slightly longer than the loop count.
    if (paso % 50 == 0) {
      glm::vec3 frente = a.nave->transform().position() + glm::vec3(0, 0, 12);
      a.world.instantiate(Template{"astre_" + std::to_string(paso / 50 % 9)}, frente, engine::eulerToQuat({0, 180, 0}));
      if (auto* e = a.enemigo(tipo % 10 + 1)) e->MoverEnemigo(true);
      ++tipo;
    }
    a.pasos(1);
    for (GameObject* g : a.world.allObjects())
      if (g->getComponent<rebotarElementoPantalla>() || g->getComponent<monedaBajando>()) caidas.insert(g->serial());
  }
  // The button state is static and outlives the Arena; left pressed, it would make the ships of
  // later tests fire.
  engine::Input::setButton("gun", false);
  int elementos = 0;
  for (int c : a.nave->cantElementosPerfil) elementos += c;
  EXPECT_GT(a.nave->conteoAsteroide, 10);
  EXPECT_GT(a.nave->conteoEnemigosDestruidos + a.nave->conteoAsteroide, 20);
  EXPECT_GT(caidas.size(), 5u) << "kills drop elements and coins";
  EXPECT_GT(a.nave->getScore(), 0);
  std::printf("asteroids %d, enemies %d, drops %zu, elements taken %d, money %.0f, score %d\n", a.nave->conteoAsteroide,
              a.nave->conteoEnemigosDestruidos, caidas.size(), elementos, a.nave->getDinero(), a.nave->getScore());
}

TEST(Rams, TheRammersRewardComesBeforeTheShipsEnergyIsTested) {
  // Energy 5 against a ram of 24 (kind 2) or of 10 x the asteroid's scale: the ship
  // dies unless the rammer's experience completes its level (which refills the energy).
  struct Caso {
    const char* plantilla;
    bool subeNivel;
    bool pierdeVida;
  } casos[] = {
      {"enemigos/Enemigo2", true, false},
      {"enemigos/Enemigo2", false, true},
      {"astre_0", true, false},
      {"astre_0", false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.plantilla) + (c.subeNivel ? " level-up" : " no level-up"));
    Arena a;
    GameObject* o = a.world.instantiate(Template{c.plantilla}, {-7, 0, 5}, engine::eulerToQuat({90, 0, 0}));
    ASSERT_NE(o, nullptr);
    a.pasos(1);
    class_nave& n = *a.nave;
    n.invencible = false;
    n.vidas = 3;
    if (c.subeNivel) {
      n.nivels = 1;
      n.proximoNivel = nave_rules::umbralNivel(1, n.NEXTLEVEL);
      // One point short of the threshold, so the rammer's reward is enough to complete the level.
      // The other rows keep the Arena's level 9 with its distant threshold and cannot level up.
      n.experiencia = n.proximoNivel - 1;
    }
    // getEnergia reads lower than the value set by getNiveles, so that amount is added to arrive
    // at exactly 5. The level is set first because this line asks for it.
    n.setEnergia(5 + n.getNiveles());
    ASSERT_EQ(n.getEnergia(), 5);
    const int nivelAntes = n.nivels;
    // Each template has one of the two components, so just one of these contacts takes place.
    if (auto* e = o->getComponent<controlEnemigoComun>()) e->alTocar(n.gameObject());
    if (auto* s = o->getComponent<class_asteroides>()) s->alTocar(n.gameObject());
    EXPECT_TRUE(o->destroyPending());
    // If the energy were tested before the reward was paid, the level-up rows would lose a life
    // here as well.
    EXPECT_EQ(n.vidas, c.pierdeVida ? 2 : 3);
    EXPECT_EQ(n.nivels > nivelAntes, c.subeNivel);
    if (!c.pierdeVida) {
      EXPECT_GT(n.getEnergia(), 0);
    }
  }
}

TEST(Asteroids, ShotNumbersGoUnderTheCanvasAndCriticalsKeepTheTextCase) {
  struct Caso {
    int critico;
    std::string texto;
  } casos[] = {{100, "Critical Hit 200"}, {0, "-1"}};  // the text table's case, not upper-cased
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    Arena a;
    *a.world.find("objetoIdioma")->getComponent<class_idiomas>()->campo("critical") = "Critical Hit";
    // The tagged canvas, told apart from the numbers canvas found by name.
    a.world.find("CanvasNumericos", true)->setTag("Untagged");
    // With the other canvas untagged, this is the one the shot number has to find by tag; a number
    // placed by name would land elsewhere and leave this canvas empty.
    GameObject* lienzo = a.world.build({{"name", "lienzo"}, {"tag", "canvas"}});
    GameObject* o = a.world.instantiate(Template{"astre_0"}, {-7, 0, 5}, glm::quat(1, 0, 0, 0));
    a.pasos(1);
    a.nave->Hit_critical = c.critico;
    // Far above the 200 points of the critical hit, so the asteroid survives and only the shot's
    // own number appears.
    o->getComponent<class_asteroides>()->resist_asteroide = 100000;
    golpearObjetivo(Arma::Disparo, *o, nullptr, a.nave);
    auto numeros = lienzo->getComponentsInChildren<quemonazoResistencia>(true);
    ASSERT_EQ(numeros.size(), 1u);
    EXPECT_EQ(numeros[0]->texto(), c.texto);
  }
}

TEST(Asteroids, LitShaderAndRemovedOnTheStepAfterTheLastWrap) {
  Arena a;
  GameObject* o = a.world.instantiate(Template{"astre_1"}, {-7, 0, -40}, glm::quat(1, 0, 0, 0));
  auto* ast = o->getComponent<class_asteroides>();
  auto* forma = o->getComponentInChildren<engine::MeshRenderer>(true);
  // Starts from the wrong shader on purpose, so that Lit in the drawn material must come from the
  // asteroid and not from the template.
  forma->material().shader = engine::ShaderKind::Unlit;
  // With a single wrap allowed, the first step already uses up the limit, because the asteroid
  // starts past the edge.
  ast->maximasPasadas = 1;
  engine::Ref<GameObject> ref(o);
  a.pasos(1);  // start-up, then the wrap
  EXPECT_EQ(forma->drawMaterial().shader, engine::ShaderKind::Lit);
  ASSERT_EQ(ast->contadorPasadas, 1);
  a.pasos(1);
  EXPECT_TRUE(!ref || ref->destroyPending()) << "gone on the next step, before it can be hit and scored";
  int experiencia = a.nave->experiencia;
  a.pasos(1);
  EXPECT_FALSE(ref);
  // Leaving through the wrap limit is not a kill, so the ship's experience stays as it was.
  EXPECT_EQ(a.nave->experiencia, experiencia);
}

TEST(Enemies, EveryKindMovesThroughItsPhysicsBodyAndKindTenNamesItsSpeedVelocidadEne) {
  Arena a;
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    auto* e = a.enemigo(k);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->rb);
    // The cached body has to be the object's own Rigidbody, since the movement goes through it.
    EXPECT_EQ(e->rb.get(), e->gameObject().getComponent<engine::Rigidbody>());
    e->MoverEnemigo(true);
    glm::vec3 antes = e->transform().position();
    // Called by hand, outside the world's step, to separate choosing the next point from moving
    // there. A foe that wrote its transform directly would fail the next check.
    e->fixedUpdate();  // the path step hands the point to the body ...
    EXPECT_EQ(e->transform().position(), antes);
    a.pasos(1);  // ... and the physics step moves it there
    EXPECT_NE(e->transform().position(), antes);
    const engine::TypeInfo* tipo = engine::Registry::find("controlEnemigo" + std::to_string(k));
    ASSERT_NE(tipo, nullptr);
    // field returns null for a name the type does not have, so the two lines together demand
    // exactly one of the names for each kind.
    EXPECT_EQ(tipo->field("VelocidadEne") != nullptr, k == 10);
    EXPECT_EQ(tipo->field("Velocidad") != nullptr, k != 10);
  }
}

TEST(Pickups, TheMagnetIsTheAuraComponentAndCatchesOnlyWithItsSkill) {
  for (bool conHabilidad : {true, false}) {
    SCOPED_TRACE(conHabilidad);
    Arena a;
    auto* iman = a.nave->gameObject().getComponentInChildren<imantador>(true);
    ASSERT_NE(iman, nullptr);
    iman->gameObject().setName("campoMagnetico");  // found by its component, whatever its name
    a.nave->imantadorI = conHabilidad;
    GameObject* p = soltarElemento("elementoOro", {-12, 0, 6});
    ASSERT_NE(p, nullptr);
    a.pasos(1);
    auto* r = p->getComponent<rebotarElementoPantalla>();
    // The pickup links itself to the magnet with or without the skill; the skill decides only
    // whether a contact catches it.
    EXPECT_EQ(r->posImantador.get(), &iman->gameObject());
    // Called directly, so the result does not depend on the aura's size or on the two colliders
    // meeting.
    iman->onTriggerEnter(*p->getComponent<engine::Collider>());
    EXPECT_EQ(r->esImantado, conHabilidad);
    glm::vec3 antes = p->transform().position();
    glm::vec3 aura = iman->gameObject().transform().position();
    a.pasos(3);
    // The pickup is drawn to a point 2 units further along z than the aura, measured on the flight
    // plane without the height. Both distances use the same remembered point, so they compare the
    // pickup's motion alone.
    float dAntes = glm::distance(glm::vec2(antes.x, antes.z), glm::vec2(aura.x, aura.z + 2));
    glm::vec3 ahora = p->transform().position();
    float dAhora = glm::distance(glm::vec2(ahora.x, ahora.z), glm::vec2(aura.x, aura.z + 2));
    // An uncaught pickup keeps drifting and may come nearer by chance, so nothing is asked of its
    // distance.
    if (conHabilidad) {
      EXPECT_LT(dAhora, dAntes) << "a caught pickup flies to the magnet";
    }
  }
}

TEST(Pickups, TheTakenCaptionBlinksRedWhiteBlueYellow) {
  Arena a;
  GameObject* p = soltarElemento("elementoOro", {-7, 0, 0});
  a.pasos(1);
  p->getComponent<rebotarElementoPantalla>()->alTocar(a.nave->gameObject());
  auto blinkers = a.world.find("CanvasNumericos", true)->getComponentsInChildren<titilarColores>(true);
  ASSERT_EQ(blinkers.size(), 1u);
  ASSERT_TRUE(blinkers[0]->texto);
  std::vector<glm::vec4> vistos;
  for (int i = 0; i < 40 && vistos.size() < 5; ++i) {
    a.pasos(1);
    glm::vec4 c = blinkers[0]->texto->color;
    // Stores a colour only when it changes, so the test fixes the order and not how many steps
    // each one lasts. The fifth entry shows the cycle returning to red.
    if (vistos.empty() || vistos.back() != c) vistos.push_back(c);
  }
  const std::vector<glm::vec4> esperados = {engine::colors::red, engine::colors::white, engine::colors::blue,
                                            engine::colors::yellow, engine::colors::red};
  EXPECT_EQ(vistos, esperados);
}

// A kind is a row of the kinds' table: the shared behaviour with the field "tipo"
// set plays like the template of that kind.
TEST(Enemies, AnyKindIsTheSharedBehaviourWithItsTableRow) {
  const engine::TypeInfo* info = engine::Registry::find("controlEnemigoComun");
  ASSERT_NE(info, nullptr);
  EXPECT_NE(info->field("tipo"), nullptr) << "a template names its kind by the field \"tipo\"";
  EXPECT_EQ(enemigos::cantidadTipos(), 10);
  for (int k = 1; k <= enemigos::cantidadTipos(); ++k) {
    const enemigos::TipoEnemigo* fila = enemigos::tipoEnemigo(k);
    ASSERT_NE(fila, nullptr) << k;
    EXPECT_TRUE(fila->iniciar && fila->paso) << k;
  }
  // Kinds are numbered from 1, so both 0 and one past the last give null and callers have to be
  // ready for it.
  EXPECT_EQ(enemigos::tipoEnemigo(0), nullptr);
  EXPECT_EQ(enemigos::tipoEnemigo(11), nullptr);

  for (int k : {4, 9, 10}) {
    Arena a;
    auto* nombrado = a.enemigo(k);
    ASSERT_NE(nombrado, nullptr);
    GameObject* o = a.world.createObject("EnemigoComun");
    auto* comun = o->addComponent<controlEnemigoComun>();
    // The kind and the limits are set before the first step, because the start-up in that step
    // fills in the values compared below. A bare component has no template to give it limits, so
    // they are copied.
    comun->tipoEnemigo = k;
    comun->Limite = nombrado->Limite;
    o->transform().setPosition({-10, 0, 20});
    a.pasos(1);
    EXPECT_EQ(comun->Resistencia, nombrado->Resistencia) << k;
    EXPECT_EQ(comun->quitar_energia, nombrado->quitar_energia) << k;
    EXPECT_EQ(comun->idEnemigo, nombrado->idEnemigo) << k;
    EXPECT_EQ(comun->darObjetoAleatorio1(), nombrado->darObjetoAleatorio1()) << k;
    EXPECT_FLOAT_EQ(comun->inicioy, nombrado->inicioy) << k;
    // The left side is true when the foe flies on something other than the shared variables, and
    // that must hold for kind 9 alone among the three.
    EXPECT_EQ(comun->variablesActuales() != comun->variables.get(), k == 9) << "kind 9 flies on a tuning of its own";
    if (k != 4) continue;  // kinds 9 and 10 draw their start column at random
    nombrado->MoverEnemigo(true);
    comun->MoverEnemigo(true);
    a.pasos(3);
    glm::vec3 p = comun->transform().position(), q = nombrado->transform().position();
    EXPECT_NEAR(p.x, q.x, 1e-4f) << k;
    EXPECT_NEAR(p.z, q.z, 1e-4f) << k;
  }
}

// The drop roll against each bound: luck 99 makes every roll exactly 99, so a bound
// of 99 is met and one of 100 is not; a row per branch of the roll.
TEST(Enemies, TheDropRollAtEachBound) {
  struct Row {
    // The bounds are tried from rare to common to coin and the first one met decides: in the first
    // row 99 meets all three, but only the rare item falls.
    int rara, comun, moneda;
    const char* cae;  // what the kill drops, or nothing
  } rows[] = {
      {99, 90, 85, "elementoBismuto(Clone)"},  // at the rare bound: the rare item
      {100, 99, 85, "elementoRadio(Clone)"},   // one below it: the common item at its own bound
      {100, 100, 99, "moneda(Clone)"},         // below both: the coin at its bound
      {100, 100, 100, nullptr},                // below every bound: nothing
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.rara) + "/" + std::to_string(row.comun) + "/" + std::to_string(row.moneda));
    Arena a;
    a.nave->suerte = 99;
    auto* e = a.enemigo(2);
    e->valorAleatorio2 = row.rara;
    e->valorAleatorio1 = row.comun;
    e->valorAleatorioMoneda = row.moneda;
    e->Resistencia = 1;
    golpearObjetivo(Arma::Disparo, e->gameObject(), nullptr, a.nave);
    ASSERT_TRUE(e->yaEstaMuerto);
    // All three names are counted, so an extra drop fails as well as a missing one. The null test
    // must come first, because a std::string cannot be built from a null pointer.
    for (const char* n : {"elementoBismuto(Clone)", "elementoRadio(Clone)", "moneda(Clone)"})
      EXPECT_EQ(a.cuantos(n), row.cae && std::string(row.cae) == n ? 1 : 0) << n;
  }
}

// An asteroid hit by a missile loses the missile's damage, by a bomb the bomb's.
TEST(Asteroids, MissilesAndBombsEachDealTheirOwnDamage) {
  struct Row {
    Arma arma;
    int dano;
  } rows[] = {{Arma::Misil, 8}, {Arma::Bomba, 5}};
  for (const Row& row : rows) {
    Arena a;
    // The two damages differ, so a weapon that used the other one's value would be noticed.
    a.nave->quitarResistenciaMisilazo = 8;
    a.nave->quitarResistenciaBombazo = 5;
    a.nave->powerUps3 = true;
    GameObject* o = a.world.instantiate(Template{"astre_0"}, {-7, 0, 5}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(o, nullptr);
    auto* ast = o->getComponent<class_asteroides>();
    a.pasos(1);
    ast->resist_asteroide = 1000;
    // The count does not begin at 0, so the damage is taken as a difference.
    const int antes = ast->cont_resist_asteroide;
    golpearObjetivo(row.arma, *o, nullptr, a.nave);
    EXPECT_EQ(ast->cont_resist_asteroide - antes, row.dano) << static_cast<int>(row.arma);
  }
}


// The path a kind foretells is the one it then flies, step by step, for every
// kind (kind 9 steers after the ship, which stands still here), and foretelling
// it moves nothing and draws no random number.
TEST(Enemies, EveryKindForetellsThePathItFlies) {
  Arena a;
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    auto* e = a.enemigo(k, {-7, 0, 8});
    ASSERT_NE(e, nullptr);
    e->MoverEnemigo(true);
    a.pasos(2);
    const glm::vec3 antes = e->transform().position();
    // Seeding, forecasting and drawing must give the same number as seeding and drawing at once. A
    // single draw inside the forecast would shift the sequence and make the two values differ.
    engine::Random::seed(77);
    const std::vector<glm::vec3> ruta = e->rumboPrevisto(30, a.nave->transform().position());
    const float sorteo = engine::Random::value();
    engine::Random::seed(77);
    EXPECT_EQ(sorteo, engine::Random::value()) << "no number drawn";
    EXPECT_EQ(e->transform().position(), antes) << "nothing moved";
    ASSERT_FALSE(ruta.empty());
    for (size_t i = 0; i < ruta.size(); ++i) {
      a.pasos(1);
      // The foe may leave the field before the forecast is used up; the comparison ends there.
      if (!e->gameObject().activeInHierarchy() || e->gameObject().destroyPending()) break;
      const glm::vec3 q = e->transform().position();
      ASSERT_NEAR(q.x, ruta[i].x, 1e-3f) << "step " << i;
      ASSERT_NEAR(q.z, ruta[i].z, 1e-3f) << "step " << i;
    }
    // The Arena is shared by all kinds, so each foe is removed, and a step run to complete it,
    // before the next one arrives.
    engine::destroy(&e->gameObject());
    a.pasos(1);
  }
}


// A foe keeps its last forecast and goes on from it once it has flown a step
// of it; whatever else changed between two forecasts, the second is the path
// worked out afresh, to the bit. A row per way the kept forecast goes stale.
TEST(Enemies, AKeptForecastIsThePathWorkedOutAfresh) {
  constexpr int kPasos = 57;
  struct Caso {
    const char* nombre;
    int tipo;
    std::function<void(Arena&, controlEnemigoComun&)> entre;  // between the two forecasts
    // Rows that name no length ask for the same look-ahead both times; the two that do make the
    // second forecast reach 77 steps or only 10.
    int pasosLuego = kPasos;
  } casos[] = {
      {"one step flown", 3, [](Arena& a, controlEnemigoComun&) { a.pasos(1); }},
      {"one step flown by a kind on arcs", 4, [](Arena& a, controlEnemigoComun&) { a.pasos(1); }},
      {"two steps flown", 3, [](Arena& a, controlEnemigoComun&) { a.pasos(2); }},
      {"no step flown", 3, [](Arena&, controlEnemigoComun&) {}},
      {"its speed changed after the step", 3,
       [](Arena& a, controlEnemigoComun& e) {
         a.pasos(1);
         // The kept points were laid out at the old speed, so going on from them would give a
         // wrong path although the step just flown matched.
         e.setVelocidad(e.variablesActuales()->ENEMIGO_SPEED() * 1.5f);
       }},
      {"its pass limit changed after the step", 3,
       [](Arena& a, controlEnemigoComun& e) {
         a.pasos(1);
         e.variablesActuales()->PasadasEnemigas(e.variablesActuales()->PasadasEnemigas() + 1);
       }},
      {"its field top changed after the step", 2,
       [](Arena& a, controlEnemigoComun& e) {
         a.pasos(1);
         e.Limite.zMax += 3.0f;
       }},
      {"its path state written after the step", 3,
       [](Arena& a, controlEnemigoComun& e) {
         a.pasos(1);
         // Writes into the state from which the path is advanced, so the kept forecast no longer
         // continues from where the foe stands.
         e.tiempo += 0.5f;
       }},
      {"its place on the path written after the step", 3,
       [](Arena& a, controlEnemigoComun& e) {
         a.pasos(1);
         e.x1 += 1.0f;
       }},
      {"a longer look-ahead", 3, [](Arena& a, controlEnemigoComun&) { a.pasos(1); }, kPasos + 20},
      {"a shorter look-ahead", 3, [](Arena& a, controlEnemigoComun&) { a.pasos(1); }, 10},
      {"the kind that steers after the ship, the ship moved", 10,
       [](Arena& a, controlEnemigoComun&) {
         a.pasos(1);
         // The path of this kind depends on the ship's position, so the forecast goes stale
         // without any change in the foe itself.
         a.nave->transform().setPosition(a.nave->transform().position() + glm::vec3(6, 0, 4));
       }},
      {"stopped", 3,
       [](Arena& a, controlEnemigoComun& e) {
         a.pasos(1);
         e.MoverEnemigo(false);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Arena a;
    a.nave->invencible = true;
    auto* e = a.enemigo(c.tipo, {-7, 0, 8});
    ASSERT_NE(e, nullptr);
    e->MoverEnemigo(true);
    a.pasos(2);
    std::vector<glm::vec3> ruta;
    e->rumboPrevisto(kPasos, a.nave->transform().position(), ruta);
    // Makes sure that the first forecast is right before anything is changed. The comparison is
    // exact, with no tolerance.
    ASSERT_EQ(ruta, rumboFresco(*e, kPasos, a.nave->transform().position()));
    c.entre(a, *e);
    // The vector still holds the first forecast, so the call also has to replace old contents,
    // including when the new path is shorter.
    e->rumboPrevisto(c.pasosLuego, a.nave->transform().position(), ruta);
    EXPECT_EQ(ruta, rumboFresco(*e, c.pasosLuego, a.nave->transform().position()));
  }
}

// Step after step, through a pass that ends inside the look-ahead and the next
// pass, every kind's kept forecast is the path worked out afresh (some kinds
// leave the field before a pass end shows; most see one).
TEST(Enemies, KeptForecastsHoldThroughPassEnds) {
  int conFinDePasada = 0;
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    Arena a;
    a.nave->invencible = true;
    auto* e = a.enemigo(k, {-7, 0, 8});
    ASSERT_NE(e, nullptr);
    e->MoverEnemigo(true);
    // A very high pass limit keeps the foe from being retired when a pass ends, so the next pass
    // can be followed too.
    e->variablesActuales()->PasadasEnemigas(1000);
    a.pasos(1);
    int cortas = 0;
    std::vector<glm::vec3> ruta;
    const engine::Ref<controlEnemigoComun> vivo(e);
    // Until 80 steps after the first pass end comes into sight.
    for (int i = 0; i < 3000 && cortas < 80 && vivo && !e->gameObject().destroyPending(); ++i) {
      e->rumboPrevisto(57, a.nave->transform().position(), ruta);
      const auto fresca = rumboFresco(*e, 57, a.nave->transform().position());
      ASSERT_EQ(ruta, fresca) << "step " << i;
      // A path of fewer than 57 points means that the pass ends inside the look-ahead. From that
      // first time each step is counted, and the 80 steps carry the foe past the end, at most 56
      // steps away, and into the next pass.
      if (fresca.size() < 57 || cortas > 0) ++cortas;
      a.pasos(1);
    }
    // Kinds that left the field without showing a pass end are not counted here, though their
    // forecasts were compared all the same.
    if (cortas > 0) ++conFinDePasada;
  }
  EXPECT_GE(conFinDePasada, 5) << "kinds whose pass end came inside the look-ahead";
}
