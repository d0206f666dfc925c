// The pause's small pieces: the race clock and the blinking label in the real
// stage, the orientation lock, the panel placements, the shared scene buttons
// and the route marker's looks.
#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "../etapa_real.hpp"
#include "engine/input.hpp"
#include "engine/render.hpp"
#include "engine/screen.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/horaActual.hpp"
#include "interface/menuPausa.hpp"
#include "interface/menutodos.hpp"
#include "interface/pausaTitilar.hpp"
#include "interface/posicionarCanvas.hpp"
#include "interface/rotarPantallaNivel.hpp"
#include "ship/class_nave.hpp"

namespace {

// The real stage in English; the clock goes back to the real one afterwards.
struct EtapaReal : prueba::EtapaReal {
  explicit EtapaReal(const char* escena = "asteroides")
      : prueba::EtapaReal("piezas_pausa", 4, 3, escena, prueba::enIngles) {}
  ~EtapaReal() { horaActual::reloj = nullptr; }
};

std::tm hora(int h, int m, int s) {
  std::tm t{};
  t.tm_hour = h;
  t.tm_min = m;
  t.tm_sec = s;
  return t;
}


// A stand-in ship: all the pause menu asks of one, answering nothing.
class NaveDePrueba : public engine::Behaviour, public NaveDelMenu {
 public:
  bool pausaDelMenu() const override { return false; }
  void ponerPausaDelMenu(bool) override {}
  bool enGameOver() const override { return false; }
  bool conSliderVelocidad() const override { return false; }
  float valorSliderVelocidad() const override { return 0.0f; }
  void setVelocidad(int) override {}
  int mundoDeNave() const override { return 1; }
  int cargaActual() const override { return 0; }
  void cargaActual(int) override {}
  int capacidadDeCarga() const override { return 0; }
  int cargaMisiles() const override { return 0; }
  int cargaBombas() const override { return 0; }
  std::array<int, 10> stockEspeciales() const override { return {}; }
  float escalaFueraDePausa() const override { return 1.0f; }
};
class NoNave : public engine::Behaviour {};
}  // namespace

ENGINE_TYPE(NaveDePrueba) {}
ENGINE_TYPE(NoNave) {}

// The clock on the pause page shows the local time at every whole second of
// play, and stands still while the game is paused.
TEST(PiezasPausa, ElRelojDeCarrera) {
  EtapaReal e;
  ASSERT_TRUE(e.nave);
  horaActual::reloj = [] { return hora(13, 5, 9); };
  e.pasos(55);
  EXPECT_EQ(e.texto("horaActualMenuPausa"), "COUNTDOWN TO RACE: 13:05:09");
  e.tecla(engine::Key::P);
  ASSERT_TRUE(e.nave->pausaMenu);
  horaActual::reloj = [] { return hora(7, 0, 0); };
  e.pasos(120);
  EXPECT_EQ(e.texto("horaActualMenuPausa"), "COUNTDOWN TO RACE: 13:05:09");
  e.tecla(engine::Key::P);
  e.pasos(55);
  EXPECT_EQ(e.texto("horaActualMenuPausa"), "COUNTDOWN TO RACE: 07:00:00");
}

// The HUD's pause hint blinks off as the game pauses, and once off it gets no
// frames, so it stays off for the rest of the stage.
TEST(PiezasPausa, LaEtiquetaQueTitilaSeApagaYNoVuelve) {
  EtapaReal e;
  ASSERT_TRUE(e.nave);
  engine::GameObject* etiqueta = e.corrida.world.find("pausaTitilar", true);
  ASSERT_TRUE(etiqueta);
  e.pasos(30);
  EXPECT_TRUE(etiqueta->activeInHierarchy()) << "shown while playing";
  EXPECT_EQ(e.texto("pausaTitilar"), "P  PAUSE");
  e.tecla(engine::Key::P);
  ASSERT_TRUE(e.nave->pausaMenu);
  EXPECT_FALSE(etiqueta->activeSelf()) << "off as the pause opens";
  e.tecla(engine::Key::P);
  e.pasos(30);
  e.tecla(engine::Key::P);
  e.pasos(30);
  EXPECT_FALSE(etiqueta->activeSelf()) << "it gets no frames once off";
}

