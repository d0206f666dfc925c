#include <map>
#include <string>

#include <gtest/gtest.h>

#include "corrida_etapa.hpp"
#include "lab/rebotarElementoPantalla.hpp"
#include "ship/class_nave.hpp"
#include "stages/asteroides_rules.hpp"
#include "stages/class_asteroides.hpp"
#include "weapons/tabla_objetivos.hpp"

using namespace asteroides;

TEST(AsteroidRules, SizeRangeAndResistanceByWorld) {
  EXPECT_EQ(rangoTamano(10), (std::pair<float, float>{1.5f, 0.5f}));
  EXPECT_EQ(rangoTamano(30), (std::pair<float, float>{1.5f, 1.5f}));
  EXPECT_EQ(rangoTamano(60), (std::pair<float, float>{1.5f, 3.0f}));
  EXPECT_EQ(rangoTamano(-1).second, 0.0f) << "world -1 gives a finite range";
  EXPECT_EQ(resistencia(0.5f), 3);
  EXPECT_EQ(resistencia(1.5f), 9);
  EXPECT_EQ(resistencia(3.0f), 19);
  EXPECT_EQ(danoEmbestida(1.5f), 15);
}

TEST(AsteroidRules, ExperienceAwardNeverDividesByZero) {
  EXPECT_EQ(premioExperiencia(2, 10, 1), 4);
  EXPECT_EQ(premioExperiencia(1, 60, 4), 4);
  EXPECT_EQ(premioExperiencia(1, 10, 20), 1) << "at least 1";
  EXPECT_EQ(premioExperiencia(1, 10, 0), 3) << "a level of 0 counts as 1";
}

TEST(AsteroidRules, DropThresholds) {
  struct Caso {
    int r;
    Caida caida;
  } casos[] = {{9, Caida::Elemento}, {99, Caida::Elemento}, {8, Caida::Moneda},
               {7, Caida::Moneda},   {6, Caida::Nada},      {0, Caida::Nada}};
  for (const Caso& c : casos) EXPECT_EQ(caida(c.r, 9, 7), c.caida) << "roll " << c.r;
}

// An asteroid's element is one of four: a row per draw, and a draw past either
// end of the range names no element.
TEST(AsteroidRules, AnElementDrawGivesIridiumSilverGoldOrWater) {
  ASSERT_EQ(kElementosDeCaida, 4);
  struct Caso {
    int tirada;
    const char* elemento;
  } casos[] = {{0, "elementoIridio"}, {1, "elementoPlata"}, {2, "elementoOro"},
               {3, "elementoAgua"},   {-1, ""},             {4, ""}};
  for (const Caso& c : casos) EXPECT_STREQ(elementoDeCaida(c.tirada), c.elemento) << "draw " << c.tirada;
}

// In the asteroid stage, a ship whose luck is past the element threshold gets an
// element from every asteroid its shots break, and over many kills the field
// yields iridium, silver, gold and water, each about as often, and nothing else.
TEST(AsteroidDrops, ShotDownAsteroidsGiveTheFourElementsAlike) {
  CorridaEtapa e;
  ASSERT_TRUE(e.cargar("asteroides", 7));
  auto* nave = e.world.find("nave")->getComponent<class_nave>();
  ASSERT_NE(nave, nullptr);
  e.world.step(0.02);
  nave->invencible = true;
  nave->suerte = 99;
  nave->Hit_critical = 0;
  nave->potenciaDisparo = 100;
  std::map<std::string, int> caidos;
  const int kAsteroides = 200;
  for (int i = 0; i < kAsteroides; ++i) {
    engine::GameObject* o = e.world.instantiate(engine::Template{"astre_" + std::to_string(i % 9)},
                                                {-7.0f, 0.0f, 20.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(o, nullptr);
    e.world.step(0.02);
    golpearObjetivo(Arma::Disparo, *o, nullptr, nave);
    ASSERT_TRUE(o->getComponent<class_asteroides>()->muerto) << "asteroid " << i;
    e.world.step(0.02);
    for (engine::GameObject* g : e.world.allObjects(true))
      if (auto* r = g->getComponent<rebotarElementoPantalla>(); r && !g->destroyPending()) {
        ++caidos[r->nombreElemento];
        e.world.destroy(g);
      }
  }
  int total = 0;
  for (const auto& [clave, n] : caidos) total += n;
  EXPECT_EQ(total, kAsteroides) << "one element a kill";
  ASSERT_EQ(caidos.size(), 4u);
  for (const char* clave : {"elementoIridio", "elementoPlata", "elementoOro", "elementoAgua"})
    EXPECT_GT(caidos[clave], kAsteroides / 8) << clave;
}
