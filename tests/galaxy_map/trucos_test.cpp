// The cheat field: every code of the configuration file and its effect, a
// wrong-case code refused, adds that saturate, and no profile granting nothing.
#include <climits>
#include <filesystem>

#include <gtest/gtest.h>

#include "core/nombresPortadores.hpp"
#include "engine/audio.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/cheats.hpp"
#include "ship/itemsNave.hpp"

namespace {

// Each row applies one code to its own newly built profile through the shared table, then runs
// that row's check. Refused rows also verify that the field the nearest valid code would change is
// still at its starting value.
TEST(Trucos, EveryCodeOfTheFileHasItsEffect) {
  const auto tabla = cheats::codigos();
  ASSERT_EQ(tabla.size(), 8u) << "the test build reads the eight codes";
  struct Caso {
    const char* codigo;
    bool acepta;
    // A plain function pointer is enough because the lambdas capture nothing; a check that
    // captured a local would not convert.
    void (*comprobar)(const itemsNave&);
  };
  const Caso casos[] = {
      {"7261_Mirlo", true, [](const itemsNave& p) { EXPECT_FLOAT_EQ(p.Dinero(), 5000.0f); }},
      {"381_Tablas", true, [](const itemsNave& p) { EXPECT_EQ(p.Misiles(), 200); }},
      {"417_Caracol", true, [](const itemsNave& p) { EXPECT_EQ(p.Bombas(), 200); }},
      {"26_Velamen", true, [](const itemsNave& p) { EXPECT_EQ(p.MAXTURBO, 20); }},
      {"8352_Cuchareta", true, [](const itemsNave& p) { EXPECT_EQ(p.Capacidad(), 1000); }},
      {"649_Ramilla", true,
       [](const itemsNave& p) {
         for (int k : p.cantElementos) EXPECT_EQ(k, 100);
       }},
      {"7_Brasas", true,
       [](const itemsNave& p) {
         EXPECT_EQ(p.Vidas(), 0);
         EXPECT_EQ(p.Continues(), 0);
         EXPECT_EQ(p.Energia(), 0);
       }},
      {"9_Tizona", true,
       [](const itemsNave& p) {
         EXPECT_EQ(p.Vidas(), 2);
         EXPECT_EQ(p.Continues(), 3);
         EXPECT_EQ(p.Energia(), 150);
       }},
      {"7261_mirlo", false, [](const itemsNave& p) { EXPECT_FLOAT_EQ(p.Dinero(), 0.0f); }},
      {"", false, [](const itemsNave& p) { EXPECT_FLOAT_EQ(p.Dinero(), 0.0f); }},
      {" 381_Tablas", false, [](const itemsNave& p) { EXPECT_EQ(p.Misiles(), 0); }},
  };
  for (const auto& c : casos) {
    // The checks run inside lambdas shared by this loop, so the trace is what ties a failed
    // expectation to its code.
    SCOPED_TRACE(c.codigo);
    itemsNave p;
    // Known starting values make each effect measurable. Lives, continues and energy start above
    // zero so that both directions show: one code takes 1, 1 and 50 down to 0, another takes them
    // up to 2, 3 and 150.
    p.Dinero(0);
    p.Misiles(0);
    p.Bombas(0);
    p.MAXTURBO = 10;
    p.Capacidad(0);
    p.Vidas(1);
    p.Continues(1);
    p.Energia(50);
    for (int& k : p.cantElementos) k = 0;
    EXPECT_EQ(cheats::aplicar(c.codigo, p, tabla), c.acepta);
    c.comprobar(p);
  }
}

TEST(Trucos, AddsSaturateAndRepeatGrantsAgain) {
  const auto tabla = cheats::codigos();
  itemsNave p;
  // The code is worth 200 missiles and only 50 fit below INT_MAX, so the sum has to stop at the
  // limit; a plain int addition would overflow, which is undefined behaviour.
  p.Misiles(INT_MAX - 50);
  EXPECT_TRUE(cheats::aplicar("381_Tablas", p, tabla));
  EXPECT_EQ(p.Misiles(), INT_MAX);
  p.Bombas(0);
  EXPECT_TRUE(cheats::aplicar("417_Caracol", p, tabla));
  // A code is not used up by its first use: 0 + 200 + 200 gives 400.
  EXPECT_TRUE(cheats::aplicar("417_Caracol", p, tabla));
  EXPECT_EQ(p.Bombas(), 400);
}

class CampoTrucos : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
    campo = world.createObject("InputFieldCheat")->addComponent<engine::ui::InputField>();
    engine::GameObject* o = world.createObject("cheats");
    // Order matters to the tests: they expect the first source to play on a match and the second
    // on a refusal.
    aceptar = o->addComponent<engine::AudioSource>();
    rechazar = o->addComponent<engine::AudioSource>();
    // With automatic play off, a source found playing was started by activarTrucos.
    aceptar->playOnAwake = rechazar->playOnAwake = false;
    aceptar->clip = rechazar->clip = "click";
    truco = o->addComponent<cheats>();
  }
  void TearDown() override { engine::setLogQuiet(false); }
  engine::World world;
  engine::ui::InputField* campo = nullptr;
  engine::AudioSource *aceptar = nullptr, *rechazar = nullptr;
  cheats* truco = nullptr;
};

TEST_F(CampoTrucos, AMatchEmptiesTheFieldAndAMissBeepsAndKeepsIt) {
  engine::GameObject* portador = world.createObject(portadores::mapa);
  auto* perfil = portador->addComponent<itemsNave>();
  perfil->Bombas(0);
  // The profile is attached before this step, so every component is in place when the world first
  // runs.
  world.stepFixedFrames(1);
  campo->setText("417_Caracol");
  truco->activarTrucos();
  EXPECT_EQ(perfil->Bombas(), 200);
  EXPECT_EQ(campo->text(), "");
  EXPECT_TRUE(aceptar->isPlaying());
  campo->setText("417_CARACOL");
  truco->activarTrucos();
  // Still 200: had the upper-case spelling matched, a second grant would have made it 400.
  EXPECT_EQ(perfil->Bombas(), 200);
  EXPECT_EQ(campo->text(), "417_CARACOL");
  EXPECT_TRUE(rechazar->isPlaying());
}

// No profile object is created here, so even a valid code is handled like a miss: the text stays
// and the refusal sound plays.
TEST_F(CampoTrucos, WithoutAProfileACodeDoesNothing) {
  world.stepFixedFrames(1);
  campo->setText("417_Caracol");
  truco->activarTrucos();
  EXPECT_EQ(campo->text(), "417_Caracol");
  EXPECT_TRUE(rechazar->isPlaying());
}

}  // namespace
