// The sound switches and the shared key "CamAudiolistener".
#include <filesystem>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "engine/audio.hpp"
#include "interface/musicas.hpp"
#include "interface/sonidos.hpp"

namespace {

// One source starts on and the other off, so a switch that sets every source can be told from one
// that leaves them alone. The settings member keeps the stored key apart from the player's own.
class Sonido : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
    a = world.createObject("fuenteA")->addComponent<engine::AudioSource>();
    b = world.createObject("fuenteB")->addComponent<engine::AudioSource>();
    b->setEnabled(false);
  }
  void TearDown() override {
    engine::setLogQuiet(false);
  }
  engine::World world;
  engine::AudioSource *a = nullptr, *b = nullptr;
  prueba::AjustesPropios ajustes_{"sonido"};
};

// The component's flag holds the state the next press will apply, not the present one. With no
// key, creation touches nothing and the first press stores 1; a stored 0 silences the sources and
// the press brings them back; a stored 1 switches both on and the press stores 0.
TEST_F(Sonido, TheAllSourcesSwitchFollowsTheStoredKey) {
  const struct {
    int guardado;  // -1: absent
    bool aEncendida;
    int despues;   // the key after creation (-1: absent)
    bool siguiente;
  } casos[] = {{-1, true, -1, true}, {0, false, 0, true}, {1, true, 1, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.guardado);
    engine::settings().deleteAll();
    if (c.guardado >= 0) engine::settings().setInt("CamAudiolistener", c.guardado);
    a->setEnabled(true);
    b->setEnabled(false);
    auto* s = world.createObject("boton")->addComponent<sonidos>();
    EXPECT_EQ(a->enabled(), c.aEncendida);
    EXPECT_EQ(b->enabled(), c.guardado == 1) << "a stored 1 switches every source on";
    EXPECT_EQ(engine::settings().getInt("CamAudiolistener", -1), c.despues);
    EXPECT_EQ(s->sonido, c.siguiente);
    s->Sonido();
    EXPECT_EQ(engine::settings().getInt("CamAudiolistener", -1), c.siguiente ? 1 : 0);
    EXPECT_EQ(a->enabled(), c.siguiente);
    // The old switch must be gone before the next row creates its own.
    world.destroy(&s->gameObject());
    world.flushDestroyed();
  }
}

// Unlike the switch for all sources, this one writes 1 at creation when the key is absent. The
// music source is shared by the rows, so the stored 0 comes last and has to turn off a source that
// was on.
TEST_F(Sonido, TheMusicSwitchStartsOnWhenTheKeyIsAbsentAndStoresIt) {
  engine::GameObject* m = world.createObject("musicaPlaneta");
  auto* musica = m->addComponent<engine::AudioSource>();
  const struct {
    int guardado;
    bool encendida;
  } casos[] = {{-1, true}, {1, true}, {0, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.guardado);
    engine::settings().deleteAll();
    if (c.guardado >= 0) engine::settings().setInt("CamAudiolistener", c.guardado);
    auto* s = world.createObject("sonido")->addComponent<musicas>();
    EXPECT_EQ(musica->enabled(), c.encendida);
    EXPECT_EQ(engine::settings().getInt("CamAudiolistener", -1), c.encendida ? 1 : 0);
    EXPECT_EQ(s->sonido, !c.encendida) << "false means the sound is on";
    world.destroy(&s->gameObject());
    world.flushDestroyed();
  }
}

}  // namespace
