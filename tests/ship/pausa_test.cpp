// The pause menu on the main camera pausing a bare stage.
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/world.hpp"
#include "etapa_prueba.hpp"
#include "interface/menuPausa.hpp"

namespace {

struct EtapaConMenu : EtapaPrueba {
  menuPausa* menu = nullptr;
  EtapaConMenu() {
    menu = world.find("Main Camera")->addComponent<menuPausa>();
    pasos(1);
    menu->objNave = nave;
  }
  void teclaP() {
    engine::Input::setKey(engine::Key::P, true);
    pasos(1);
    engine::Input::setKey(engine::Key::P, false);
    pasos(1);
  }
  bool menuVisible() { return world.find("canvasMenuJuego", true)->activeSelf(); }
};

}  // namespace

TEST(Pausa, LaTeclaPPausaYReanuda) {
  EtapaConMenu e;
  ASSERT_TRUE(e.nave);
  EXPECT_FALSE(e.menuVisible());
  e.teclaP();
  EXPECT_TRUE(e.nave->pausaMenu);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(e.menuVisible());
  EXPECT_FALSE(e.world.find("CanvasControlarNave", true)->activeSelf());
  e.teclaP();
  EXPECT_FALSE(e.nave->pausaMenu);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(e.menuVisible());
  EXPECT_TRUE(e.world.find("CanvasControlarNave", true)->activeSelf());
}

TEST(Pausa, ReanudarVuelveALaEscalaQuePideElJuego) {
  struct Caso {
    const char* nombre;
    bool panelEspecial, nivelAumentado;
    float escala;
  } casos[] = {{"plain", false, false, 1.0f}, {"specials panel", true, false, 0.025f}, {"level-up", false, true, 0.3f}};
  for (auto& c : casos) {
    EtapaConMenu e;
    e.menu->alternarPausa();
    e.menu->menuSpecial = c.panelEspecial;
    e.nave->nivelAumentado = c.nivelAumentado;
    e.menu->desPausar();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.escala) << c.nombre;
    EXPECT_FALSE(e.nave->pausaMenu) << c.nombre;
  }
}

TEST(Pausa, PaginaInexistenteNoHaceNada) {
  EtapaConMenu e;
  e.menu->activacionMenu(12);
  e.menu->activacionMenu(-1);
  EXPECT_FALSE(e.nave->pausaMenu);
}

TEST(Pausa, ElHudMuestraValoresVivosYNoElAvisoDeContinuar) {
  EtapaConMenu e;
  e.nave->score = 1234;
  e.pasos(1);
  auto texto = [&](const char* n) { return e.world.find(n, true)->getComponent<engine::ui::Text>()->text; };
  EXPECT_EQ(texto("Score"), "S: 1234");
  EXPECT_FALSE(e.world.find("yes", true)->activeInHierarchy());
  EXPECT_FALSE(e.world.find("continuar", true)->activeInHierarchy());
}
