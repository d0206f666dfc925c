// The weapons lab's sell page on the loaded galaxy map, worked as a player does
// it: the SELL tab, a tap on an element, the amount typed, YES (the mouse on
// what the screen shows, the typing into the focused amount field).
#include <gtest/gtest.h>

#include "engine/settings.hpp"
#include "engine/screen.hpp"
#include "engine/text.hpp"
#include "engine/ui/ui.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/cajaElementos.hpp"
#include "lab/controlaMenusWeaponsLab.hpp"
#include "lab/leerItemsLabxlsx.hpp"
#include "mapa_prueba.hpp"
#include "../tocar_pantalla.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/updateCash.hpp"

namespace {

constexpr int kHierro = 7;  // element index of iron

class VentaLab : public MapaPrueba {
 protected:
  // The map in `idioma`, the cabin flown into the weapons lab.
  void entrarAlLaboratorio(const char* idioma) {
    engine::Screen::setSize(1280, 720);
    engine::settings().setString("IdiomaElegido", idioma);
    cargar();
    tocar("baseArmas");
    pulsar("entrarMundo");
    volarHastaLlegar();
    ASSERT_TRUE(buscar("baseArmasRoom")->activeSelf());
    pasos(1);
    perfil = portadores::perfilMapa();
    ASSERT_NE(perfil, nullptr);
    tabla = buscar("objetoIdioma")->getComponent<class_idiomas>();
    ASSERT_NE(tabla, nullptr);
  }
  void tocarEnPantalla(engine::GameObject* o) { prueba::tocarEnPantalla(*mundo, o); }
  void tocarEnPantalla(const std::string& nombre) { tocarEnPantalla(buscar(nombre)); }
  void teclear(const std::string& s) {
    if (s.empty()) return;
    engine::Input::addText(s);
    pasos(1);
  }
  std::string texto(const std::string& nombre) {
    engine::GameObject* o = buscar(nombre);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  bool activo(const std::string& nombre) { return buscar(nombre)->activeInHierarchy(); }
  cajaElementos* caja() { return buscar("cajaVenderElementos")->getComponent<cajaElementos>(); }
  // The sell page opened with its tab and the sale dialog opened for iron.
  void venderHierro() {
    tocarEnPantalla("menuVender");
    ASSERT_TRUE(activo("paginaVender"));
    ASSERT_NE(caja()->celda(kHierro), nullptr);
    ASSERT_TRUE(caja()->celda(kHierro)->activeInHierarchy());
    tocarEnPantalla(caja()->celda(kHierro));
    ASSERT_TRUE(activo("CanvasAvisoVender"));
  }

  itemsNave* perfil = nullptr;
  class_idiomas* tabla = nullptr;
};

TEST_F(VentaLab, TheMapProfileHasAPriceForEveryElement) {
  entrarAlLaboratorio("en");
  ASSERT_EQ(perfil->precioElementos.size(), 25u);
  for (size_t k = 0; k < perfil->precioElementos.size(); ++k) EXPECT_GT(perfil->precioElementos[k], 0.0f) << k;
}

TEST_F(VentaLab, TheSellTabTakesThePagesPlaceAndThePagerBringsThemBack) {
  entrarAlLaboratorio("en");
  perfil->cantElementos[kHierro] = 4;
  EXPECT_FALSE(activo("paginaVender"));
  tocarEnPantalla("menuVender");
  EXPECT_TRUE(activo("paginaVender"));
  EXPECT_FALSE(activo("Scroll View"));
  EXPECT_EQ(texto("infoCombinatoriaPowerups"), "SELL");
  EXPECT_EQ(texto("textoMenuVender"), "SELL");
  // Only what is owned shows, with its count.
  EXPECT_TRUE(caja()->celda(kHierro)->activeInHierarchy());
  EXPECT_FALSE(caja()->celda(kHierro - 1)->activeInHierarchy());
  EXPECT_EQ(caja()->celda(kHierro)->transform().child(1)->gameObject().getComponent<engine::ui::Text>()->text, "4");
  // The pager's buttons stay where a finger reaches them; ">" goes back to the pages.
  tocarEnPantalla("menuAdelante");
  EXPECT_FALSE(activo("paginaVender"));
  EXPECT_TRUE(activo("Scroll View"));
  EXPECT_TRUE(activo("contenidoPowerupsComb2"));
  EXPECT_EQ(engine::toUpper(texto("infoCombinatoriaPowerups")), engine::toUpper(tabla->menuLabWeapons + "2"));
  // Elements spent meanwhile (a craft) show when the tab opens again.
  perfil->cantElementos[kHierro] = 0;
  perfil->cantElementos[0] = 2;
  tocarEnPantalla("menuVender");
  EXPECT_FALSE(caja()->celda(kHierro)->activeInHierarchy());
  EXPECT_TRUE(caja()->celda(0)->activeInHierarchy());
}

TEST_F(VentaLab, ASaleSellsWithinTheCountOwnedOrWarnsAndChangesNothing) {
  entrarAlLaboratorio("en");
  const float precio = perfil->precioElementos[kHierro];
  ASSERT_GT(precio, 0.0f);
  struct Caso {
    const char* teclas;
    int quedan;         // iron left after YES
    int vendidos;       // units paid for
    const char* aviso;  // the warning ("" none)
  } casos[] = {
      {"3", 2, 3, ""},
      {"5", 0, 5, ""},  // everything: the cell leaves the box
      {"6", 5, 0, "sincantidad"},
      {"-3", 5, 0, "cantidadmala"},
      {"", 5, 0, "cantidadmala"},
      {"abc", 5, 0, "cantidadmala"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("typed \"") + c.teclas + "\"");
    perfil->cantElementos[kHierro] = 5;
    perfil->Dinero(100.0f);
    venderHierro();
    EXPECT_EQ(texto("canvasLabweapons/paginaVender/info"), "Vender : 5");
    EXPECT_EQ(texto("quieresVender"), tabla->howsell + engine::toUpper(perfil->nombreElementos[kHierro]) + "?");
    teclear(c.teclas);
    EXPECT_EQ(buscar("entradaVenderElementos")->getComponent<engine::ui::InputField>()->text(), c.teclas);
    if (c.vendidos > 0) {
      EXPECT_EQ(texto("total"), tabla->cash + ": " + engine::formatShortest(precio * static_cast<float>(c.vendidos)));
    }
    tocarEnPantalla("botonSiVender");
    EXPECT_EQ(perfil->cantElementos[kHierro], c.quedan);
    EXPECT_FLOAT_EQ(perfil->Dinero(), 100.0f + precio * static_cast<float>(c.vendidos));
    EXPECT_EQ(caja()->celda(kHierro)->activeInHierarchy(), c.quedan > 0);
    const std::string aviso = *c.aviso == 's' ? tabla->sincantidad + " " + engine::toUpper(perfil->nombreElementos[kHierro])
                              : *c.aviso     ? tabla->cantidadmala
                                             : std::string();
    if (aviso.empty()) {
      EXPECT_FALSE(activo("CanvasAvisoVender"));
      EXPECT_EQ(texto("dineroRestante"), "CASH : " + updateCash::dosDecimales(perfil->Dinero()));
      continue;
    }
    ASSERT_TRUE(activo("aviso2"));
    EXPECT_EQ(texto("textoAviso2"), aviso);
    EXPECT_TRUE(activo("CanvasAvisoVender")) << "the dialog stays for another amount";
    tocarEnPantalla("okaviso2");
    EXPECT_FALSE(activo("aviso2"));
    tocarEnPantalla("botonNoVender");
    EXPECT_FALSE(activo("CanvasAvisoVender"));
    tocarEnPantalla("menuPrimera");
  }
}

TEST_F(VentaLab, TheQuestionOpensWithTheSpanishMarkOnlyInSpanish) {
  struct Caso {
    const char* idioma;
    const char* apertura;
    const char* pestana;
  } casos[] = {{"en", "", "SELL"}, {"es", "¿", "VENDER"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    entrarAlLaboratorio(c.idioma);
    ASSERT_EQ(tabla->IDIOMA, c.idioma);
    perfil->cantElementos[kHierro] = 2;
    venderHierro();
    EXPECT_EQ(texto("textoMenuVender"), c.pestana);
    EXPECT_EQ(texto("infoCombinatoriaPowerups"), c.pestana);
    EXPECT_EQ(texto("quieresVender"),
              std::string(c.apertura) + tabla->howsell + engine::toUpper(perfil->nombreElementos[kHierro]) + "?");
    EXPECT_EQ(texto("si2"), tabla->si);
    EXPECT_EQ(texto("no2"), tabla->no);
  }
}

}  // namespace

namespace {

// A lab page hands out its grids by page number, and builds itself again in
// the language now chosen, without doubling its rows.
TEST_F(VentaLab, APageGivesItsGridsAndReloadsInTheNewLanguage) {
  entrarAlLaboratorio("en");
  pasos(2);
  auto* pagina = buscar("contenidoPowerupsComb1")->getComponent<leerItemsLabxlsx>();
  ASSERT_NE(pagina, nullptr);
  struct Caso {
    int i;
    const tablas::Rejilla* esperada;  // null: the element-name grid
  } casos[] = {{1, &pagina->tablas.recetas[0]}, {3, &pagina->tablas.recetas[2]}, {5, &pagina->tablas.recetas[4]},
               {0, nullptr}, {6, nullptr}, {-1, nullptr}};
  for (const Caso& c : casos) {
    const tablas::Rejilla r = pagina->regresarVectordeCombinatoria(c.i);
    if (c.esperada) {
      EXPECT_EQ(r, *c.esperada) << c.i;
    } else {
      ASSERT_EQ(r.size(), pagina->tablas.nombres.size()) << c.i;
      ASSERT_FALSE(r.empty());
      EXPECT_EQ(r[0][0], pagina->tablas.nombres[0][0]) << c.i;
      EXPECT_EQ(r[0][1], pagina->tablas.nombres[0][1]) << c.i;
    }
  }
  const size_t filas = pagina->filas().size();
  ASSERT_GT(filas, 0u);
  std::vector<std::string> nombresEn;
  for (const auto& f : pagina->filas()) nombresEn.push_back(f->name());
  engine::settings().setString("IdiomaElegido", "es");
  pagina->delayCarga();
  pasos(2);
  EXPECT_EQ(pagina->filas().size(), filas);
  EXPECT_EQ(buscar("contenidoPowerupsComb1")->transform().childCount(), filas) << "the old rows are gone";
  std::vector<std::string> nombresEs;
  for (const auto& f : pagina->filas()) nombresEs.push_back(f->name());
  EXPECT_NE(nombresEs, nombresEn) << "the rows are in Spanish now";
}

}  // namespace

namespace {

// What the lab screen shows, in both languages: every page's last row inside
// its page (the scroll view reaches it), the title's page number following the
// pager's "1", the "YOU NEED" notice in place of the confirm dialog, and the
// load line.
class PantallaLab : public VentaLab, public ::testing::WithParamInterface<const char*> {};

TEST_P(PantallaLab, ShowsEveryRowThePageAndOneDialogAtATime) {
  entrarAlLaboratorio(GetParam());
  pasos(2);
  auto* uis = mundo->findSystem<engine::ui::UiSystem>();
  for (int n = 1; n <= 5; ++n) {
    engine::GameObject* pagina = buscar("contenidoPowerupsComb" + std::to_string(n));
    auto* lp = pagina->getComponent<leerItemsLabxlsx>();
    const bool antes = pagina->activeSelf();
    pagina->setActive(true);  // a page builds its rows when first shown
    pasos(1);
    ASSERT_FALSE(lp->filas().empty()) << n;
    uis->layoutAll();
    const engine::ui::Rect caja = pagina->getComponent<engine::ui::RectTransform>()->worldRect();
    const engine::ui::Rect ultima = lp->filas().back()->getComponent<engine::ui::RectTransform>()->worldRect();
    EXPECT_GE(ultima.y, caja.y - 0.5f) << "page " << n << ": the last row " << lp->filas().back()->name()
                                       << " falls below its page, where no scroll reaches";
    EXPECT_LE(ultima.y + ultima.height, caja.y + caja.height + 0.5f) << "page " << n;
    pagina->setActive(antes);
  }
  // The pager: forward, then "1": the title says page 1 again.
  tocarEnPantalla("menuAdelante");
  EXPECT_EQ(engine::toUpper(texto("infoCombinatoriaPowerups")), engine::toUpper(tabla->menuLabWeapons + "2"));
  tocarEnPantalla("menuPrimera");
  EXPECT_EQ(engine::toUpper(texto("infoCombinatoriaPowerups")), engine::toUpper(tabla->menuLabWeapons + "1"));
  EXPECT_TRUE(activo("contenidoPowerupsComb1"));
  EXPECT_FALSE(activo("contenidoPowerupsComb2"));
  // A craft without its elements: the notice takes the dialog's place.
  tocarEnPantalla(buscar("contenidoPowerupsComb1")->getComponent<leerItemsLabxlsx>()->filas().front().get());
  ASSERT_TRUE(activo("dialogoSiNo"));
  tocarEnPantalla("si");
  EXPECT_TRUE(activo("aviso"));
  EXPECT_FALSE(activo("dialogoSiNo")) << "the notice stacks over the confirm dialog";
  // The load line: what the ship carries against its capacity.
  EXPECT_EQ(texto("cargaLab"), engine::toUpper(tabla->capacidad) + ": " + std::to_string(perfil->calcularCapacidad()) +
                                   "/" + std::to_string(perfil->capacidad));
}

INSTANTIATE_TEST_SUITE_P(Idiomas, PantallaLab, ::testing::Values("en", "es"));

// The command base's library: only its own canvas shows over the room, and
// every row names its thing, inside the list.
class Biblioteca : public VentaLab, public ::testing::WithParamInterface<const char*> {};

TEST_P(Biblioteca, OnlyTheLibraryShowsAndEveryRowIsNamedInsideIt) {
  engine::Screen::setSize(1280, 720);
  engine::settings().setString("IdiomaElegido", GetParam());
  cargar();
  tocar("baseDeComandos");
  pulsar("entrarMundo");
  volarHastaLlegar();
  ASSERT_TRUE(activo("canvasMando"));
  tocarEnPantalla("botonLibreria");
  ASSERT_TRUE(activo("CanvasLibreria"));
  EXPECT_FALSE(activo("canvasMando")) << "the room's buttons draw over the list";
  auto* uis = mundo->findSystem<engine::ui::UiSystem>();
  uis->layoutAll();
  engine::GameObject* contenido = buscar("ContenidoLibreria");
  const engine::ui::Rect lista = contenido->getComponent<engine::ui::RectTransform>()->worldRect();
  int flechas = 0, nombres = 0;
  for (engine::Transform* h : contenido->transform().children()) {
    auto* t = h->gameObject().getComponent<engine::ui::Text>();
    if (!t) continue;
    if (t->text == "=> ") ++flechas;
    if (h->gameObject().name() != "nombreFila") continue;
    ++nombres;
    EXPECT_FALSE(t->text.empty());
    const engine::ui::Rect r = h->gameObject().getComponent<engine::ui::RectTransform>()->worldRect();
    EXPECT_GE(r.x, lista.x) << t->text;
    EXPECT_LE(r.x + r.width, lista.x + lista.width + 0.5f) << t->text << " runs out of the list";
  }
  EXPECT_GT(flechas, 10);
  EXPECT_EQ(nombres, flechas) << "a row without its name";
  tocarEnPantalla("cerrarLibreria");
  EXPECT_TRUE(activo("canvasMando"));
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Biblioteca, ::testing::Values("en", "es"));

}  // namespace
