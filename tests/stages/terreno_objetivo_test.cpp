// Terrain tiles and surface props as targets: resistance, hits, cave-ins with
// the neighbour rule, drops, and the ship's contact with a tile.
#include <gtest/gtest.h>

#include "corrida_etapa.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/class_Objetos_Planetas.hpp"
#include "stages/class_terreno.hpp"
#include "core/dano.hpp"
#include "stages/terreno_rules.hpp"

// Checks the damage rules for terrain tiles and surface props at two levels. The first tests call
// the pure rule functions with tables of inputs and expected results, with no world loaded. The
// later ones load a planet stage through the fixture, take a tile or create a prop, set the ship's
// shot values, and call the hit methods directly instead of flying projectiles. Hits add to a
// counter that is compared with a resistance, so the expected numbers build on the hits before
// them and the order of calls within a test matters.
TEST(TerrenoReglas, FreshTileResistanceRangeNeverEmpty) {
  struct Caso {
    int mundo, lo, hi;
  } casos[] = {{11, 1, 5}, {61, 1, 30}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}, {-1, 1, 2}, {0, 1, 2}};
  // The upper ends fit half the world number rounded down, held at 2 or more: 11 gives 5 and 61
  // gives 30, while 3, 0 and -1 still give 2.
  for (const Caso& c : casos) EXPECT_EQ(terreno::rangoResistencia(c.mundo), std::make_pair(c.lo, c.hi)) << c.mundo;
  EXPECT_EQ(terreno::danoContacto(1.0f), 10);
  // Ten times the scale, with the fraction dropped: 23.7 becomes 23.
  EXPECT_EQ(terreno::danoContacto(2.37f), 23);
  // A negative or NaN scale must cost nothing, so a bad transform can neither heal the ship nor
  // yield a garbage amount.
  EXPECT_EQ(terreno::danoContacto(-1.0f), 0);
  EXPECT_EQ(terreno::danoContacto(std::nanf("")), 0);
  EXPECT_EQ(dano::bomba(4), 12) << "a bomb on a tile";
}

// Tiles are numbered column by column, here 9 rows in 5 columns, so t ± 1 stays in the column and
// t ± 9 changes column. Tile 10 is column 1, row 1.
TEST(TerrenoReglas, NeighboursNeverCrossAColumnBoundary) {
  auto indices = [](int t) {
    std::vector<std::pair<int, terreno::Borde>> v;
    for (auto n : terreno::vecinos(t, 9, 5)) v.emplace_back(n.indice, n.borde);
    return v;
  };
  using B = terreno::Borde;
  using V = std::vector<std::pair<int, B>>;
  // The vectors are compared whole, so the order of the neighbours is checked along with their
  // edges.
  EXPECT_EQ(indices(10), (V{{11, B::Inferior}, {19, B::Izquierda}, {1, B::Derecho}, {9, B::Superior}}));
  EXPECT_EQ(indices(8), (V{{17, B::Izquierda}, {7, B::Superior}}));   // last row of column 0: no t + 1
  EXPECT_EQ(indices(9), (V{{10, B::Inferior}, {18, B::Izquierda}, {0, B::Derecho}}));  // first row of column 1: no t - 1
  EXPECT_EQ(indices(0), (V{{1, B::Inferior}, {9, B::Izquierda}}));
  EXPECT_EQ(indices(44), (V{{35, B::Derecho}, {43, B::Superior}}));
  // Valid indices run from 0 to 44; one past the end, or a grid with no rows, yields no
  // neighbours.
  EXPECT_TRUE(terreno::vecinos(45, 9, 5).empty());
  EXPECT_TRUE(terreno::vecinos(3, 0, 5).empty());
}

