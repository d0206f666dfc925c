// Small ship-side behaviours: the money label, the relic labels and the cleaners.
#include <gtest/gtest.h>

#include "core/datosEnEscenas.hpp"
#include "core/nombresPortadores.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "ship/autoDestruir.hpp"
#include "ship/borrarObjetosInnesarios.hpp"
#include "ship/itemsNave.hpp"
#include "ship/limpiezaObjetos.hpp"
#include "ship/traducirReliquias.hpp"
#include "ship/updateCash.hpp"

namespace {

// 12.5 is padded to "12.50". The four values are exact in a float, so these cases do not exercise
// rounding.
TEST(Pequenos, MoneyShowsTwoDecimals) {
  const struct {
    float v;
    const char* t;
  } casos[] = {{0.0f, "0.00"}, {5000.0f, "5000.00"}, {12.5f, "12.50"}, {-3.25f, "-3.25"}};
  for (const auto& c : casos) EXPECT_EQ(updateCash::dosDecimales(c.v), c.t);
}

// The profile owns just nextFoes, so label 5 takes that relic's name from the table and the other
// relic labels keep "scene". Label 0 is the heading and is translated whatever is owned.
TEST(Pequenos, OnlyOwnedRelicsAreRenamed) {
  engine::setLogQuiet(true);
  engine::World world;
  auto* tabla = world.createObject("objetoIdioma")->addComponent<class_idiomas>();
  tabla->ajustarIdioma("en");
  auto* perfil = world.createObject(portadores::mapa)->addComponent<itemsNave>();
  perfil->nextFoes = true;
  engine::ui::Text* labels[7];
  const char* nombres[] = {"reliquiasNombre", "reliquia1", "reliquia2", "reliquia3", "reliquia4", "reliquia5",
                           "reliquia6"};
  for (int i = 0; i < 7; ++i) {
    labels[i] = world.createObject(nombres[i])->addComponent<engine::ui::Text>();
    labels[i]->text = "scene";
  }
  // Added last, once the language table, the profile and the labels exist for it to find.
  world.createObject("reliquias")->addComponent<traducirReliquias>();
  world.stepFixedFrames(1);
  EXPECT_EQ(labels[0]->text, tabla->especiales);
  for (int i = 1; i < 7; ++i) EXPECT_EQ(labels[i]->text, i == 5 ? tabla->nextFoes : "scene") << nombres[i];
  // The quiet setting is not tied to this world, so it is switched back for the tests that follow.
  engine::setLogQuiet(false);
}

TEST(Pequenos, CleanersAndSelfDestroy) {
  engine::setLogQuiet(true);
  engine::World world;
  // The scene-bound cleaner leaves a carrier without a chosen planet alive.
  engine::GameObject* p = world.createObject(portadores::mapa);
  p->setTag(portadores::mapa);
  auto* datos = p->addComponent<datosEnEscenas>();
  auto* borrar = world.createObject("b")->addComponent<borrarObjetosInnesarios>();
  borrar->borradoGameobjectInnecesarios();
  // Removal is deferred, so the world is flushed before looking for what is left.
  world.flushDestroyed();
  ASSERT_NE(world.find(portadores::mapa), nullptr);
  engine::GameObject* planeta = world.createObject("mundoCrac");
  // With a planet set, the same call removes both the carrier and the planet. datos goes with its
  // carrier and must not be used after the flush.
  datos->planetaObjeto = planeta;
  borrar->borradoGameobjectInnecesarios();
  world.flushDestroyed();
  EXPECT_EQ(world.find(portadores::mapa), nullptr);
  EXPECT_EQ(world.find("mundoCrac"), nullptr);
  // The title's cleaner removes a stale map carrier when it is created.
  world.createObject(portadores::mapa);
  // No frame is run here: adding the component is enough to mark the carrier for removal.
  world.createObject("limpieza")->addComponent<limpiezaObjetos>();
  world.flushDestroyed();
  EXPECT_EQ(world.find(portadores::mapa), nullptr);
  // A lifetime of 0 ends on the first frame after the start.
  auto* a = world.createObject("efimero")->addComponent<autoDestruir>();
  // Set before any frame runs, so the component starts with a lifetime of 0; the two frames cover
  // its start and its end.
  a->totalDuracion = 0.0f;
  world.stepFixedFrames(2);
  EXPECT_EQ(world.find("efimero"), nullptr);
  engine::setLogQuiet(false);
}

}  // namespace
