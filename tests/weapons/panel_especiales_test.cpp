#include <gtest/gtest.h>

#include "../stages/corrida_etapa.hpp"
#include "campo_armas.hpp"
#include "ship/class_nave.hpp"
#include "engine/input.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/widgets.hpp"
#include "weapons/panelEspeciales.hpp"

namespace {
// The stage's specials (the template the stages use) on the weapon test field.
struct Panel {
  CampoArmas f;
  panelEspeciales* p = nullptr;
  Panel() {
    // The HUD labels the panel writes.
    f.world.createObject("conteoDetienePlanetas")->addComponent<engine::ui::Text>();
    engine::GameObject* hudLabel = f.world.createObject("SpecialSeleccionado");
    hudLabel->addComponent<engine::ui::Text>();
    f.nave->SpecialSeleccionado = hudLabel;
    f.world.build(engine::Json::parse(R"({"name":"e","template":"especiales/especialesEtapa"})"));
    engine::World& w = f.world;
    f.nave->specialEnigma = w.findWithTag("specialEnigma", true);
    f.nave->specialStellar = w.findWithTag("specialStellar", true);
    f.nave->specialDevastation = w.findWithTag("specialDevastation", true);
    f.nave->specialConstriccion = w.findWithTag("specialConstriccion", true);
    f.nave->animacionRailsGuns = w.findWithTag("animacionRailsGuns", true);
    f.world.stepFixedFrames(1);
    p = w.find("menuSpecial")->getComponent<panelEspeciales>();
  }
  engine::GameObject* objeto(const char* nombre) { return f.world.find(nombre, true); }
  std::string hud() {
    auto* t = f.nave->SpecialSeleccionado ? f.nave->SpecialSeleccionado->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : std::string();
  }
};
}  // namespace

TEST(PanelEspeciales, SostenerAlternaYToqueRepite) {
  struct Caso {
    double sostenido;
    panelEspeciales::Boton accion;
  } casos[] = {{0.0, panelEspeciales::Boton::Repetir},
               {0.29, panelEspeciales::Boton::Repetir},
               {0.3, panelEspeciales::Boton::Alternar},
               {0.30000000000000004, panelEspeciales::Boton::Alternar},
               {0.29999999, panelEspeciales::Boton::Alternar},  // the float sums of 15 steps
               {12.0, panelEspeciales::Boton::Alternar}};
  for (const auto& c : casos) EXPECT_EQ(panelEspeciales::accionBoton(c.sostenido), c.accion) << c.sostenido;
}