// The same tag can drop different things: "piramide" gives gold and a coin for moneda 1 but only a
// rafaga of 30 for moneda 2, and "safiro" gives tungsten for tipo 10 but nothing for tipo 0.
TEST(TerrenoReglas, DropsByTagAndKind) {
  struct Caso {
    const char* tag;
    int tipo, moneda;
    const char* elemento;
    bool conMoneda;
    int rafaga;
  } casos[] = {{"rocas", 0, 1, "elementoGrafeno", false, 0},     {"rocas", 0, 2, "elementoCobre", false, 0},
               {"arbustos", 0, 2, "elementoFluor", false, 0},    {"arbol", 6, 1, "elementoAgua", false, 0},
               {"plataneros", 6, 1, nullptr, false, 0},          {"safiro", 10, 1, "elementoTungsteno", false, 0},
               {"diamante", 0, 1, "elementoRubidio", false, 0},  {"piramide", 0, 1, "elementoOro", true, 0},
               {"piramide", 0, 2, nullptr, false, 30},           {"castillo", 0, 2, nullptr, false, 80},
               {"plantaHielo", 0, 2, "elementoCobre", false, 0}, {"safiro", 0, 1, nullptr, false, 0},
               {"", 0, 1, nullptr, false, 0}};
  for (const Caso& c : casos) {
    auto d = terreno::caidaDe(c.tag, c.tipo, c.moneda);
    if (c.elemento) {
      EXPECT_STREQ(d.elemento, c.elemento) << c.tag;
    } else {
      EXPECT_EQ(d.elemento, nullptr) << c.tag;
    }
    EXPECT_EQ(d.moneda, c.conMoneda) << c.tag;
    EXPECT_EQ(d.rafaga, c.rafaga) << c.tag;
  }
  EXPECT_EQ(terreno::alturaRafaga("piramide"), 0.0f);
  EXPECT_EQ(terreno::alturaRafaga("volcan"), 15.0f);
}

namespace {
// If loading fails, the constructor returns early and lg stays null, which is why each test
// asserts lg before using the tiles or the ship.
struct Terreno : CorridaEtapa {
  LevelGeneration* lg = nullptr;
  class_nave* nave = nullptr;
  Terreno() {
    if (!cargar("planeta", 6, [](entradasPorDefecto::Entradas& e) { e.longitudRuta = 4; })) return;
    lg = world.findObjectOfType<LevelGeneration>();
    nave = world.find("nave")->getComponent<class_nave>();
    world.step(0.02);
  }
  // The index is not range-checked; it must be below the number of tiles in the list.
  class_terreno* teja(int i) { return lg->getTodasLasTejas()[static_cast<size_t>(i)]->getComponent<class_terreno>(); }
  // Makes a new object per call, so no two hits share a bullet.
  engine::GameObject* bala() { return world.createObject("bala"); }
};
}  // namespace

TEST(TerrenoObjetivo, AFreshTileStartsAtOneAndCavesInAtItsResistance) {
  Terreno t;
  ASSERT_TRUE(t.lg);
  t.nave->setCritical(0);
  t.nave->potenciaDisparo = 1;
  class_terreno* c = t.teja(5);
  ASSERT_TRUE(c);
  c->resist_terreno = 4;
  EXPECT_EQ(c->cont_resist_terreno, 1);
  // With criticals off and power 1, the two shots bring the counter from 1 to 3, one short of the
  // resistance.
  for (int i = 0; i < 2; ++i) c->validarStatusTerreno(t.bala(), c->explosion, c->transform(), t.nave);
  EXPECT_EQ(c->hundimientos(), 0);
  c->validarStatusTerreno(t.bala(), c->explosion, c->transform(), t.nave);
  EXPECT_EQ(c->hundimientos(), 1);  // 1 + 3 = 4
  EXPECT_EQ(c->cont_resist_terreno, 1);
  // After a cave-in the tile's resistance matches its TileGeneration again, not the 4 set by this
  // test.
  EXPECT_EQ(c->resist_terreno, c->gameObject().getComponent<TileGeneration>()->Resist_terreno());
}

