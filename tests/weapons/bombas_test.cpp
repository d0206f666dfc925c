/*
 * Checks the ship's bomb and the fragments it carries, from creation to the hit or the end of its
 * lifetime. The two skill flags on the ship must be set before the bomb is made, since they decide
 * its scale and whether fragments exist. The fragments are made switched off during the first
 * physics step and wait on the bomb; an untouched bomb releases them when it is destroyed, a bomb
 * that hit something does not. Contacts are mostly given by calling alTocar directly, so a test
 * controls their order without relying on collisions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "campo_armas.hpp"
#include "weapons/bombazo.hpp"
#include "weapons/fragmentoBomba.hpp"

namespace {
int fragmentosActivos(CampoArmas& f) { return static_cast<int>(f.world.findAllWithTag("fragmentoBomba").size()); }
// The extra true also counts switched-off objects, which is the only way to see fragments still
// waiting on their bomb.
int fragmentosTodos(CampoArmas& f) {
  return static_cast<int>(f.world.findAllWithTag("fragmentoBomba", true).size());
}
}  // namespace

// The second skill alone does nothing: fragments need both flags. An escala of 0 in the table
// means the scale is left at 1.
TEST(Bombas, EscalaYFragmentosSegunLasHabilidades) {
  struct Caso {
    bool I, II;
    float escala;
    int fragmentos;
  } casos[] = {{false, false, 0.0f, 0}, {true, false, 7.0f, 0}, {false, true, 0.0f, 0}, {true, true, 7.0f, 8}};
  for (const auto& c : casos) {
    CampoArmas f;
    f.nave->bombExpansivaI = c.I;
    f.nave->bombExpansivaII = c.II;
    engine::GameObject* b = f.crear("bombas", {0, 0, 0});
    // Read before any step, so the scale must already be set when the bomb is instantiated; the
    // fragments come one step later.
    EXPECT_EQ(b->transform().localScale(), glm::vec3(c.escala > 0 ? c.escala : 1.0f));
    f.world.stepFixedFrames(1);
    EXPECT_EQ(fragmentosTodos(f), c.fragmentos) << c.I << c.II;
    EXPECT_EQ(fragmentosActivos(f), 0);  // made switched off
  }
}

TEST(Bombas, DireccionesYVelocidadDeLosFragmentos) {
  CampoArmas f;
  f.nave->bombExpansivaI = f.nave->bombExpansivaII = true;
  engine::GameObject* b = f.crear("bombas", {-5, 0, 0});
  f.world.stepFixedFrames(1);
  auto* bz = b->getComponent<bombazo>();
  ASSERT_EQ(bz->fragmentos.size(), 8u);
  // The order matters, as fragments are compared by index: four along the axes, then four
  // diagonals. A diagonal has the full 20 on both axes instead of being normalised, and y stays 0
  // although the bomb is turned by 90 degrees.
  const glm::vec3 esperadas[] = {{0, 0, 20}, {0, 0, -20}, {-20, 0, 0}, {20, 0, 0},
                                 {20, 0, 20}, {20, 0, -20}, {-20, 0, 20}, {-20, 0, -20}};
  for (size_t i = 0; i < 8; ++i) {
    glm::vec3 v = bz->fragmentos[i]->velocidadCuerpo;
    EXPECT_NEAR(v.x, esperadas[i].x, 1e-3f) << i;
    EXPECT_NEAR(v.y, 0.0f, 1e-3f) << i;
    EXPECT_NEAR(v.z, esperadas[i].z, 1e-3f) << i;
  }
  // The diagonals are faster: about 28.3 units a second.
  EXPECT_NEAR(glm::length(bz->fragmentos[4]->velocidadCuerpo), 20.0f * std::sqrt(2.0f), 1e-3f);
}

TEST(Bombas, LaBombaIntactaSueltaSusFragmentosAlTerminar) {
  struct Caso {
    const char* que;
    bool golpe;
    int activos;
  } casos[] = {{"untouched: the lifetime ran out", false, 8}, {"a hit leaves no fragments", true, 0}};
  for (const auto& c : casos) {
    CampoArmas f;
    f.nave->bombExpansivaI = f.nave->bombExpansivaII = true;
    engine::GameObject* b = f.crear("bombas", {-5, 0, 0});
    f.world.stepFixedFrames(1);
    if (c.golpe) {
      engine::GameObject* o = nullptr;
      f.objetivo("meteoro", {-5, 0, 0}, 0.0f, &o);
      b->getComponent<bombazo>()->alTocar(*o);
    } else {
      engine::destroy(b);
    }
    // Destruction takes effect in the step, so the released fragments can only be counted after
    // it.
    f.world.stepFixedFrames(1);
    EXPECT_EQ(fragmentosActivos(f), c.activos) << c.que;
  }
}

// Builds its own world because the scene pointer is needed for unloadScene and CampoArmas does not
// keep it. Unloading destroys an untouched bomb too, but that must not count as its lifetime
// running out.
TEST(Bombas, NoSueltaFragmentosCuandoSeDesmontaLaEscena) {
  engine::setLogQuiet(true);
  engine::World world;
  engine::Scene* s = world.createScene("etapa");
  world.createObject("class_variables")->addComponent<class_variables>();
  engine::GameObject* n = world.createObject("nave");
  n->setTag("nave");
  auto* nave = n->addComponent<class_nave>();
  nave->moverSolo = true;
  world.stepFixedFrames(1);
  nave->bombExpansivaI = nave->bombExpansivaII = true;
  engine::GameObject* b = world.instantiate(engine::Template{"bombas"}, {0, 0, 0}, engine::eulerToQuat({90, 0, 0}));
  world.stepFixedFrames(1);
  engine::Ref<fragmentoBomba> f0 = b->getComponent<bombazo>()->fragmentos[0];
  int encendidos = 0;
  struct Espia : engine::Behaviour {
    int* n = nullptr;
    void onEnable() override { ++*n; }
  };
  // The spy must sit on a fragment that is still off: its counter pointer is null until this line
  // has finished, and an onEnable during addComponent would write through it.
  f0->gameObject().addComponent<Espia>()->n = &encendidos;
  world.unloadScene(s);
  EXPECT_EQ(encendidos, 0);
}

TEST(Bombas, ImpactosPorTag) {
  struct Caso {
    const char* tag;
    bool conProp;
    const char* llamada;
    int puntos;
    bool consumida;
  } casos[] = {
      {"meteoro", true, "validarStatusEnemigoBombazo", 10, true},
      {"enemigo7", true, "validarStatusEnemigoBombazo", 70, true},
      {"levelTile", true, "validarStatusTerrenoBombazo", 5, true},
      {"arbol", true, "validarStatusBombazo", 25, true},
      {"arbol", false, "", 0, false},  // flora without its prop: no score, the bomb stays
      {"piramide", true, "validarStatusBombazo", 15, true},
      {"ruedaGigante", true, "validarStatusObjeto", 15, true},
      {"golpeCuerpoBoss", true, "", 0, false},  // boss parts do not take the bomb
      {"golpeCabezaBoss", true, "", 0, false},
  };
  for (const auto& c : casos) {
    CampoArmas f;
    // Without this switch the levelTile row could not be relied on to score, as terrain depends on
    // it for the ship's aura too.
    f.nave->powerUps3 = true;
    f.nave->quitarResistenciaBombazo = 5;
    engine::GameObject* o = nullptr;
    ObjetivoPrueba* t = nullptr;
    if (c.conProp) {
      t = f.objetivo(c.tag, {0, 0, 0}, 0.0f, &o);
    } else {
      // A bare object with the tag but no target component, for the flora row: the tag alone must
      // not spend the bomb.
      o = f.world.createObject(c.tag);
      o->setTag(c.tag);
    }
    engine::GameObject* b = f.crear("bombas", {0, 0, 0});
    auto* bz = b->getComponent<bombazo>();
    bz->alTocar(*o);
    EXPECT_EQ(t && !t->llamadas.empty() ? t->llamadas[0] : std::string(), c.llamada) << c.tag;
    EXPECT_EQ(f.nave->getScore(), c.puntos) << c.tag;
    // Consumed and destroyed go together: a contact that is not accepted leaves the bomb ready for
    // the next one.
    EXPECT_EQ(bz->alguienMeToco, c.consumida) << c.tag;
    EXPECT_EQ(b->destroyPending(), c.consumida) << c.tag;
  }
}

// 1 << 30 tripled is 3221225472, above the int maximum, so the result stops at 2147483647. Zero
// and negative values are tripled as they are: -1 gives -3.
TEST(Bombas, ElNumeroEsElTripleDelDanoSinDesbordar) {
  struct Caso {
    int q, n;
  } casos[] = {{5, 15}, {0, 0}, {-1, -3}, {1 << 30, 2147483647}};
  for (auto c : casos) EXPECT_EQ(bombazo::numeroBombazo(c.q), c.n) << c.q;
}

TEST(Bombas, ElFragmentoSoloGolpeaAsteroidesYEnemigos) {
  struct Caso {
    const char* tag;
    bool golpe;
  } casos[] = {{"meteoro", true}, {"enemigo1", true}, {"levelTile", false}, {"volcan", false},
               {"golpeCuerpoBoss", false}};
  for (const auto& c : casos) {
    CampoArmas f;
    f.nave->powerUps3 = true;
    engine::GameObject* o = nullptr;
    ObjetivoPrueba* t = f.objetivo(c.tag, {0, 0, 0}, 0.0f, &o);
    engine::GameObject* fr = f.crear("fragmentoBomba", {0, 0, 0});
    auto* fb = fr->getComponent<fragmentoBomba>();
    fb->alTocar(*o);
    EXPECT_TRUE(t->llamadas.empty()) << "no body yet: " << c.tag;
    // Before iniciar a contact is ignored and does not spend the fragment; the same object is hit
    // by the next call.
    fb->iniciar(1, 0);
    fb->alTocar(*o);
    fb->alTocar(*o);  // spent on its first hit
    EXPECT_EQ(t->llamadas.size(), c.golpe ? 1u : 0u) << c.tag;
    EXPECT_EQ(fr->destroyPending(), c.golpe) << c.tag;
  }
}

// Both targets are ones a bomb would accept, so only the spent hit can keep the second untouched.
// The score stays at the meteoro's 10.
TEST(Bombas, UnaBombaGastaSuGolpeEnElPrimerObjetivo) {
  CampoArmas f;
  f.nave->quitarResistenciaBombazo = 5;
  engine::GameObject *a = nullptr, *b = nullptr;
  ObjetivoPrueba* ta = f.objetivo("meteoro", {0, 0, 0}, 0.0f, &a);
  ObjetivoPrueba* tb = f.objetivo("enemigo3", {0, 0, 0}, 0.0f, &b);
  auto* bz = f.crear("bombas", {0, 0, 0})->getComponent<bombazo>();
  bz->alTocar(*a);
  bz->alTocar(*b);
  EXPECT_EQ(ta->llamadas.size(), 1u);
  EXPECT_TRUE(tb->llamadas.empty());
  EXPECT_EQ(f.nave->getScore(), 10);
}

// x must lie between -20 and 5, and z between -34 and 10, where -34 is twice the -17 in the
// limits. The z edges themselves still count as inside: 10 stays, 10.1 is out.
TEST(Bombas, LimitesDelFragmento) {
  cuadrado l{-20, 5, -17, 10, 1};
  struct Caso {
    glm::vec3 p;
    bool fuera;
  } casos[] = {{{0, 0, 10}, false}, {{0, 0, 10.1f}, true}, {{0, 0, -34}, false},
               {{0, 0, -34.1f}, true}, {{-20.1f, 0, 0}, true}, {{5.1f, 0, 0}, true}};
  for (auto c : casos) EXPECT_EQ(fragmentoBomba::fueraDeLimite(c.p, l), c.fuera) << c.p.x << "," << c.p.z;
}
