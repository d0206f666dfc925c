// A saved game written by an earlier build of the game (a seeded voyage's
// settings file, kept as it was written) still loads: the stored profile reads
// back to the same values and writes out the same text.
#include <filesystem>

#include <gtest/gtest.h>

#include "profile_ayuda.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/snapshot.hpp"

namespace {

struct PartidaGuardada : PruebaPerfil {
  std::string guardado;  // the stored snapshot text
  void SetUp() override {
    PruebaPerfil::SetUp();
    std::filesystem::copy_file(std::string(ASTRO_FIXTURE_DIR) + "/partida_guardada.json", ajustes_.ruta(),
                               std::filesystem::copy_options::overwrite_existing);
    releerAjustes();
    guardado = engine::settings().getString(snapshot::clave);
    ASSERT_FALSE(guardado.empty());
  }
};

TEST_F(PartidaGuardada, TheOldSaveWritesBackTheSameText) {
  auto* p = crear("perfil")->addComponent<itemsNave>();
  ASSERT_EQ(engine::overwriteFromJson(*p, guardado), "");
  EXPECT_EQ(snapshot::texto(*p), guardado);
}

TEST_F(PartidaGuardada, TheMapRestoresTheOldSaveToItsValues) {
  engine::settings().setInt(snapshot::claveCargar, 1);  // the title's "continue"
  mundo_->createScene("mapa_planetario");
  auto* q = mundo().instantiate(engine::Template{portadores::mapa})->getComponent<itemsNave>();
  ASSERT_TRUE(q);
  const int nextLevelDelMapa = q->NEXTLEVEL;
  ASSERT_TRUE(snapshot::restaurarSiSePide(*q));
  const engine::Json s = engine::Json::parse(guardado);
  // The profile stats the ship levels up with, and the rest of the record.
  EXPECT_EQ(q->experiencia, s["experiencia"]);
  EXPECT_EQ(q->energia, s["energia"]);
  EXPECT_EQ(q->nivels, s["nivels"]);
  EXPECT_EQ(q->capacidad, s["capacidad"]);
  EXPECT_EQ(q->suerte, s["suerte"]);
  EXPECT_EQ(q->totalDisparos, s["totalDisparos"]);
  EXPECT_EQ(q->MAXSHIELD, s["MAXSHIELD"]);
  EXPECT_EQ(q->MAXTURBO, s["MAXTURBO"]);
  EXPECT_EQ(q->MAXENERGIA, s["MAXENERGIA"]);
  EXPECT_EQ(q->MAXVELOCIDAD, s["MAXVELOCIDAD"]);
  EXPECT_EQ(q->score, s["score"]);
  EXPECT_EQ(q->shield, s["shield"]);
  EXPECT_EQ(q->misiles, s["misiles"]);
  EXPECT_EQ(q->bombas, s["bombas"]);
  EXPECT_EQ(q->vidas, s["vidas"]);
  EXPECT_EQ(q->kills1, s["kills1"]);
  EXPECT_FLOAT_EQ(q->dinero, s["dinero"].get<float>());
  EXPECT_EQ(q->cantElementos, s["cantElementos"].get<std::vector<int>>());
  EXPECT_EQ(q->cantidadHabilidades, s["cantidadHabilidades"].get<std::vector<int>>());
  EXPECT_EQ(q->cantidadEspeciales, s["cantidadEspeciales"].get<std::vector<int>>());
  // The threshold factor is the map's own, not the save's.
  EXPECT_EQ(q->NEXTLEVEL, nextLevelDelMapa);
  // The stored load key is spent.
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar), 0);
}

}  // namespace
