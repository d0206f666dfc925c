// Restoring the snapshot when the map scene is built gives the same profile
// whichever object of the scene comes first.
#include <gtest/gtest.h>

#include "profile_ayuda.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/snapshot.hpp"

namespace {

// Stands for the map's entry controller: restores when it is created.
class restauradorPrueba : public engine::Behaviour {
 public:
  // With no map carrier yet there is nothing to restore into and the call is skipped, which can
  // happen when this object is created first.
  void awake() override {
    if (itemsNave* p = portadores::perfilMapa()) snapshot::restaurarSiSePide(*p);
  }
};

}  // namespace

// The scene JSON in the test names this type, so it is declared to the engine here, outside the
// unnamed namespace.
ENGINE_TYPE(restauradorPrueba) {}

namespace {

// Saves one profile, then builds the same two objects in both orders and expects equal results.
TEST_F(PruebaPerfil, RestoredSkillsSurviveWhicheverObjectIsCreatedFirst) {
  auto* fuente = crear("fuente")->addComponent<itemsNave>();
  fuente->nombreHabilidades[4] = "TURBO I";
  fuente->cantidadHabilidades[4] = 1;
  fuente->cantElementos[6] = 9;
  snapshot::guardar(*fuente);
  const engine::Json restaurador = engine::Json::parse(R"({"name": "controlEntrada", "components": [{"type": "restauradorPrueba"}]})");
  const engine::Json portador = engine::Json::parse(R"({"template": "pasarObjetosParametros"})");
  for (bool restauradorPrimero : {true, false}) {
    SCOPED_TRACE(restauradorPrimero ? "restorer first" : "carrier first");
    // Set again on each round, because a restore puts the request back to 0, as the last check
    // shows.
    engine::settings().setInt(snapshot::claveCargar, 1);
    engine::Json escena = engine::Json::array();
    escena.push_back(restauradorPrimero ? restaurador : portador);
    escena.push_back(restauradorPrimero ? portador : restaurador);
    engine::GameObject* raiz = mundo().build(engine::Json{{"name", "escena"}, {"children", escena}});
    ASSERT_NE(raiz, nullptr);
    itemsNave* p = portadores::perfilMapa();
    ASSERT_NE(p, nullptr);
    // The checks wait for a step, so start work that overwrote the restored skills would be
    // caught.
    mundo().step(0.02);
    EXPECT_TRUE(p->encontrarHabilidad("TURBO I"));
    EXPECT_EQ(p->varibleGlobalIndiceHabilidad, 4);
    EXPECT_EQ(p->nombreHabilidades[0], "-1");
    // Count 6 lands in row 1, column 1 of the grid, since 1 * 5 + 1 = 6. The restore must
    // therefore rebuild the grid as well as the counts.
    EXPECT_EQ(p->elementosQuimicosNave[1][1], 9);
    EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, -1), 0);
    mundo().destroy(raiz);
    mundo().flushDestroyed();
  }
}

}  // namespace
