// The map in Spanish, as a Spanish player meets it: the planet close-up's
// figures and the status panel speak Spanish, and the status panel reads the
// same figures the stage's pause panel shows for the same profile.
#include <gtest/gtest.h>

#include "../ingles_en_pantalla.hpp"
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

}  // namespace
