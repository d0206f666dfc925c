// The library screen: the yield table, the pieces of a row, and the screen
// built from the real resource folders in the command base room.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "engine/bounds.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/girarSuPropioEje.hpp"
#include "lab/cargarLibreria.hpp"
#include "lab/libreria_rules.hpp"

namespace {

using libreria::Grupo;
using libreria::Pieza;

TEST(Libreria, YieldTable) {
  const struct {
    const char* nombre;
    const char* cadena;
  } casos[] = {
      {"rocas", "elementoGrafeno,elementoCobre"},
      {"arbustos", "elementoFluor"},
      {"Setas", "elementoExtraño3,elementoAgua"},
      {"volcan", "elementoAzufre,cash 35"},
      {"castillo", "elementoHisteresis,cash 80"},
      {"cuboHielo", "elementoAgua,elementoExtraño2"},
      {"Enemigo1", "elementoFluor,elementoExtraño1"},
      {"Enemigo10", "elementoTungsteno,elementoAntimateria"},
      {"meteoro", "elementoIridio,elementoPlata,elementoOro,elementoAgua"},
      {"setas", ""},      // names are compared exactly
      {"rocas1", ""},     // a folder object outside the table
      {"Enemigo11", ""},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(libreria::objetoEntrega(c.nombre), c.cadena) << c.nombre;
  EXPECT_EQ(cargarLibreria::objetoEntrega("diamante"), "elementoRubidio");
}

std::vector<std::string> de(const std::vector<Pieza>& piezas, Pieza::Tipo tipo) {
  std::vector<std::string> out;
  for (const Pieza& p : piezas)
    if (p.tipo == tipo) out.push_back(p.valor);
  return out;
}

TEST(Libreria, RowPieces) {
  // The asteroid: four icons with a comma between each two, arrow at 200.
  auto meteoro = libreria::fila(Grupo::Asteroide, "meteoro", 20, 5, 2);
  EXPECT_EQ(de(meteoro, Pieza::Tipo::Icono),
            (std::vector<std::string>{"elementoIridio", "elementoPlata", "elementoOro", "elementoAgua"}));
  EXPECT_EQ(de(meteoro, Pieza::Tipo::Texto), (std::vector<std::string>{"=>", ",", ",", ","}));
  EXPECT_EQ(de(meteoro, Pieza::Tipo::Modelo), (std::vector<std::string>{"meteoro"}));
  for (const Pieza& p : meteoro) EXPECT_FLOAT_EQ(p.y, -35.0f * 2 * 20 - 50) << p.valor;
  EXPECT_FLOAT_EQ(meteoro[0].x, 200.0f);
  // Commas at 295 + 45 j, each between the icons it separates.
  std::vector<float> comas, iconos;
  for (const Pieza& p : meteoro) {
    if (p.valor == ",") comas.push_back(p.x);
    if (p.tipo == Pieza::Tipo::Icono) iconos.push_back(p.x);
  }
  EXPECT_EQ(comas, (std::vector<float>{295, 340, 385}));
  for (size_t j = 0; j < comas.size(); ++j) {
    EXPECT_LT(iconos[j], comas[j]);
    EXPECT_GT(iconos[j + 1], comas[j]);
  }

  // "volcan": the Azufre icon and the coin, with no comma between them; arrow at 220 for props.
  auto volcan = libreria::fila(Grupo::Objetos, "volcan", 0, 5, 2);
  EXPECT_EQ(de(volcan, Pieza::Tipo::Icono), (std::vector<std::string>{"elementoAzufre", "moneda"}));
  EXPECT_EQ(de(volcan, Pieza::Tipo::Texto), (std::vector<std::string>{"=>"}));
  EXPECT_FLOAT_EQ(volcan[0].x, 220.0f);
  EXPECT_FLOAT_EQ(volcan[0].y, -50.0f);

  // An enemy row: arrow at 200, two icons, one comma.
  auto enemigo = libreria::fila(Grupo::Enemigos, "Enemigo4", 3, 5, 2);
  EXPECT_EQ(de(enemigo, Pieza::Tipo::Icono), (std::vector<std::string>{"elementoPlomo", "elementoUranio"}));
  EXPECT_EQ(de(enemigo, Pieza::Tipo::Texto), (std::vector<std::string>{"=>", ","}));
  EXPECT_FLOAT_EQ(enemigo[0].y, -260.0f);

  // A single-element row has no comma; a name outside the table gets no row.
  EXPECT_EQ(de(libreria::fila(Grupo::Objetos, "diamante", 1, 5, 2), Pieza::Tipo::Texto),
            (std::vector<std::string>{"=>"}));
  EXPECT_TRUE(libreria::fila(Grupo::Objetos, "rocas1", 1, 5, 2).empty());
  // Row spacing follows the scene's factor.
  EXPECT_FLOAT_EQ(libreria::filaY(2, 3), -35.0f * 3 * 2 - 50);
}

TEST(Libreria, ModelsOfTheirOwnSize) {
  auto cactus = libreria::ajusteModelo("cactus");
  EXPECT_FLOAT_EQ(cactus.escala[1], 40.0f);
  for (const char* n : {"monolito", "castillo", "cactus"}) EXPECT_FLOAT_EQ(libreria::ajusteModelo(n).x, 85.0f) << n;
  EXPECT_TRUE(libreria::ajusteModelo("rocaVoladora").sinGiro);
  EXPECT_FLOAT_EQ(libreria::ajusteModelo("Enemigo1").escala[0], 0.0f) << "unchanged";
  EXPECT_FLOAT_EQ(libreria::ajusteModelo("Enemigo1").x, 85.0f);
}

// The library of the galaxy map, opened by its button in the command base room.
class PantallaLibreria : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
  }
  void TearDown() override {
    engine::setLogQuiet(false);
  }
  engine::World world;
  prueba::AjustesPropios ajustes_{"libreria"};
};

