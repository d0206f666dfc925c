// The pause menu on the main camera pausing a bare stage.
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/world.hpp"
#include "etapa_prueba.hpp"
#include "interface/menuPausa.hpp"
#include "weapons/panelEspeciales.hpp"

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

TEST(Pausa, ElPanelDeEspecialesAbiertoEnPausaNoReanuda) {
  EtapaConMenu e;
  e.world.build(engine::Json::parse(R"({"name":"e","template":"especiales/especialesEtapa"})"));
  e.pasos(1);
  auto* panel = e.world.find("menuSpecial", true)->getComponent<panelEspeciales>();
  ASSERT_TRUE(panel);
  e.teclaP();
  ASSERT_TRUE(e.nave->pausaMenu);
  // Opening the panel keeps the game paused.
  panel->validarMenuSpecial();
  EXPECT_TRUE(panel->menuSpecial);
  EXPECT_TRUE(e.menu->menuSpecial);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(e.nave->pausaMenu);
  // A tap of the special control while paused fires nothing and unpauses nothing.
  int stock = e.nave->cantidadEspeciales[1] = 3;
  panel->SpecialSeleccionado = "COSMIC";
  panel->inicioPresionando();
  panel->finalPresionando();
  EXPECT_EQ(e.nave->cantidadEspeciales[1], stock);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Leaving the pause goes back to the panel's slow motion, the joystick still held off.
  e.teclaP();
  EXPECT_FALSE(e.nave->pausaMenu);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), panelEspeciales::kEscalaAbierto);
  EXPECT_FALSE(e.world.find("CanvasControlarNave", true)->activeSelf());
  panel->quitarMenu();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(e.menu->menuSpecial);
  // Closing the panel while paused keeps the pause too.
  e.teclaP();
  panel->validarMenuSpecial();
  panel->quitarMenu();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  e.teclaP();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(e.world.find("CanvasControlarNave", true)->activeSelf());
}

TEST(Pausa, LasPaginasDelMenuYUnaPaginaDeMas) {
  EtapaConMenu e;
  engine::GameObject* lienzo = e.world.find("canvasMenuJuego", true);
  std::vector<engine::GameObject*> paginas;
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* p = e.world.createObject("menu_" + std::to_string(i));
    p->transform().setParent(&lienzo->transform(), false);
    paginas.push_back(p);
  }
  e.menu->activacionMenu(2);
  EXPECT_EQ(paginas[2]->transform().localPosition().x, 0.0f);
  EXPECT_EQ(paginas[2]->transform().localPosition().y, -80.0f);
  for (int i : {0, 1, 3, 8}) EXPECT_EQ(paginas[static_cast<size_t>(i)]->transform().position().x, -1000.0f) << i;
  // Nine slots: the tenth page has none and is left where it is; a page past them changes nothing more.
  EXPECT_NE(paginas[9]->transform().position().x, -1000.0f);
  glm::vec3 antes = paginas[2]->transform().localPosition();
  e.menu->activacionMenu(9);
  e.menu->activacionMenu(40);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(paginas[static_cast<size_t>(i)]->transform().position().x, -1000.0f) << i;
  EXPECT_NE(paginas[2]->transform().localPosition(), antes);
}
