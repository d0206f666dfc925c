// The map's status panel and the stage's pause panel show one profile: for the
// same ship they read the same level threshold, critical chance and speed.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/ui/widgets.hpp"
#include "ship/itemsNave.hpp"
#include "stages/entradasPorDefecto.hpp"

namespace {

// The figure after a label's last colon, spaces trimmed.
std::string cifra(const std::string& texto) {
  // Text without a colon is taken whole, so a bare figure works too.
  const size_t dos = texto.rfind(':');
  std::string s = dos == std::string::npos ? texto : texto.substr(dos + 1);
  s.erase(0, s.find_first_not_of(' '));
  // For blank text the search gives npos, and npos + 1 wraps to 0, so the result is an empty
  // string.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Only the figures are compared, so the two panels may word their labels differently.
TEST(PanelesEstado, TheMapPanelReadsWhatThePausePanelShowsForTheSameShip) {
  struct Caso {
    int nivel;
    bool critico;  // the profile owns CRITICAL DAMAGE I
  } casos[] = {{1, false}, {3, false}, {3, true}, {12, false}};
  for (const Caso& c : casos) {
    engine::setLogQuiet(true);
    engine::World w;
    engine::Random::seed(1);
    engine::GameObject* portador =
        entradasPorDefecto::crearPortador(w, entradasPorDefecto::para(engine::World::sceneIndex("planeta"), 1));
    ASSERT_NE(portador, nullptr);
    itemsNave* perfil = portador->getComponent<itemsNave>();
    ASSERT_NE(perfil, nullptr);
    // The profile is filled in before the stage loads, so that the ship starts from these values.
    perfil->nivels = c.nivel;
    if (c.critico) {
      perfil->nombreHabilidades[0] = "CRITICAL DAMAGE I";
      perfil->cantidadHabilidades[0] = 1;
    }
    ASSERT_TRUE(w.loadScene("planeta"));
    w.stepFixedFrames(5);
    // The key stays down for one step so that the press is seen; two more steps let the pause
    // panel fill its texts.
    engine::Input::setKey(engine::Key::P, true);
    w.stepFixedFrames(1);
    engine::Input::setKey(engine::Key::P, false);
    w.stepFixedFrames(2);
    auto pausa = [&](const char* nombre) {
      engine::GameObject* o = w.find(nombre, true);
      auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
      return t ? t->text : std::string("<none>");
    };
    std::string mapa[3];
    for (const auto& [objeto, texto] : perfil->textosPanelEstado()) {
      if (objeto == "NextLevel") mapa[0] = texto;
      if (objeto == "CriticalHit") mapa[1] = texto;
      if (objeto == "Velocity") mapa[2] = texto;
    }
    const std::string enPausa[3] = {pausa("ProxNivel"), pausa("HitCritical"), pausa("velocidad")};
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(cifra(mapa[i]), cifra(enPausa[i]))
          << "level " << c.nivel << (c.critico ? " with the critical skill" : "") << ": the map reads \"" << mapa[i]
          << "\", the pause \"" << enPausa[i] << "\"";
  }
}

}  // namespace