TEST_F(PantallaLibreria, TheRoomButtonOpensTheRowsOfEveryGroup) {
  ASSERT_TRUE(world.loadScene("mapa_planetario"));
  world.stepFixedFrames(2);
  engine::GameObject* lienzo = world.find("CanvasLibreria", true);
  ASSERT_NE(lienzo, nullptr);
  EXPECT_FALSE(lienzo->activeSelf()) << "closed until the room's button opens it";
  world.find("CameraLoadSave", true)->setActive(true);  // the room, as its arrival opens it
  world.stepFixedFrames(1);
  engine::GameObject* boton = world.find("botonLibreria", true);
  ASSERT_NE(boton, nullptr);
  boton->getComponent<engine::ui::Button>()->press();
  world.stepFixedFrames(2);
  ASSERT_TRUE(lienzo->activeInHierarchy());
  auto* lib = lienzo->getComponent<cargarLibreria>();
  ASSERT_NE(lib, nullptr);

  // One row per folder object of the table and the asteroid, numbered across the groups.
  int props = 0, enemigos = 0;
  for (const std::string& r : engine::Resources::templatesIn("objetosFondoPlanetas"))
    if (!libreria::objetoEntrega(r.substr(r.rfind('/') + 1)).empty()) ++props;
  for (const std::string& r : engine::Resources::templatesIn("enemigosAnimacion"))
    if (!libreria::objetoEntrega(r.substr(r.rfind('/') + 1)).empty()) ++enemigos;
  EXPECT_GT(props, 0);
  EXPECT_EQ(enemigos, 10);
  EXPECT_EQ(lib->cuentaCuentos, props + enemigos + 1);

  engine::GameObject* contenido = world.find("ContenidoLibreria", true);
  ASSERT_NE(contenido, nullptr);
  int flechas = 0, monedas = 0;
  engine::GameObject* meteoro = nullptr;
  for (engine::Transform* t : contenido->transform().children()) {
    engine::GameObject& o = t->gameObject();
    if (auto* tx = o.getComponent<engine::ui::Text>(); tx && tx->text == "=> ") ++flechas;
    if (o.name() == "moneda") ++monedas;
    if (o.name().rfind("meteoro", 0) == 0) meteoro = &o;
  }
  EXPECT_EQ(flechas, lib->cuentaCuentos) << "one arrow per row";
  EXPECT_GT(monedas, 0) << "props that give money show the coin";
  ASSERT_NE(meteoro, nullptr);
  // The model's middle sits on its row (its pivot may lie off the middle).
  EXPECT_NEAR(meteoro->transform().localPosition().y, libreria::filaY(lib->cuentaCuentos - 1, 2), lib->altoModelo * 0.5f)
      << "the asteroid is the last row, with no gap for names outside the table";
  EXPECT_NE(meteoro->getComponent<girarSuPropioEje>(), nullptr) << "props and the asteroid spin";
  for (engine::Transform* t : contenido->transform().children()) {
    if (t->gameObject().name().rfind("Enemigo", 0) == 0) {
      EXPECT_EQ(t->gameObject().getComponent<girarSuPropioEje>(), nullptr) << "enemies stand still";
    }
  }

  // Every model stands in the middle of the models' column, as wide ones do too.
  {
    const float escala = contenido->transform().lossyScale().x;
    std::vector<std::pair<std::string, float>> centros;
    for (engine::Transform* t : contenido->transform().children()) {
      auto renderers = t->gameObject().getComponentsInChildren<engine::Renderer>(true);
      if (renderers.empty()) continue;
      engine::Bounds caja = renderers.front()->bounds();
      for (auto* r : renderers) {
        caja.encapsulate(r->bounds().min());
        caja.encapsulate(r->bounds().max());
      }
      centros.push_back({t->gameObject().name(), (caja.center.x - contenido->transform().position().x) / escala});
    }
    ASSERT_GE(centros.size(), 10u);
    const float columna = 85.0f;
    for (const auto& [nombre, x] : centros) EXPECT_NEAR(x, columna, lib->altoModelo * 0.2f) << nombre;
  }

  // The open button brought the models onto the library camera's layer; closing parks them.
  EXPECT_GT(lib->conteoObjetosListas, 0);
  EXPECT_LE(lib->conteoObjetosListas, cargarLibreria::maxObjetosLista);
  EXPECT_EQ(meteoro->layer(), cargarLibreria::capaLibreria);
  world.find("cerrarLibreria", true)->getComponent<engine::ui::Button>()->press();
  world.stepFixedFrames(1);
  EXPECT_EQ(meteoro->layer(), 0);
  EXPECT_FALSE(lienzo->activeSelf());
  // Reopened: the rows are not built twice.
  int antes = static_cast<int>(contenido->transform().children().size());
  boton->getComponent<engine::ui::Button>()->press();
  world.stepFixedFrames(2);
  EXPECT_EQ(static_cast<int>(contenido->transform().children().size()), antes);
}

}  // namespace
