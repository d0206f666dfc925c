// The pause menu on the main camera pausing a bare stage.
#include <gtest/gtest.h>

#include <functional>

#include "../etapa_real.hpp"
#include "../tocar_pantalla.hpp"
#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"
#include "etapa_prueba.hpp"
#include "interface/menuPausa.hpp"
#include "ship/controlDedo.hpp"
#include "ship/itemsNave.hpp"
#include "weapons/panelEspeciales.hpp"

namespace {

struct EtapaConMenu : EtapaPrueba {
  menuPausa* menu = nullptr;
  EtapaConMenu() {
    menu = world.find("Main Camera")->addComponent<menuPausa>();
    pasos(1);
    menu->servirNave(*nave, nave->pesosEspeciales());
  }
  void teclaP() {
    engine::Input::setKey(engine::Key::P, true);
    pasos(1);
    engine::Input::setKey(engine::Key::P, false);
    pasos(1);
  }
  bool menuVisible() { return world.find("canvasMenuJuego", true)->activeSelf(); }
};

// The real asteroid stage, started as from the map, in English in a 1280x720 screen.
struct EtapaReal : prueba::EtapaReal {
  explicit EtapaReal(const char* escena = "asteroides")
      : prueba::EtapaReal("pausa", 3, 5, escena, [] {
          engine::Screen::setSize(1280, 720);
          prueba::enIngles();
        }) {}
  ~EtapaReal() { soltar(); }
  // The screen point at the middle of an interface object.
  glm::vec2 centro(const char* nombre) {
    engine::GameObject* o = world().find(nombre, true);
    auto* r = o ? o->getComponent<engine::ui::RectTransform>() : nullptr;
    return r ? r->worldRect().center() : glm::vec2(-1.0f);
  }
  // A mouse press, a move to `hasta` over several frames, and the release.
  void arrastrar(glm::vec2 desde, glm::vec2 hasta) {
    engine::Input::setMousePosition(desde);
    engine::Input::setMouseButton(0, true);
    pasos(1);
    for (int i = 1; i <= 10; ++i) {
      engine::Input::setMousePosition(desde + (hasta - desde) * (static_cast<float>(i) / 10.0f));
      pasos(1);
    }
    engine::Input::setMouseButton(0, false);
    pasos(1);
  }
  void clic(glm::vec2 p) {
    engine::Input::setMousePosition(p);
    engine::Input::setMouseButton(0, true);
    pasos(1);
    engine::Input::setMouseButton(0, false);
    pasos(1);
  }
  void soltar() {
    engine::Input::setMouseButton(0, false);
    engine::Input::setMousePosition({0.0f, 0.0f});
  }
};

}  // namespace

// What the ship carries reaches the pause's load line when P opens it.
TEST(PausaEnEscena, LaLineaDeCargaMuestraLoQueLlevaLaNave) {
  struct Caso {
    const char* nombre;
    int misiles, bombas, capacidad;
    std::array<int, 10> especiales;
    const char* linea;
  } casos[] = {
      {"missiles and bombs", 7, 5, 200, {}, "CAPACITY: 12/200"},
      // Cosmic weighs 8 and Extinction 30; a locked special (Torrent, 15) counts too.
      {"specials by their weights", 0, 0, 500, {0, 2, 0, 0, 0, 0, 0, 0, 0, 1}, "CAPACITY: 46/500"},
      {"a locked special", 1, 0, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "CAPACITY: 16/200"},
      {"nothing carried", 0, 0, 200, {}, "CAPACITY: 0/200"},
  };
  for (const Caso& c : casos) {
    EtapaReal e;
    ASSERT_TRUE(e.nave) << c.nombre;
    e.nave->misiles = c.misiles;
    e.nave->bombas = c.bombas;
    e.nave->capacidad = c.capacidad;
    e.nave->cantidadEspeciales = c.especiales;
    e.tecla(engine::Key::P);
    ASSERT_TRUE(e.nave->pausaMenu) << c.nombre;
    EXPECT_EQ(e.texto("capacidad"), c.linea) << c.nombre;
    EXPECT_EQ(e.nave->CapacidadActual(), c.misiles + c.bombas + c.especiales[0] * 15 + c.especiales[1] * 8 +
                                             c.especiales[9] * 30)
        << c.nombre;
  }
}

// The load carried is known before the first frame, so the summary board's free
// load is right even before any pause.
TEST(PausaEnEscena, LaCargaSeCalculaAntesDelPrimerCuadro) {
  EtapaReal e;
  ASSERT_TRUE(e.nave);
  itemsNave* perfil = e.world().find("pasarObjetosParametros", true)->getComponent<itemsNave>();
  ASSERT_TRUE(perfil);
  EXPECT_EQ(e.nave->CapacidadActual(), perfil->Misiles() + perfil->Bombas());
  EXPECT_GT(e.nave->CapacidadActual(), 0);
}