TEST(PiezasPausa, ElBloqueoDeOrientacionColocaElJoystick) {
  struct Caso {
    const char* nombre;
    bool horizontal, conObjeto;
    glm::vec3 posicion;
  } casos[] = {{"landscape", true, true, {90.0f, 80.0f, 0.0f}},
               {"portrait only", false, true, {1.0f, 2.0f, 3.0f}},
               {"no object", true, false, {0.0f, 0.0f, 0.0f}}};
  for (const Caso& c : casos) {
    engine::World w;
    w.createScene("etapa");
    engine::GameObject* jy = c.conObjeto ? w.createObject("moverJoystick") : nullptr;
    if (jy) jy->transform().setPosition({1.0f, 2.0f, 3.0f});
    engine::GameObject* o = w.build(engine::Json::parse(
        std::string(R"({"name":"r","components":[{"type":"rotarPantallaNivel","rotarHorizontalmente":)") +
        (c.horizontal ? "true" : "false") + R"(,"rotarVerticalmente":true}]})"));
    ASSERT_TRUE(o) << c.nombre;
    w.step(0.02);
    if (jy) {
      EXPECT_EQ(jy->transform().position(), c.posicion) << c.nombre;
    }
  }
}

TEST(PiezasPausa, LasCincoColocacionesDePaneles) {
  struct Caso {
    const char* nombre;
    void (posicionarCanvas::*op)();
    const char* panel;
    const char* lienzo;
    glm::vec3 local;
    bool giroRepuesto;
  } casos[] = {
      {"combinations to the lab", &posicionarCanvas::ubicarCanvasopcionesCombinaciones, "combinaciones", "lab",
       {-600, -250, 0}, true},
      {"status to the lab", &posicionarCanvas::ubicarCanvasopcionesStatus, "status", "lab", {-80, 70, 0}, true},
      {"combinations to the pause", &posicionarCanvas::ubicarCanvasopcionesCombinacionesPausa, "combinaciones",
       "graficas", {-430, -260, 0}, false},
      {"status to the pause", &posicionarCanvas::ubicarCanvasopcionesStatusPausa, "status", "graficas", {80, 50, 0},
       true},
      {"status to the save room", &posicionarCanvas::ubicarCanvasopcionesStatusLoadSave, "status", "salvar",
       {0, 70, 0}, true},
  };
  for (const Caso& c : casos) {
    engine::World w;
    w.createScene("mapa");
    auto* pc = w.createObject("colocador")->addComponent<posicionarCanvas>();
    engine::GameObject* combinaciones = w.createObject("combinaciones");
    engine::GameObject* status = w.createObject("status");
    for (engine::GameObject* p : {combinaciones, status}) {
      p->transform().setLocalScale({3.0f, 3.0f, 3.0f});
      p->transform().setLocalRotation(glm::quat(glm::vec3(0.0f, 0.0f, 0.5f)));
    }
    pc->opcionesCombinaciones = combinaciones;
    pc->opcionesStatus = status;
    pc->CanvasInventarioLabs = w.createObject("lab");
    pc->menuOpcionesGraficas = w.createObject("graficas");
    pc->salvarCargar = w.createObject("salvar");
    pc->menuOpcionesGraficas->transform().setPosition({10.0f, 0.0f, 0.0f});
    (pc->*c.op)();
    engine::GameObject* panel = w.find(c.panel);
    ASSERT_TRUE(panel && panel->transform().parent()) << c.nombre;
    EXPECT_EQ(panel->transform().parent()->gameObject().name(), c.lienzo) << c.nombre;
    EXPECT_EQ(panel->transform().localPosition(), c.local) << c.nombre;
    EXPECT_EQ(panel->transform().localScale(), glm::vec3(1.0f)) << c.nombre;
    const bool girado = std::abs(panel->transform().localRotation().w) < 0.9999f;
    EXPECT_EQ(girado, !c.giroRepuesto) << c.nombre;
  }
  // Without its panel set, a placement changes nothing.
  engine::World w;
  w.createScene("mapa");
  auto* pc = w.createObject("colocador")->addComponent<posicionarCanvas>();
  pc->CanvasInventarioLabs = w.createObject("lab");
  pc->ubicarCanvasopcionesStatus();
  EXPECT_EQ(pc->CanvasInventarioLabs->transform().childCount(), 0u);
}

TEST(PiezasPausa, LosBotonesCompartidos) {
  prueba::AjustesPropios ajustes{"menutodos"};
  engine::setLogQuiet(true);
  engine::World w;
  w.createScene("etapa");
  auto* m = w.createObject("botones")->addComponent<menutodos>();
  engine::Screen::requestQuit(false);
  m->irSalirJuego();
  EXPECT_TRUE(engine::Screen::quitRequested());
  engine::Screen::requestQuit(false);
  m->irMenuPlanetario();
  w.step(0.02);
  ASSERT_TRUE(w.activeScene());
  EXPECT_EQ(w.activeScene()->name(), "mapa_planetario");
}