TEST(PanelEspeciales, AbrirEnCamaraLentaYCerrar) {
  Panel t;
  EXPECT_FALSE(t.p->menuSpecial);
  auto* lienzo = t.p->panelSpecial->getComponent<engine::ui::Canvas>();
  EXPECT_FALSE(lienzo->enabled());
  // Held 15 steps (0.3 s of game time): the panel opens.
  t.p->inicioPresionando();
  t.f.world.stepFixedFrames(15);
  t.p->finalPresionando();
  EXPECT_TRUE(t.p->menuSpecial);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), panelEspeciales::kEscalaAbierto);
  EXPECT_TRUE(lienzo->enabled());
  t.p->validarMenuSpecial();
  EXPECT_FALSE(t.p->menuSpecial);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // Game over: opening does nothing, and an open panel closes.
  t.p->validarMenuSpecial();
  t.f.nave->gameOver = true;
  t.f.world.stepFixedFrames(1);
  EXPECT_FALSE(t.p->menuSpecial);
  t.p->validarMenuSpecial();
  EXPECT_FALSE(t.p->menuSpecial);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(PanelEspeciales, CadaEspecialDisparaORechaza) {
  enum Prep { Nada, SinStock, Reliquia, Encendido, ConteoCorriendo, ExtincionViva };
  struct Caso {
    int indice;
    Prep prep;
    bool dispara;
    bool abierto;  // the panel after the operation
    int sonidos;
  } casos[] = {
      {0, Nada, false, true, 1},             // Torrent without the planets-stop relic
      {0, ConteoCorriendo, false, true, 1},  // its countdown running
      {0, Reliquia, true, false, 0},
      {1, Encendido, false, true, 1},
      {1, SinStock, false, false, 0},  // closes without sound
      {1, Nada, true, false, 0},
      {2, SinStock, false, false, 0},
      {2, Encendido, false, true, 1},
      {2, Nada, true, false, 0},
      {3, SinStock, false, false, 1},  // sound, and closes
      {3, Encendido, false, false, 1},
      {3, Nada, true, false, 0},
      {4, SinStock, false, false, 1},
      {4, Encendido, true, false, 0},  // Rex is not refused while running
      {4, Nada, true, false, 0},
      {5, SinStock, false, false, 1},
      {5, Encendido, false, false, 1},
      {5, Nada, true, false, 0},
      {6, SinStock, false, false, 1},
      {6, Encendido, false, false, 1},
      {6, Nada, true, false, 0},
      {7, Nada, false, true, 1},  // Dispersion without the weather-stop relic
      {7, SinStock, false, false, 1},
      {7, Reliquia, true, false, 0},
      {8, SinStock, false, false, 1},
      {8, Encendido, false, false, 1},
      {8, Nada, true, false, 0},
      {9, Nada, false, true, 1},  // Extinction without its relic
      {9, ExtincionViva, false, true, 1},
      {9, SinStock, false, false, 0},  // closes without sound
      {9, Reliquia, true, false, 0},
  };
  const char* objetos[10] = {nullptr, "polvoDiamantes", "specialDifusion", "specialEnigma", "animacionRailsGuns",
                             "specialConstriccion", "specialStellar", nullptr, "specialDevastation", nullptr};
  for (const auto& c : casos) {
    Panel t;
    auto& stock = t.f.nave->cantidadEspeciales;
    stock[static_cast<size_t>(c.indice)] = c.prep == SinStock ? 0 : 3;
    if (c.prep == SinStock) {
      t.f.nave->DetienePlanetasGO(true);
      t.f.nave->QuitaClimasGO(true);
      t.f.nave->UsarExtincion(true);
    }
    if (c.prep == Reliquia || c.prep == ConteoCorriendo || c.prep == ExtincionViva) {
      t.f.nave->DetienePlanetasGO(true);
      t.f.nave->QuitaClimasGO(true);
      t.f.nave->UsarExtincion(true);
    }
    if (c.prep == ConteoCorriendo) t.p->conteoDetienePlanetas->setText("3");
    if (c.prep == ExtincionViva) t.f.crear("specialExtinction", {0, 0, 0});
    if (c.prep == Encendido && objetos[c.indice]) t.objeto(objetos[c.indice])->setActive(true);
    bool antes = objetos[c.indice] && t.objeto(objetos[c.indice])->activeSelf();
    t.p->validarMenuSpecial();
    t.p->boton(c.indice);
    EXPECT_EQ(stock[static_cast<size_t>(c.indice)], c.dispara ? 2 : (c.prep == SinStock ? 0 : 3)) << c.indice;
    EXPECT_EQ(t.p->menuSpecial, c.abierto) << c.indice << " prep " << c.prep;
    EXPECT_EQ(t.p->rechazos, c.sonidos) << c.indice << " prep " << c.prep;
    if (c.dispara && objetos[c.indice] && !antes) {
      EXPECT_TRUE(t.objeto(objetos[c.indice])->activeSelf()) << c.indice;
    }
    if (c.dispara) {
      EXPECT_EQ(t.p->SpecialSeleccionado, t.p->etiquetas[static_cast<size_t>(c.indice)]->text);
    }
  }
}

