// The effect removers: fire effects go when their animator leaves the burning
// state, explosions 0.1 s after their clip's event, and the ship's flashes
// switch themselves off after each play.
#include <gtest/gtest.h>

#include "engine/animation.hpp"
#include "engine/engine.hpp"

namespace {
struct Mundo {
  engine::World world;
  Mundo() {
    engine::setLogQuiet(true);
    world.createScene("efectos");
  }
  // Adding 0.5 rounds to the nearest step, since a quotient such as 0.4 / 0.02 may fall just under
  // 20 and would be cut to 19.
  void segundos(double s) { world.stepFixedFrames(static_cast<int>(s / 0.02 + 0.5)); }
};

struct Caso {
  const char* plantilla;
  double vivo, ido;  // still there at `vivo` seconds, gone by `ido`
};

void expectVaAtiempo(const Caso& c) {
  Mundo m;
  // A Ref is needed because the effect destroys itself while the test still holds it; it then
  // reads as false.
  engine::Ref<engine::GameObject> e = m.world.instantiate(engine::Template{c.plantilla});
  ASSERT_TRUE(e) << c.plantilla;
  m.segundos(c.vivo);
  EXPECT_TRUE(e && !e->destroyPending()) << c.plantilla << " should still play at " << c.vivo << " s";
  // Only the remainder is stepped, so the second check falls at `ido` seconds after the start: 0.4
  // s and then 0.4 s more for "fuego".
  m.segundos(c.ido - c.vivo);
  EXPECT_FALSE(e) << c.plantilla << " should be gone by " << c.ido << " s";
}
}  // namespace

TEST(Efectos, FireEffectsGoWhenTheirStateEnds) {
  // Each pair brackets the end of the effect, so a clip may change a little in length without
  // failing the test.
  const Caso casos[] = {{"fuego", 0.4, 0.8}, {"fuegoFrio", 0.4, 0.8}, {"fuegoFrio2", 0.4, 0.8}, {"fuegoGrande", 0.6, 1.0}, {"relampago", 0.25, 0.6}};
  for (const Caso& c : casos) expectVaAtiempo(c);
}

TEST(Efectos, ExplosionsGoShortlyAfterTheirClipEvent) {
  const Caso casos[] = {{"enemigos/explosionEnemigo", 0.6, 1.0},
                        {"asteroides/explosionAsteroide", 0.6, 1.0},
                        {"explosionLogica", 0.8, 1.3},
                        {"PS_explosion_suelo", 1.3, 1.8}};
  for (const Caso& c : casos) expectVaAtiempo(c);
}

TEST(Efectos, TheShipFlashesPlayOnceEachTimeTheyAreSwitchedOn) {
  Mundo m;
  engine::GameObject* nave = m.world.instantiate(engine::Template{"naves/nave"});
  ASSERT_TRUE(nave);
  m.segundos(0.1);
  for (const char* nombre : {"toqueRelampago", "toqueRelampago2"}) {
    engine::Transform* t = nave->transform().find(nombre);
    ASSERT_TRUE(t) << nombre;
    engine::GameObject& flash = t->gameObject();
    EXPECT_FALSE(flash.activeSelf()) << nombre;
    // The second round shows that a flash that has switched itself off starts afresh when it is
    // activated again: on at 0.1 s, off by 0.5 s.
    for (int vez = 0; vez < 2; ++vez) {
      flash.setActive(true);
      m.segundos(0.1);
      EXPECT_TRUE(flash.activeSelf()) << nombre << " play " << vez;
      m.segundos(0.4);
      EXPECT_FALSE(flash.activeSelf()) << nombre << " should switch itself off, play " << vez;
    }
  }
}
