/*
 * Tests the missile in stages: the aim taken at launch, the homing that steers it afterwards, and
 * what it does on impact or past the edge of the field. The aim, the turn rate, the target
 * searches and the limits are plain functions checked with tables, while the other tests fly or
 * touch a real missile in a CampoArmas world. With the magnetic skill, balaMagneticas sets the
 * first heading and homingMissiles then steers until it gives up or loses its target, which it
 * marks with sacarDelMapa. Play happens on the xz plane, with +z up the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "campo_armas.hpp"
#include "weapons/balaMagneticas.hpp"
#include "weapons/homingMissiles.hpp"
#include "weapons/misilazo.hpp"

TEST(Misiles, ApuntadoMagnetico) {
  const glm::vec3 m{0, 0, 0};
  struct Caso {
    const char* que;
    std::vector<CandidatoMagnetico> c;
    int indice;
    float angulo;
  } casos[] = {
      {"nothing to aim at", {}, -1, 0},
      {"just inside the reach", {{{40.1f, 0, 0}, false}}, 0, -90.0f},
      {"at the reach is too far", {{{40.2f, 0, 0}, false}}, -1, 0},
      {"the nearer one", {{{0, 0, 30}, false}, {{-10, 0, 0}, false}}, 1, 90.0f},
      {"a tie keeps the first", {{{0, 0, 10}, false}, {{0, 0, -10}, false}}, 0, 0.0f},
      {"a marked enemy is skipped", {{{0, 0, 5}, true}, {{0, 0, -20}, false}}, 1, -180.0f},
      {"every enemy marked", {{{0, 0, 5}, true}}, -1, 0},
  };
  for (const auto& c : casos) {
    ApuntadoMagnetico a = apuntarMagnetico(m, c.c);
    EXPECT_EQ(a.indice, c.indice) << c.que;
    // With no target the index is -1, which must not be used to read the candidate list below.
    if (a.indice < 0) continue;
    // atan2(dz, dx) * 180 / 3.1415 - 90: the formula's own pi, not the exact one.
    glm::vec3 t = c.c[static_cast<size_t>(a.indice)].posicion;
    float esperado = static_cast<float>(std::atan2(t.z, t.x) * 180.0 / 3.1415 - 90.0);
    EXPECT_FLOAT_EQ(a.angulo, esperado) << c.que;
    // The shortened pi moves the result by about 0.005 degrees at worst here, so the round angles
    // in the table need this margin. An enemy at +x gives 0 - 90 = -90, and one at -z gives -90 -
    // 90 = -180.
    EXPECT_NEAR(a.angulo, c.angulo, 0.01f) << c.que;
    EXPECT_NEAR(glm::length(a.direccion), 1.0f, 1e-5f) << c.que;
    EXPECT_EQ(a.direccion.y, 0.0f) << c.que;
  }
}

TEST(Misiles, ElMisilApuntadoVuelaHaciaElEnemigoOSigueDerecho) {
  struct Caso {
    bool habilidad;
    glm::vec3 enemigo;
    // The 90 degrees about x lay the missile flat, so its up vector points along its flight. The z
    // angle then turns it on the plane, and -90 points it to +x.
    glm::vec3 giro;        // expected Euler angles
    glm::vec3 direccion;   // expected unit velocity
  } casos[] = {
      {true, {10, 0, 0}, {90, 0, -90}, {1, 0, 0}},
      {true, {100, 0, 0}, {90, 0, 0}, {0, 0, 1}},  // out of reach: straight up the screen
      {false, {10, 0, 0}, {90, 0, 0}, {0, 0, 1}},  // without the skill no aim at all
  };
  for (const auto& c : casos) {
    CampoArmas f;
    f.nave->misilesMagneticas = c.habilidad;
    f.nave->velocidadDisparos = 4;
    f.nave->mundoActual = 11;  // a planet stage with one enemy: the aim works, homing gives up
    f.objetivo("enemigo3", c.enemigo);
    engine::GameObject* m = f.crear("misiles", {0, 0, 0});
    ASSERT_NE(m, nullptr);
    f.world.stepFixedFrames(1);
    auto* rb = m->getComponent<engine::Rigidbody>();
    glm::vec3 v = rb->velocity;
    EXPECT_NEAR(glm::length(v), 34.0f, 1e-3f);  // tuning speed 30 + the ship's 4
    glm::vec3 d = v / glm::length(v);
    EXPECT_NEAR(d.x, c.direccion.x, 1e-3f);
    EXPECT_NEAR(d.z, c.direccion.z, 1e-3f);
    glm::vec3 up = m->transform().up();
    EXPECT_NEAR(up.x, c.direccion.x, 2e-3f);
    EXPECT_NEAR(up.z, c.direccion.z, 2e-3f);
    // With the skill, homing finds only one enemy on this planet stage, gives up and raises the
    // flag. Without the skill the flag stays down.
    EXPECT_EQ(m->getComponent<homingMissiles>()->sacarDelMapa, c.habilidad);
    glm::vec3 g = m->getComponent<balaMagneticas>()->anguloGiro;
    EXPECT_NEAR(g.x, c.giro.x, 1e-3f);
    EXPECT_NEAR(g.z, c.giro.z, 0.01f);
  }
}

// The turn rate is the full 200 scaled by the sine of the angle between heading and target: 90
// degrees to the right gives 200, and 45 degrees gives about 141.4. Height is ignored, so a target
// straight above leaves no direction to normalize and must give zero, not NaN.
TEST(Misiles, VelocidadAngularDelHoming) {
  const glm::vec3 arriba{0, 0, 1};
  struct Caso {
    glm::vec3 objetivo;
    float y;
  } casos[] = {
      {{10, 0, 0}, 200.0f},    // right of the heading: positive turn (+z toward +x)
      {{-10, 0, 0}, -200.0f},  // left: negative turn
      {{0, 0, 10}, 0.0f},      // dead ahead: no turn
      {{10, 0, 10}, 200.0f * std::sqrt(0.5f)},
      {{0, 5, 0}, 0.0f},       // straight above: no direction, no turn
  };
  for (const auto& c : casos) {
    glm::vec3 w = velocidadAngularHoming({0, 0, 0}, c.objetivo, arriba, 200.0f);
    EXPECT_NEAR(w.y, c.y, 1e-3f) << c.objetivo.x << "," << c.objetivo.z;
    EXPECT_EQ(w.x, 0.0f);
    EXPECT_EQ(w.z, 0.0f);
  }
}

// Enemies and asteroids follow different rules. Enemies need more than ten in the list, marked
// ones included, and the first unmarked one is taken; otherwise homing gives up. Asteroids are
// taken from the end of the list, and finding none does not mean giving up.
TEST(Misiles, BusquedaDelHoming) {
  auto lista = [](int n, int marcados) {
    std::vector<CandidatoHoming> v(static_cast<size_t>(n));
    for (int i = 0; i < marcados && i < n; ++i) v[static_cast<size_t>(i)].marcado = true;
    return v;
  };
  struct Caso {
    const char* que;
    bool asteroides;
    int n, marcados;
    int indice;
    bool rendirse;
  } casos[] = {
      {"ten enemies: no homing", false, 10, 0, -1, true},
      {"eleven: the first", false, 11, 0, 0, false},
      {"the first unmarked", false, 12, 2, 2, false},
      {"every enemy marked", false, 11, 11, -1, true},
      {"no asteroid", true, 0, 0, -1, false},
      {"the last asteroid", true, 3, 0, 2, false},
      {"the last one marked: none", true, 3, 3, -1, false},
  };
  for (const auto& c : casos) {
    auto l = lista(c.n, c.marcados);
    BusquedaHoming b = c.asteroides ? buscarAsteroideHoming(l) : buscarEnemigoHoming(l);
    EXPECT_EQ(b.indice, c.indice) << c.que;
    EXPECT_EQ(b.rendirse, c.rendirse) << c.que;
  }
}

TEST(Misiles, ElHomingGiraHaciaElAsteroideYLuegoSigueDerecho) {
  CampoArmas f;
  f.nave->misilesMagneticas = true;
  f.nave->mundoActual = 20;  // an asteroid stage
  f.nave->velocidadDisparos = 4;
  engine::GameObject* ast = nullptr;
  f.objetivo("meteoro", {10, 0, 8}, 0.0f, &ast);
  engine::GameObject* m = f.crear("misiles", {0, 0, 0});
  auto* h = m->getComponent<homingMissiles>();
  auto* rb = m->getComponent<engine::Rigidbody>();
  f.world.stepFixedFrames(2);
  EXPECT_TRUE(h->buscar);
  EXPECT_GT(rb->angularVelocity.y, 0.0f);
  // The launch speed was 30 + 4, as in the aimed flight above. Once homing steers, the velocity is
  // rewritten with the base 30 alone.
  EXPECT_NEAR(glm::length(rb->velocity), 30.0f, 1e-3f);  // homing drops the ship's bonus
  f.world.stepFixedFrames(10);
  EXPECT_GT(m->transform().up().x, 0.2f);  // it has turned toward +x
  engine::destroy(ast);
  // With its target destroyed the missile must stop turning. If the old angular velocity stayed,
  // it would fly in circles instead of leaving the field.
  f.world.stepFixedFrames(3);
  EXPECT_TRUE(h->sacarDelMapa);
  EXPECT_EQ(rb->angularVelocity, glm::vec3(0.0f));
}

// The tag decides the call, the points and whether the missile is used up. Terrain without
// powerUps3 and the boss head leave it flying, while the boss body and armour end it with a fire
// but no call and no points.
TEST(Misiles, ImpactosPorTag) {
  struct Caso {
    const char* tag;
    bool powerUps3;
    const char* llamada;  // "" : none
    int puntos;
    bool destruido;
    bool fuego;
  } casos[] = {
      {"meteoro", true, "validarStatusEnemigoMisilazo", 10, true, true},
      {"enemigo5", true, "validarStatusEnemigoBombazo", 50, true, true},
      {"levelTile", true, "validarStatusTerrenoMisilazo", 5, true, true},
      {"levelTile", false, "", 0, false, false},
      {"volcan", true, "validarStatusMisilazo", 15, true, true},
      {"monolito", true, "validarStatusObjeto", 15, true, true},
      {"castillo", true, "validarStatusObjeto", 15, true, true},
      {"golpeCuerpoBoss", true, "", 0, true, true},   // quiet end
      {"corazaBoss", true, "", 0, true, true},
      {"golpeCabezaBoss", true, "", 0, false, false},  // the head counts it itself
      {"disparar_enemigo", true, "", 0, false, false},
  };
  for (const auto& c : casos) {
    CampoArmas f;
    f.nave->powerUps3 = c.powerUps3;
    f.nave->quitarResistenciaMisilazo = 8;
    engine::GameObject* o = nullptr;
    ObjetivoPrueba* t = f.objetivo(c.tag, {0, 0, 0}, 0.0f, &o);
    engine::GameObject* m = f.crear("misiles", {0, 0, 0});
    auto* mi = m->getComponent<misilazo>();
    mi->alTocar(*o);
    EXPECT_EQ(t->llamadas.empty() ? std::string() : t->llamadas[0], c.llamada) << c.tag;
    EXPECT_EQ(f.nave->getScore(), c.puntos) << c.tag;
    EXPECT_EQ(m->destroyPending(), c.destruido) << c.tag;
    EXPECT_EQ(f.world.find("fuego(Clone)") != nullptr, c.fuego) << c.tag;
  }
}

// The tree has only a tag and no target component, so there is nothing to call. The points are
// still given and the missile is not used up.
TEST(Misiles, FloraSinPropSumaPuntosYElMisilSigue) {
  CampoArmas f;
  f.nave->powerUps3 = true;
  engine::GameObject* arbol = f.world.createObject("arbol");
  arbol->setTag("arbol");
  engine::GameObject* m = f.crear("misiles", {0, 0, 0});
  m->getComponent<misilazo>()->alTocar(*arbol);
  EXPECT_EQ(f.nave->getScore(), 25);
  EXPECT_FALSE(m->destroyPending());
}

// Both targets overlap at the same spot, so the missile can touch them in the same step. Either
// may be first, so the test adds up the calls of both and expects one.
TEST(Misiles, UnMisilGastaSuGolpeEnElPrimerObjetivo) {
  CampoArmas f;
  f.nave->quitarResistenciaMisilazo = 8;
  f.objetivo("meteoro", {0, 0, 3}, 0.6f);
  f.objetivo("enemigo2", {0, 0, 3}, 0.6f);
  ObjetivoPrueba* a = f.world.find("meteoro")->getComponent<ObjetivoPrueba>();
  ObjetivoPrueba* b = f.world.find("enemigo2")->getComponent<ObjetivoPrueba>();
  // A Ref reads as empty once its object is destroyed, so it can still be checked after the run,
  // when a plain pointer would be left dangling.
  engine::Ref<engine::GameObject> m = f.crear("misiles", {0, 0, 0});
  f.world.runFor(0.5);
  EXPECT_EQ(a->llamadas.size() + b->llamadas.size(), 1u);
  EXPECT_FALSE(m);
  // One number for the one hit: -8 in white.
  int numeros = 0;
  for (engine::GameObject* o : f.world.allObjects())
    if (o->name() == "quemada(Clone)") ++numeros;
  EXPECT_EQ(numeros, 1);
}

// The limits are x from -20 to 5 and z from -17 to 10. A missile exactly on a limit is still
// inside, so z = 10 stays and z = 10.1 is out.
TEST(Misiles, LimitesDelMisil) {
  cuadrado l{-20, 5, -17, 10, 1};
  struct Caso {
    glm::vec3 p;
    bool fuera;
  } casos[] = {{{0, 0, 10}, false}, {{0, 0, 10.1f}, true}, {{0, 0, -17}, false},
               {{0, 0, -17.1f}, true},  // no widened lower bound, unlike the shot
               {{-20.1f, 0, 0}, true}, {{5.1f, 0, 0}, true}};
  for (auto c : casos) EXPECT_EQ(misilazo::fueraDeLimite(c.p, l), c.fuera) << c.p.x << "," << c.p.z;
}