TEST(PanelEspeciales, LoQueHaceCadaDisparo) {
  Panel t;
  auto& stock = t.f.nave->cantidadEspeciales;
  stock.fill(2);
  t.f.nave->UsarExtincion(true);
  t.f.nave->DetienePlanetasGO(true);
  // Cosmic: the timer starts; the HUD shows the name and the stock left.
  t.p->boton(1);
  EXPECT_EQ(t.hud(), t.p->SpecialSeleccionado + "\n1");
  // Difusion's line has a space after the break.
  t.p->boton(2);
  EXPECT_EQ(t.hud(), t.p->SpecialSeleccionado + "\n 1");
  // Rex and Constriction make the ship invincible at once.
  for (int i : {4, 5}) {
    t.f.nave->invencible = false;
    t.p->boton(i);
    EXPECT_TRUE(t.f.nave->invencible) << i;
  }
  // Torrent writes the planets-stop countdown.
  t.p->boton(0);
  EXPECT_FALSE(t.p->conteoDetienePlanetas->text.empty());
  // Extinction stands at its fixed point.
  t.p->boton(9);
  engine::GameObject* e = t.f.world.findWithTag("specialExtinction");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->transform().position(), panelEspeciales::kPuntoExtincion);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(PanelEspeciales, ElToqueRepiteElUltimoYGastaUnaVez) {
  Panel t;
  auto& stock = t.f.nave->cantidadEspeciales;
  stock[6] = 3;
  // A tap before any choice does nothing and leaves the panel closed.
  t.p->inicioPresionando();
  t.f.world.stepFixedFrames(2);
  t.p->finalPresionando();
  EXPECT_FALSE(t.p->menuSpecial);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // Choose Stellar once from the panel.
  t.p->validarMenuSpecial();
  t.p->espEstelar();
  EXPECT_EQ(stock[6], 2);
  engine::GameObject* estelar = t.objeto("specialStellar");
  estelar->setActive(false);
  // A tap (14 steps, 0.28 s) fires it again: one unit of stock, panel closed.
  t.p->inicioPresionando();
  t.f.world.stepFixedFrames(14);
  t.p->finalPresionando();
  EXPECT_EQ(stock[6], 1);
  EXPECT_TRUE(estelar->activeSelf());
  EXPECT_FALSE(t.p->menuSpecial);
  // Refused (still on): the panel is not left marked open.
  t.p->inicioPresionando();
  t.p->finalPresionando();
  EXPECT_EQ(stock[6], 1);
  EXPECT_FALSE(t.p->menuSpecial);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // So the next hold opens the panel.
  t.p->inicioPresionando();
  t.f.world.stepFixedFrames(15);
  t.p->finalPresionando();
  EXPECT_TRUE(t.p->menuSpecial);
}

// In the asteroid stage, once the ship is in game over a tap of S (which would
// fire the last special again) and a hold of S (which would open the panel) fire
// nothing and spend nothing.
TEST(PanelEspeciales, AtGameOverATapOrHoldOfSFiresAndSpendsNothing) {
  CorridaEtapa c;
  ASSERT_TRUE(c.cargar("asteroides", 2));
  c.world.runFor(0.5);
  auto* nave = c.world.find("nave")->getComponent<class_nave>();
  auto* panel = c.world.findObjectOfType<panelEspeciales>(true);
  ASSERT_TRUE(nave && panel);
  auto& stock = nave->cantidadEspeciales;
  stock[6] = 3;
  auto teclear = [&](engine::Key k, int pasos) {
    engine::Input::setKey(k, true);
    for (int i = 0; i < pasos; ++i) c.world.step(0.02);
    engine::Input::setKey(k, false);
    for (int i = 0; i < 3; ++i) c.world.step(0.02);
  };
  // Stellar chosen once from the panel, as a player does: hold S, then 6.
  teclear(engine::Key::S, 20);
  ASSERT_TRUE(panel->menuSpecial);
  teclear(engine::Key::Num6, 1);
  ASSERT_EQ(stock[6], 2);
  engine::GameObject* estelar = nave->specialStellar.get();
  ASSERT_TRUE(estelar);
  c.world.runFor(12.0);  // the special runs out
  ASSERT_FALSE(estelar->activeSelf());
  // Game over: the last life lost.
  nave->vidas = 0;
  nave->invencible = false;
  nave->recibirGolpeDirecto(1 << 20);
  ASSERT_TRUE(nave->GameOver());
  struct Caso {
    const char* que;
    int pasos;
  } casos[] = {{"tap", 3}, {"hold", 25}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    teclear(engine::Key::S, k.pasos);
    EXPECT_EQ(stock[6], 2);
    EXPECT_FALSE(estelar->activeSelf());
    EXPECT_FALSE(panel->menuSpecial);
  }
}

// Enigma's field in front of the ship is drawn as a burst of flame (a
// texture on its plane), not as a flat square of colour.
TEST(PanelEspeciales, EnigmaDrawsAFlameNotAFlatSquare) {
  Panel t;
  t.f.nave->cantidadEspeciales.fill(2);
  t.p->boton(3);
  t.f.world.stepFixedFrames(2);
  engine::GameObject* campo = t.f.world.findWithTag("specialEnigma", true);
  ASSERT_NE(campo, nullptr);
  EXPECT_TRUE(campo->activeInHierarchy());
  auto* r = campo->getComponent<engine::Renderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->material().mainTexture, nullptr) << "the field is a flat square";
}