TEST(TerrenoObjetivo, ACriticalHitIsTwiceTheShotPowerAndABombThreeTimesOnATile) {
  Terreno t;
  ASSERT_TRUE(t.lg);
  class_terreno* c = t.teja(1);
  // Set far above the total of these hits, so no cave-in resets the counter between the checks.
  c->resist_terreno = 1000;
  t.nave->potenciaDisparo = 3;
  t.nave->setCritical(100);
  c->validarStatusTerreno(t.bala(), c->explosion, c->transform(), t.nave);
  EXPECT_EQ(c->cont_resist_terreno, 1 + 6);
  t.nave->quitarResistenciaBombazo = 4;
  // The bomb's 4 counts three times here, taking 7 to 19.
  c->validarStatusTerrenoBombazo(t.bala(), c->explosion, c->transform(), t.nave);
  EXPECT_EQ(c->cont_resist_terreno, 7 + 12);
  t.nave->quitarResistenciaMisilazo = 5;
  // A missile's value is added as it is, with no multiplier.
  c->validarStatusTerrenoMisilazo(t.bala(), c->explosion, c->transform(), t.nave);
  EXPECT_EQ(c->cont_resist_terreno, 19 + 5);
  c->validarStatusTerrenoSpecial(c->explosion, c->transform(), 6);
  EXPECT_EQ(c->cont_resist_terreno, 30);
}

TEST(TerrenoObjetivo, APropTakesHitsOnlyWithTheFloraRelicAndABombCountsOnce) {
  Terreno t;
  ASSERT_TRUE(t.lg);
  engine::GameObject* o = t.world.instantiate(engine::Template{"objetosFondoPlanetas/rocas1"});
  ASSERT_TRUE(o);
  auto* p = o->getComponent<class_Objetos_Planetas>();
  ASSERT_TRUE(p);
  t.world.step(0.02);
  t.nave->setCritical(0);
  t.nave->potenciaDisparo = 2;
  // Without the relic the shot leaves the counter at its starting 1; once DestruyeFloras is on,
  // the same shot adds its full 2.
  p->validarStatusObjeto(t.bala(), p->explosion, p->transform(), t.nave);
  EXPECT_EQ(p->contResistencia, 1);
  t.nave->DestruyeFloras(true);
  p->validarStatusObjeto(t.bala(), p->explosion, p->transform(), t.nave);
  EXPECT_EQ(p->contResistencia, 3);
  t.nave->quitarResistenciaBombazo = 4;
  // The bomb adds just 4 to a prop, 3 to 7, where a tile would take 12.
  p->validarStatusBombazo(t.bala(), p->explosion, p->transform(), t.nave);
  EXPECT_EQ(p->contResistencia, 7);
  // Extinction marks it; a later shot that destroys it drops nothing.
  p->validarStatusObjetoSpecial(nullptr, p->explosion, p->transform(), 1);
  EXPECT_TRUE(p->muertoConExtincion);
  // Low enough for the next shot of 2 to destroy the prop, even counting from 7.
  p->totalResistencia = 9;
  p->validarStatusObjeto(t.bala(), p->explosion, p->transform(), t.nave);
  EXPECT_TRUE(p->destruido());
  EXPECT_EQ(p->getCantidadElementosEntregar(), 1);
}

TEST(TerrenoObjetivo, TheShipTouchingATileLosesTenTimesItsScale) {
  Terreno t;
  ASSERT_TRUE(t.lg);
  class_terreno* c = t.teja(2);
  t.nave->invencible = false;
  const int antes = t.nave->getEnergia();
  c->alTocar(t.nave->gameObject());
  EXPECT_EQ(t.nave->getEnergia(), antes - terreno::danoContacto(c->transform().localScale().x));
  t.nave->invencible = true;
  c->alTocar(t.nave->gameObject());
  // Compared with the energy from before the first touch, so the invincible ship must have lost
  // nothing more.
  EXPECT_EQ(t.nave->getEnergia(), antes - terreno::danoContacto(c->transform().localScale().x));
}
