// The resistance-then-die rule: when a hit kills, and damage that never wraps.
#include "core/resistencia.hpp"

#include <climits>

#include <gtest/gtest.h>

#include "engine/world.hpp"

TEST(Resistencia, TheTargetDiesOnceTheDamageReachesItsResistance) {
  struct Fila {
    int acumulado, dano, limite;
    bool muere;
  } filas[] = {
      {0, 2, 3, false},        // below the resistance
      {1, 2, 3, true},         // exactly at it
      {2, 5, 3, true},         // past it
      {INT_MAX, 1, INT_MAX, true},  // saturates instead of wrapping below the limit
      {INT_MIN, -1, 0, false},      // a negative sum stays at the lowest int
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(testing::Message() << f.acumulado << " + " << f.dano << " against " << f.limite);
    int a = f.acumulado;
    resistencia::sumar(a, f.dano);
    int muertes = 0;
    EXPECT_EQ(resistencia::morirSiAgotada(a, f.limite, nullptr, [&] { ++muertes; }), f.muere);
    EXPECT_EQ(muertes, f.muere ? 1 : 0);
  }
}

TEST(Resistencia, TheWeaponIsDestroyedOnlyByTheKillingHit) {
  engine::World world;
  world.createScene("prueba");
  engine::GameObject* disparo = world.createObject("disparo");
  engine::Ref<engine::GameObject> ref = disparo;
  EXPECT_FALSE(resistencia::morirSiAgotada(1, 3, disparo, [] {}));
  world.flushDestroyed();
  EXPECT_TRUE(ref);
  EXPECT_TRUE(resistencia::morirSiAgotada(3, 3, disparo, [] {}));
  world.flushDestroyed();
  EXPECT_FALSE(ref);
}
