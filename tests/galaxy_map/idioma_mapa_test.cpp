// The map in Spanish, as a Spanish player meets it: the planet close-up's
// figures and the status panel speak Spanish, and the status panel reads the
// same figures the stage's pause panel shows for the same profile.
#include <gtest/gtest.h>

#include "../ingles_en_pantalla.hpp"
#include <string>
#include <vector>

#include "engine/settings.hpp"
#include "engine/ui/widgets.hpp"
#include "mapa_prueba.hpp"
#include "ship/itemsNave.hpp"

namespace {

std::string textoDe(engine::World& w, const char* nombre) {
  engine::GameObject* o = w.find(nombre, true);
  auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
  return t ? t->text : std::string("<none>");
}

TEST_F(MapaPrueba, TheCloseUpAndTheStatusPanelSpeakSpanish) {
  engine::settings().setString("IdiomaElegido", "es");
  cargar();
  tocar("mundoFrostz");
  pulsar("entrarMundo");
  ASSERT_TRUE(control->infoPlanetaEntrar);
  const std::string cerca = control->infoPlanetaEntrar->text;
  EXPECT_NE(cerca.find("Área: "), std::string::npos) << cerca;
  EXPECT_NE(cerca.find("Masa: "), std::string::npos) << cerca;
  EXPECT_NE(cerca.find(" Millones"), std::string::npos) << cerca;
  EXPECT_TRUE(prueba::inglesEn(cerca).empty()) << cerca;

  itemsNave* perfil = control->perfil();
  ASSERT_NE(perfil, nullptr);
  perfil->continues = 2;
  perfil->colocarValoresCajaHerramientas();
  EXPECT_EQ(textoDe(*mundo, "continuesjuego"), "CONTINUACIONES: 2");
  for (const auto& [objeto, texto] : perfil->textosPanelEstado()) {
    EXPECT_TRUE(prueba::inglesEn(texto).empty()) << objeto << " reads \"" << texto << "\"";
    EXPECT_EQ(texto.find(": :"), std::string::npos) << objeto << " reads \"" << texto << "\"";
  }
}

// A caption of the table that ends in its own colon is shown with one colon.
TEST_F(MapaPrueba, TheStatusPanelShowsOneColonAfterEachCaption) {
  struct Caso {
    const char* code;
    const char* experiencia;
  } casos[] = {{"en", "EXP. GAINED: 7"}, {"es", "EXP. GANADA: 7"}};
  for (const Caso& c : casos) {
    engine::settings().setString("IdiomaElegido", c.code);
    cargar();
    itemsNave* perfil = control->perfil();
    ASSERT_NE(perfil, nullptr);
    perfil->experiencia = 7;
    perfil->colocarValoresCajaHerramientas();
    EXPECT_EQ(textoDe(*mundo, "Exp"), c.experiencia) << c.code;
    for (const auto& [objeto, texto] : perfil->textosPanelEstado())
      EXPECT_EQ(texto.find(": :"), std::string::npos) << c.code << " " << objeto << " reads \"" << texto << "\"";
  }
}

// The map menu's page buttons as the player reads them after Escape: the text
// table's "details" stands as written, the graphics and status captions are
// upper-cased.
TEST_F(MapaPrueba, TheMapMenuCaptionsKeepTheTableCase) {
  const struct {
    const char* code;
    const char* detalles;
    const char* graficos;
    const char* estado;
  } casos[] = {{"en", "details", "GRAPHICS", "STATS"}, {"es", "detalles", "GRAFICOS", "ESTADO"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.code);
    engine::settings().setString("IdiomaElegido", c.code);
    cargar();
    pulsarTecla(engine::Key::Escape);
    EXPECT_EQ(textoDe(*mundo, "info"), c.detalles);
    EXPECT_EQ(textoDe(*mundo, "graficos"), c.graficos);
    EXPECT_EQ(textoDe(*mundo, "status"), c.estado);
  }
}

}  // namespace

namespace {

// Where a label sits in the scene.
std::string rutaDe(const engine::GameObject& o) {
  std::string s = o.name();
  for (const engine::Transform* t = o.transform().parent(); t; t = t->parent()) s = t->gameObject().name() + "/" + s;
  return s;
}

// A label the player can see: active, and under no switched-off canvas.
bool seVe(const engine::ui::Text& t) {
  if (!t.gameObject().activeInHierarchy()) return false;
  for (const engine::Transform* p = &t.gameObject().transform(); p; p = p->parent())
    if (auto* c = p->gameObject().getComponent<engine::ui::Canvas>(); c && !c->enabled()) return false;
  return true;
}

// The English pieces of every label on screen, "where: text has word".
std::vector<std::string> inglesEnPantalla(engine::World& w, const std::string& pantalla) {
  std::vector<std::string> out;
  for (engine::ui::Text* t : w.findObjectsOfType<engine::ui::Text>(false)) {
    if (!seVe(*t)) continue;
    for (const std::string& palabra : prueba::inglesEn(t->text))
      out.push_back(pantalla + ": " + rutaDe(t->gameObject()) + " \"" + t->text + "\" has \"" + palabra + "\"");
  }
  return out;
}

}  // namespace

// A Spanish player walks through every room and page of the map: the weapons
// lab's five recipe pages and its sell page, the command base, its library, the
// map menu and its graphics page. No label on any of them reads English.
TEST_F(MapaPrueba, EveryRoomAndPageOfTheMapSpeaksSpanish) {
  engine::settings().setString("IdiomaElegido", "es");
  cargar();
  std::vector<std::string> malas;
  auto mirar = [&](const std::string& pantalla) {
    pasos(2);
    for (auto& m : inglesEnPantalla(*mundo, pantalla)) malas.push_back(m);
  };
  mirar("map");

  recorrerLab(mirar);
  pulsarBoton("menuPrimera");
  pulsarBoton("salirLab");
  pasos(2);

  alejar();
  pasos(2);
  tocar("baseDeComandos");
  pulsarTecla(engine::Key::Return);
  volarHastaLlegar();
  mirar("command base");
  pulsarBoton("botonLibreria");
  mirar("library");

  cargar();
  pulsarTecla(engine::Key::Escape);
  mirar("map menu");
  pulsarBoton("botonGraficos");
  mirar("graphics page");
  pulsarBoton("botonStatus");
  mirar("details page");
  EXPECT_TRUE(malas.empty()) << [&] {
    std::string s;
    for (auto& m : malas) s += m + "\n";
    return s;
  }();
}
