// The closing scene's shared buttons: TO THE GALAXY goes straight back to the
// galaxy map with the ship as the wormhole flight saved it (one carrier, the
// map's own), and EXIT GAME ends the game.
#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "../tocar_pantalla.hpp"
#include "core/nombresPortadores.hpp"
#include "engine/log.hpp"
#include "engine/screen.hpp"
#include "engine/settings.hpp"
#include "ship/itemsNave.hpp"
#include "ship/snapshot.hpp"

namespace {

// The settings member is declared before the world, so it is built first and outlives the world
// when the test ends.
struct Final {
  prueba::AjustesPropios ajustes{"final"};
  engine::World world;
  Final() {
    engine::setLogQuiet(true);
    engine::Screen::setSize(1280, 720);
    world.dontDestroyOnLoad(world.createObject("Intro"));
  }
  ~Final() {
    // The quit request is static state of Screen, so it is cleared here or the next test would
    // start with it set.
    engine::Screen::requestQuit(false);
    engine::setLogQuiet(false);
  }
  // The wormhole flight: it stores the ship and keeps the map's carrier.
  void desdeElAgujero(float dinero) {
    engine::GameObject* portador = world.createObject(portadores::mapa);
    portador->setTag(portadores::mapa);
    itemsNave* p = portador->addComponent<itemsNave>();
    p->Dinero(dinero);
    // A failed ASSERT leaves only this helper, not the test that called it; the test then runs on
    // and fails at its own checks.
    ASSERT_TRUE(snapshot::guardar(*p));
    world.dontDestroyOnLoad(portador);
  }
  void abrir() {
    ASSERT_TRUE(world.loadScene("escenaJuegoTerminado"));
    world.stepFixedFrames(2);
  }
  int portadoresMapa() {
    int n = 0;
    // An object marked for destruction can still be listed under its tag, so it is left out of the
    // count.
    for (engine::GameObject* o : world.findAllWithTag(portadores::mapa))
      if (!o->destroyPending()) ++n;
    return n;
  }
};

}  // namespace

TEST(BotonesFinal, ToTheGalaxyGoesBackToTheMapWithTheSavedShip) {
  Final f;
  f.desdeElAgujero(4321.0f);
  f.abrir();
  prueba::tocarEnPantalla(f.world, f.world.find("botonMapa", true));
  f.world.stepFixedFrames(3);
  ASSERT_EQ(f.world.activeScene()->name(), "mapa_planetario");
  EXPECT_EQ(f.portadoresMapa(), 1) << "only the map's own carrier";
  engine::GameObject* portador = f.world.find(portadores::mapa);
  ASSERT_NE(portador, nullptr);
  itemsNave* p = portador->getComponent<itemsNave>();
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->Dinero(), 4321.0f) << "the ship as it flew into the wormhole";
  // The default of -1 tells a missing key from a stored 0, so only a key that is present and reset
  // passes.
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, -1), 0) << "the snapshot was read back";
}

TEST(BotonesFinal, WithoutASavedShipTheMapStartsAndNothingIsAskedToLoad) {
  Final f;
  f.abrir();
  prueba::tocarEnPantalla(f.world, f.world.find("botonMapa", true));
  f.world.stepFixedFrames(3);
  ASSERT_EQ(f.world.activeScene()->name(), "mapa_planetario");
  // Nothing was saved in this test, so the key must be absent altogether, not merely 0.
  EXPECT_FALSE(engine::settings().hasKey(snapshot::claveCargar));
}

TEST(BotonesFinal, ExitGameEndsTheGame) {
  Final f;
  f.abrir();
  // Cleared just before the tap, so a true result can come only from what happens after it.
  engine::Screen::requestQuit(false);
  prueba::tocarEnPantalla(f.world, f.world.find("botonSalirJuego", true));
  EXPECT_TRUE(engine::Screen::quitRequested());
}