// The pause hides the stick and gives it back; it never switches finger-drag
// steering on, so after a pause a mouse drag on the play area leaves the ship alone.
TEST(PausaEnEscena, TrasReanudarUnArrastreNoMueveLaNave) {
  struct Caso {
    const char* nombre;
    bool conBoton;  // resumed with the continue button, else with P
  } casos[] = {{"key P", false}, {"continue button", true}};
  for (const Caso& c : casos) {
    EtapaReal e;
    ASSERT_TRUE(e.nave) << c.nombre;
    engine::GameObject* stick = e.world().find("MobileSingleStickControl", true);
    // The finger-drag pad: the canvas that carries the drag steering.
    auto* pad = e.world().findObjectOfType<controlDedo>(true);
    engine::GameObject* dedo = pad ? &pad->gameObject() : nullptr;
    ASSERT_TRUE(stick && dedo) << c.nombre;
    auto* lienzoStick = stick->getComponent<engine::ui::Canvas>();
    EXPECT_FALSE(dedo->activeInHierarchy()) << c.nombre;
    e.tecla(engine::Key::P);
    ASSERT_TRUE(e.nave->pausaMenu) << c.nombre;
    EXPECT_FALSE(lienzoStick->enabled()) << c.nombre << ": the stick hides while paused";
    if (c.conBoton) {
      e.clic(e.centro("botonContinuar"));
    } else {
      e.tecla(engine::Key::P);
    }
    ASSERT_FALSE(e.nave->pausaMenu) << c.nombre;
    EXPECT_TRUE(lienzoStick->enabled()) << c.nombre << ": the stick is back";
    EXPECT_FALSE(dedo->activeInHierarchy()) << c.nombre << ": finger-drag steering stays off";
    glm::vec3 antes = e.nave->transform().position();
    // A drag across the middle of the play area, away from the stick and the buttons.
    e.arrastrar({640.0f, 360.0f}, {900.0f, 560.0f});
    glm::vec3 despues = e.nave->transform().position();
    EXPECT_NEAR(despues.x, antes.x, 1e-3f) << c.nombre;
    EXPECT_NEAR(despues.z, antes.z, 1e-3f) << c.nombre;
  }
}

// EXIT GAME on the pause page asks the game to end; the front end then quits with 0.
TEST(PausaEnEscena, SalirDelJuegoPideTerminar) {
  EtapaReal e;
  engine::Screen::requestQuit(false);
  e.tecla(engine::Key::P);
  ASSERT_TRUE(e.nave->pausaMenu);
  e.clic(e.centro("salirJuego"));
  EXPECT_TRUE(engine::Screen::quitRequested());
  engine::Screen::requestQuit(false);
}

// Each check box of the pause page sets its switch on the ship when tapped, and
// sets it back at the next tap: the amounts beside the button names and the three
// relic powers that own a box (shown once their relic is owned).
TEST(PausaEnEscena, LasCasillasDeLaPaginaCambianLaNave) {
  EtapaReal e;
  ASSERT_TRUE(e.nave);
  e.nave->bombas = 5;
  e.nave->ConteoGolpesParedesMineral(true);
  e.nave->DestruyeFloras(true);
  e.nave->NextFoes(true);
  e.nave->validarBooleanosReliquias();
  e.tecla(engine::Key::P);
  ASSERT_TRUE(e.nave->pausaMenu);
  struct Caso {
    const char* casilla;
    std::function<bool(class_nave&)> interruptor;
    bool alEmpezar;
  } casos[] = {
      {"ocultarCantidadesBotones", [](class_nave& n) { return n.UImostrarCantidadEnBotones; }, true},
      {"conteoGolpesParedesMineral", [](class_nave& n) { return n.powerUps2; }, true},
      {"destruyeFloras", [](class_nave& n) { return n.powerUps3; }, true},
      {"nextFoes", [](class_nave& n) { return n.powerUps1; }, false},
  };
  for (const Caso& c : casos) {
    engine::GameObject* casilla = e.world().find(c.casilla, true);
    ASSERT_TRUE(casilla) << c.casilla;
    EXPECT_EQ(c.interruptor(*e.nave), c.alEmpezar) << c.casilla;
    prueba::tocarEnPantalla(e.world(), casilla);
    EXPECT_EQ(c.interruptor(*e.nave), !c.alEmpezar) << c.casilla << ": the first tap";
    prueba::tocarEnPantalla(e.world(), casilla);
    EXPECT_EQ(c.interruptor(*e.nave), c.alEmpezar) << c.casilla << ": the second tap";
  }
  // The amounts beside the button names follow their box.
  EXPECT_EQ(e.texto("BombaMarcador"), "5");
  prueba::tocarEnPantalla(e.world(), e.world().find("ocultarCantidadesBotones", true));
  e.pasos(1);
  EXPECT_EQ(e.texto("BombaMarcador"), "");
  EXPECT_EQ(e.texto("Bombas"), "B:5") << "the side label keeps its value";
}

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
  // The pause touches only the stick's canvas: finger-drag steering stays off.
  EXPECT_FALSE(e.world.find("CanvasControlarNave", true)->activeSelf());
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

// An unknown page parks the pages and shows none, and leaves the pause as it is.
TEST(Pausa, PaginaInexistenteNoHaceNada) {
  EtapaConMenu e;
  engine::GameObject* lienzo = e.world.find("canvasMenuJuego", true);
  std::vector<engine::GameObject*> paginas;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* p = e.world.createObject("menu_" + std::to_string(i));
    p->transform().setParent(&lienzo->transform(), false);
    paginas.push_back(p);
  }
  e.teclaP();
  ASSERT_TRUE(e.nave->pausaMenu);
  ASSERT_EQ(paginas[0]->transform().localPosition(), glm::vec3(0.0f, -80.0f, 0.0f));
  for (int pagina : {12, 3, -1}) {
    e.menu->activacionMenu(pagina);
    e.pasos(1);
    EXPECT_TRUE(e.nave->pausaMenu) << pagina;
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << pagina;
    EXPECT_TRUE(e.menuVisible()) << pagina;
    for (engine::GameObject* p : paginas) EXPECT_EQ(p->transform().position().x, -1000.0f) << pagina;
  }
  // A known page shows again, and P still resumes.
  e.menu->activacionMenu(1);
  EXPECT_EQ(paginas[1]->transform().localPosition(), glm::vec3(0.0f, -80.0f, 0.0f));
  e.teclaP();
  EXPECT_FALSE(e.nave->pausaMenu);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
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
  EXPECT_FALSE(e.world.find("CanvasControlarNave", true)->activeSelf());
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