// While paused the route marker takes the looks of its three sprites in turn,
// one every 2 frames.
TEST(PiezasPausa, ElPuntoDeLaRutaCambiaCadaDosCuadros) {
  EtapaReal e("planeta");
  ASSERT_TRUE(e.nave);
  menuPausa* menu = menuPausa::deCamara();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(menu->puntoActual && menu->puntoEntradaSalida_0 && menu->puntoEntradaSalida_1 &&
              menu->puntoEntradaSalida_2);
  auto color = [](engine::GameObject* o) { return o->getComponent<engine::MeshRenderer>()->drawMaterial().color; };
  const engine::Color looks[] = {color(menu->puntoEntradaSalida_0.get()), color(menu->puntoEntradaSalida_1.get()),
                                 color(menu->puntoEntradaSalida_2.get())};
  EXPECT_NE(looks[0], looks[1]);
  EXPECT_NE(looks[1], looks[2]);
  e.tecla(engine::Key::P);
  ASSERT_TRUE(e.nave->pausaMenu);
  std::vector<engine::Color> vistos;
  for (int i = 0; i < 12; ++i) {
    e.pasos(1);
    vistos.push_back(color(menu->puntoActual.get()));
  }
  // Each look holds two frames, then the next one, round and round.
  int cambios = 0;
  for (size_t i = 1; i < vistos.size(); ++i)
    if (vistos[i] != vistos[i - 1]) {
      ++cambios;
      size_t k = 0;
      while (k < 3 && !(looks[k] == vistos[i - 1])) ++k;
      ASSERT_LT(k, 3u);
      EXPECT_EQ(vistos[i], looks[(k + 1) % 3]) << i;
    }
  EXPECT_GE(cambios, 5);
  EXPECT_LE(cambios, 6);
}

// The pause label writes its count to the log every frame it runs; the line
// follows the count the frame it changes, a row per way the count changes.
TEST(PiezasPausa, LaLineaDelRegistroSigueLaCuenta) {
  EtapaReal e;
  ASSERT_TRUE(e.nave);
  engine::GameObject* etiqueta = e.corrida.world.find("pausaTitilar", true);
  ASSERT_TRUE(etiqueta);
  auto* titilar = etiqueta->getComponent<pausaTitilar>();
  ASSERT_TRUE(titilar);
  std::vector<std::string> lineas;
  engine::setLogListener([&](engine::LogLevel, std::string_view l) {
    if (l.starts_with("pausa ")) lineas.emplace_back(l);
  });
  struct Caso {
    const char* como;
    float cuenta;
    const char* linea;
  } casos[] = {
      {"unchanged", -1.0f, "pausa 0"},    {"unchanged again", -1.0f, "pausa 0"}, {"a whole count", 12.0f, "pausa 12"},
      {"a fraction", 2.5f, "pausa 2.5"}, {"the other zero", -0.0f, "pausa -0"},  {"back to zero", 0.0f, "pausa 0"},
      {"large", 1234567.0f, "pausa 1.23457e+06"},
  };
  for (const Caso& c : casos) {
    if (c.cuenta != -1.0f) titilar->tiempoPresionar = c.cuenta;
    lineas.clear();
    e.pasos(1);
    ASSERT_EQ(lineas.size(), 1u) << c.como;
    EXPECT_EQ(lineas.front(), c.linea) << c.como;
  }
  engine::setLogListener({});
}

// The kept cast follows the reference: to another ship, to what is no ship, to
// nothing once the ship goes, and to a new ship made where the old one stood.
TEST(PiezasPausa, LaNaveDeUnaReferenciaSigueALaReferencia) {
  engine::World w;
  NaveDeReferencia vista;
  engine::Ref<engine::Behaviour> ref;
  EXPECT_EQ(vista.de(ref), nullptr);
  auto* a = w.createObject("a")->addComponent<NaveDePrueba>();
  auto* b = w.createObject("b")->addComponent<NaveDePrueba>();
  auto* otra = w.createObject("c")->addComponent<NoNave>();
  ref = a;
  EXPECT_EQ(vista.de(ref), static_cast<NaveDelMenu*>(a));
  EXPECT_EQ(vista.de(ref), static_cast<NaveDelMenu*>(a));
  ref = b;
  EXPECT_EQ(vista.de(ref), static_cast<NaveDelMenu*>(b));
  ref = otra;
  EXPECT_EQ(vista.de(ref), nullptr);
  ref = a;
  EXPECT_EQ(vista.de(ref), static_cast<NaveDelMenu*>(a));
  w.destroy(&a->gameObject());
  w.step(0.02);
  EXPECT_EQ(vista.de(ref), nullptr);
  // New objects until one stands where the old ship did (or a few tries).
  for (int i = 0; i < 64; ++i) {
    auto* nueva = w.createObject("n")->addComponent<NaveDePrueba>();
    ref = nueva;
    ASSERT_EQ(vista.de(ref), static_cast<NaveDelMenu*>(nueva)) << i;
    auto* nada = w.createObject("m")->addComponent<NoNave>();
    ref = nada;
    ASSERT_EQ(vista.de(ref), nullptr) << i;
    w.destroy(&nueva->gameObject());
    w.destroy(&nada->gameObject());
    w.step(0.02);
  }
}
