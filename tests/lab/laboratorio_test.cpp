// The weapons lab in the loaded galaxy map: its pages and rows, the pager, and
// the confirm rules run through the rows a player taps.
#include <gtest/gtest.h>

#include <filesystem>

#include "../ajustes_propios.hpp"
#include "engine/log.hpp"
#include "engine/settings.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"
#include "lab/aceptarCompraPowerUps.hpp"
#include "lab/controlaMenusWeaponsLab.hpp"
#include "lab/eventosPowerups.hpp"
#include "lab/habilidades_rules.hpp"
#include "lab/leerItemsLabxlsx.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

namespace {

namespace fs = std::filesystem;

// Loads the real map scene and keeps its profile and its two confirm buttons: si for crafting and
// packs, si3 for specials. A case sets the profile, hands a row to a button (by tapping it or
// through recibirFila), presses yes with siComprar, then reads the profile, the dialogs and the
// notices.
class Laboratorio : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
    mundo = std::make_unique<engine::World>();
    ASSERT_TRUE(mundo->loadScene("mapa_planetario"));
    // Lets the scene's components start before the profile and the buttons are looked up.
    mundo->stepFixedFrames(2);
    perfil = portadores::perfilMapa();
    ASSERT_NE(perfil, nullptr);
    // The cases set the load they need: no missiles or bombs aboard before (a new
    // pilot's ship carries some).
    perfil->misiles = 0;
    perfil->bombas = 0;
    si = componente<aceptarCompraPowerUps>("si");
    si3 = componente<aceptarCompraPowerUps>("si3");
    ASSERT_NE(si, nullptr);
    ASSERT_NE(si3, nullptr);
  }
  void TearDown() override {
    // Destroys the world here, while ajustes_ is still alive. Left to the members, mundo is
    // declared first and would be destroyed last, after ajustes_.
    mundo.reset();
  }
  template <class T>
  T* componente(const std::string& objeto) {
    // The second argument takes in inactive objects as well: the dialogs, the notices and four of
    // the five pages are hidden at the start.
    engine::GameObject* o = mundo->find(objeto, true);
    return o ? o->getComponent<T>() : nullptr;
  }
  engine::GameObject* pagina(int n) { return mundo->find("contenidoPowerupsComb" + std::to_string(n), true); }
  // Shows page n with the pager (a page builds its rows when it first shows).
  void mostrar(int n) {
    // menuActivo counts from 0 and n from 1, hence the + 1. The pager is only moved forward, so a
    // case has to visit its pages in rising order.
    auto* pager = componente<controlaMenusWeaponsLab>("canvasLabweapons");
    while (pager->menuActivo + 1 < n) pager->menuAdelante();
    mundo->stepFixedFrames(1);
  }
  // The row of a page by its shown name.
  eventosPowerups* fila(int n, const std::string& nombre) {
    // A hidden page may have no rows yet, so it is shown first. The result is null when no row
    // bears that name.
    if (!pagina(n)->activeSelf()) mostrar(n);
    engine::Transform* t = pagina(n)->transform().find(nombre);
    return t ? t->gameObject().getComponent<eventosPowerups>() : nullptr;
  }
  std::string texto(const char* objeto) {
    engine::GameObject* o = mundo->find(objeto, true);
    auto* t = o ? o->getComponentInChildren<engine::ui::Text>(true) : nullptr;
    return t ? t->text : "<none>";
  }
  bool activo(const char* objeto) { return mundo->find(objeto, true)->activeSelf(); }
  void teclear(const std::string& cantidad) {
    // Sets the field without its change event, so the amount reaches the purchase only because
    // siComprar reads the field when pressed.
    componente<engine::ui::InputField>("entradaComprarElementos")->setTextWithoutNotify(cantidad);
  }
  // Gives the profile's own count by reference, so a case can both set and check it. The list
  // follows the order of cantElementos; the name must be one of these eight, as another would
  // yield index 8, a different element's count.
  int& elemento(const char* nombreEs) {
    static const std::vector<std::string> orden = {"Oro", "Plata", "Platino", "Carbon", "Cobre", "Azufre", "Fluor",
                                                   "Hierro"};
    size_t k = static_cast<size_t>(std::find(orden.begin(), orden.end(), nombreEs) - orden.begin());
    return perfil->cantElementos[k];
  }

  std::unique_ptr<engine::World> mundo;
  itemsNave* perfil = nullptr;
  aceptarCompraPowerUps* si = nullptr;
  aceptarCompraPowerUps* si3 = nullptr;
  prueba::AjustesPropios ajustes_{"lab"};
};

TEST_F(Laboratorio, PagesBuildOneRowPerRecipeRow) {
  auto* p1 = pagina(1)->getComponent<leerItemsLabxlsx>();
  ASSERT_EQ(p1->filas().size(), 9u);
  EXPECT_EQ(p1->filas()[0]->name(), "TURBO I");
  // Rows go down in steps of 60: 200, 140 and 80.
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(p1->filas()[static_cast<size_t>(i)]->transform().localPosition().y, 200.0f - 60.0f * i);
  EXPECT_EQ(p1->NombrePowerUpsVector()[1], "TURBO II");
  // Icons at 45 k - 78 along the row, named by their good.
  engine::Transform& turbo = p1->filas()[0]->transform();
  ASSERT_GE(turbo.childCount(), 2u);
  EXPECT_EQ(turbo.child(0)->gameObject().name(), "IRON");
  // With k counted from 1 this is 45 - 78 = -33. The second child sits at k = 3, 135 - 78 = 57, so
  // icons are two steps apart.
  EXPECT_FLOAT_EQ(turbo.child(0)->localPosition().x, -33.0f);
  EXPECT_FLOAT_EQ(turbo.child(1)->localPosition().x, 57.0f);
  auto* f = fila(1, "TURBO I");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->tipo, 1);
  // Ids count from 1, so 8 is iron, the eighth name in elemento, and three of it are needed. The
  // third pair holds -1, the mark of an unused one, as this recipe has two elements.
  EXPECT_EQ(f->powerUpsAComprar[0][0], 8);
  EXPECT_EQ(f->powerUpsAComprar[1][0], 3);
  EXPECT_EQ(f->powerUpsAComprar[0][2], -1);
  // The skill slots carry the rows' names.
  EXPECT_EQ(perfil->nombreHabilidades[0], "TURBO I");
  // Slots run on from page to page: the nine rows of page 1 take slots 0 to 8, so slot 9 is the
  // first row of the next page.
  EXPECT_EQ(perfil->nombreHabilidades[9], "PROTECTION I");
  EXPECT_EQ(perfil->nombreElementos[0], "Gold");
}

TEST_F(Laboratorio, BuyAndSpecialRowsCarryTheirPackAndIndex) {
  auto* misiles = fila(4, "10 MISSILES");
  ASSERT_NE(misiles, nullptr);
  EXPECT_EQ(misiles->tipo, 2);
  // The pack is what one purchase adds to the profile. The first pair holds the good's id, 90, and
  // the price of the whole pack, 100.
  EXPECT_EQ(misiles->cantidadElementosEnCuestion, 10);
  EXPECT_EQ(misiles->powerUpsAComprar[0][0], 90);
  EXPECT_EQ(misiles->powerUpsAComprar[1][0], 100);
  auto* torrent = fila(5, "TORRENT");  // "0 " taken off the shown name
  ASSERT_NE(torrent, nullptr);
  EXPECT_FALSE(torrent->esMaterial);
  // The index of a special is its id less 93: TORRENT is 93 and gives 0, EXTINCTION gives 9. It
  // selects the count in cantidadEspeciales.
  EXPECT_EQ(torrent->IdSpecialUps(), 0);
  EXPECT_EQ(torrent->powerUpsAComprar[0][0], 93);
  EXPECT_EQ(torrent->cantidadElementosEnCuestion, 0);
  EXPECT_EQ(torrent->textoFila(), "TORRENT");
  auto* extincion = fila(5, "EXTINCTION");
  ASSERT_NE(extincion, nullptr);
  EXPECT_EQ(extincion->IdSpecialUps(), 9);
  // The special's name label under its icon is empty.
  engine::Transform& icono = *extincion->transform().child(0);
  bool hayNombre = false;
  // Looks at all the labels below the icon, hidden ones included. A blank, an empty text and the
  // figure 700 may be there; anything else would be a name.
  for (auto* t : icono.gameObject().getComponentsInChildren<engine::ui::Text>(true))
    hayNombre = hayNombre || (t->text != " " && !t->text.empty() && t->text != "700");
  EXPECT_FALSE(hayNombre);
}

TEST_F(Laboratorio, ThePagerStopsAtBothEnds) {
  auto* pager = componente<controlaMenusWeaponsLab>("canvasLabweapons");
  ASSERT_NE(pager, nullptr);
  // One digit per page, 1 for shown. Comparing the whole string also proves that no second page
  // stays visible.
  auto visibles = [&] {
    std::string s;
    for (int n = 1; n <= 5; ++n) s += pagina(n)->activeSelf() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(visibles(), "10000");
  EXPECT_EQ(texto("infoCombinatoriaPowerups"), "LAB MENU WEAPONS 1");
  // Already on the first page, so going back must leave the index at 0 and not take it below.
  pager->menuAtras();
  EXPECT_EQ(pager->menuActivo, 0);
  pager->menuAdelante();
  pager->menuAdelante();
  EXPECT_EQ(visibles(), "00100");
  EXPECT_EQ(texto("infoCombinatoriaPowerups"), "LAB MENU WEAPONS 3");
  // "1" makes page 1 the current page: the title and the next page follow it.
  pager->activarSiempreMenu1();
  EXPECT_EQ(visibles(), "10000");
  EXPECT_EQ(pager->menuActivo, 0);
  EXPECT_EQ(texto("infoCombinatoriaPowerups"), "LAB MENU WEAPONS 1");
  pager->menuAdelante();
  EXPECT_EQ(visibles(), "01000");
  // From index 1, four steps would reach 5; the pager has to stop at 4, the last page.
  for (int i = 0; i < 4; ++i) pager->menuAdelante();
  EXPECT_EQ(pager->menuActivo, 4);
  EXPECT_EQ(visibles(), "00001");
}

TEST_F(Laboratorio, CraftingNeedsEveryElementAndHappensOnce) {
  elemento("Hierro") = 2;  // TURBO I needs 3 iron and 2 copper
  elemento("Cobre") = 5;
  fila(1, "TURBO I")->getItemEvento();
  EXPECT_TRUE(activo("dialogoSiNo"));
  EXPECT_EQ(texto("comprar"), "MANUFACTURE TURBO I ?");
  si->siComprar();
  EXPECT_TRUE(activo("aviso"));
  EXPECT_EQ(texto("faltan"), "YOU NEED: 1 IRON");
  // A refused craft spends nothing, not even the element there was enough of.
  EXPECT_EQ(elemento("Cobre"), 5);
  EXPECT_FALSE(perfil->encontrarHabilidad("TURBO I"));

  elemento("Hierro") = 7;
  // The row is still held by the button after the refusal, so yes can be pressed again without
  // another tap. Now 7 - 3 leaves 4 iron and 5 - 2 leaves 3 copper.
  si->siComprar();
  EXPECT_TRUE(perfil->encontrarHabilidad("TURBO I"));
  EXPECT_EQ(elemento("Hierro"), 4);
  EXPECT_EQ(elemento("Cobre"), 3);
  EXPECT_FALSE(activo("dialogoSiNo"));

  fila(1, "TURBO I")->getItemEvento();
  // What is left, 4 iron and 3 copper, would pay for a second one. The skill already owned is what
  // refuses it, and nothing is spent.
  si->siComprar();
  EXPECT_EQ(texto("faltan"), "YOU ALREADY HAVE TURBO I");
  EXPECT_EQ(elemento("Hierro"), 4);
  EXPECT_EQ(elemento("Cobre"), 3);
}

TEST_F(Laboratorio, ASkillInNoSlotIsRefusedAndSpendsNothing) {
  elemento("Hierro") = 9;
  elemento("Cobre") = 9;
  // There are more than enough elements, so the lost name is the only reason left to refuse.
  // Without a slot there is nowhere to record the skill, and spending would lose the elements.
  perfil->nombreHabilidades[0] = "-1";  // the slot lost its name
  fila(1, "TURBO I")->getItemEvento();
  si->siComprar();
  EXPECT_TRUE(activo("aviso"));
  EXPECT_EQ(texto("faltan"), "TURBO I: NONE");
  EXPECT_EQ(elemento("Hierro"), 9);
}

// The slots are named in the language the map was loaded with; a row shown in the
// other language crafts the same slot's skill, and the world gate then finds it.
TEST_F(Laboratorio, ARowInTheOtherLanguageCraftsTheSlotsSkill) {
  elemento("Hierro") = 4;  // ATMOSPHERE BREAKER I needs 4 iron and 3 carbon
  elemento("Carbon") = 3;
  auto* fila2 = fila(2, "ATMOSPHERE BREAKER I");
  ASSERT_NE(fila2, nullptr);
  int ranura = -1;
  ASSERT_FALSE(habilidades::tieneHabilidad(*perfil, "ATMOSPHERE BREAKER I", &ranura));
  ASSERT_EQ(perfil->nombreHabilidades[static_cast<size_t>(ranura)], "ATMOSPHERE BREAKER I");
  // Gives the button the recipe of the English row under its Spanish name, as if the page had been
  // shown in the other language.
  si->recibirFila("ROMPEDOR ATMOSFERA I", fila2->powerUpsAComprar, fila2->IdSpecialUps(),
                  fila2->cantidadElementosEnCuestion);
  si->siComprar();
  EXPECT_EQ(perfil->cantidadHabilidades[static_cast<size_t>(ranura)], 1);
  // Exactly the amounts needed were set, so both counts end at zero: the recipe was charged once.
  EXPECT_EQ(elemento("Hierro"), 0);
  EXPECT_EQ(elemento("Carbon"), 0);
  EXPECT_TRUE(habilidades::tieneHabilidad(*perfil, "ROMPEDOR ATMOSFERA I"));
  EXPECT_TRUE(habilidades::tieneHabilidad(*perfil, "ATMOSPHERE BREAKER I"));
  // Another skill's name never answers for this slot.
  perfil->nombreHabilidades[static_cast<size_t>(ranura)] = "TURBO II";
  EXPECT_EQ(habilidades::ranuraHabilidad(*perfil, "ROMPEDOR ATMOSFERA I"), -1);
}

struct CasoCompra {
  const char* nombre;
  float dinero;
  // The pilot's load limit. The missiles aboard count one unit each towards it, and so do the ten
  // of the pack.
  int capacidad;
  int cargaMisiles;
  bool comprado;
  const char* faltan;  // the short-of-money text, or "" when not shown
};
class CompraMisiles : public Laboratorio, public ::testing::WithParamInterface<CasoCompra> {};

TEST_P(CompraMisiles, WithinMoneyAndLoad) {
  const CasoCompra& c = GetParam();
  perfil->dinero = c.dinero;
  perfil->capacidad = c.capacidad;
  perfil->misiles = c.cargaMisiles;
  fila(4, "10 MISSILES")->getItemEvento();
  EXPECT_EQ(texto("comprar"), "BUY 10 MISSILES ?");
  si->siComprar();
  EXPECT_EQ(perfil->misiles, c.cargaMisiles + (c.comprado ? 10 : 0));
  EXPECT_FLOAT_EQ(perfil->dinero, c.dinero - (c.comprado ? 100.0f : 0.0f));
  // A refusal shows its own notice: the load notice is expected only when nothing was bought and
  // no money text is due.
  EXPECT_EQ(activo("noExcederCapacidad"), !c.comprado && std::string(c.faltan).empty());
  if (*c.faltan) {
    EXPECT_EQ(texto("faltan"), c.faltan);
  }
  if (c.comprado) {
    EXPECT_EQ(texto("dineroRestante"), "CASH : " + engine::formatShortest(c.dinero - 100.0f));
  }
}

// 190 aboard plus 10 is exactly the 200 allowed, while 191 would make 201. With 99.5 in cash the
// price of 100 is short by 0.5, and the text has to keep the fraction.
INSTANTIATE_TEST_SUITE_P(Casos, CompraMisiles,
                         ::testing::Values(CasoCompra{"JustoLaCapacidad", 100, 200, 190, true, ""},
                                           CasoCompra{"UnoDeMas", 100, 200, 191, false, ""},
                                           CasoCompra{"FaltaMedio", 99.5f, 200, 0, false, "YOU NEED: CASH 0.5"},
                                           CasoCompra{"Sobra", 1000, 500, 0, true, ""}),
                         [](const auto& i) { return i.param.nombre; });

TEST_F(Laboratorio, TheSpecialPurchaseExample) {
  perfil->dinero = 2000;
  perfil->capacidad = 100;
  perfil->misiles = 40;
  compra::DatosFila d = compra::datosVacios();
  d[0][0] = 93 + 9;
  d[1][0] = 1000;
  // Both limits are met exactly: two at 1000 cost the whole 2000, and 2 * 30 plus the 40 missiles
  // aboard fill the capacity of 100. The last argument is the starting amount, which the typed 2
  // replaces.
  si3->recibirFila("EXTINCTION", d, 9, 0);  // weight 30
  teclear("2");
  si3->siComprar();
  EXPECT_EQ(perfil->cantidadEspeciales[9], 2);
  EXPECT_FLOAT_EQ(perfil->dinero, 0.0f);
  EXPECT_FALSE(activo("dialogoComprarSpecials"));
}

struct CasoEspecial {
  const char* nombre;
  const char* fila;      // the row tapped on page 5
  const char* cantidad;  // typed
  float dinero;
  // The stock starts at zero in the loaded profile, so this is also the number bought.
  int stock;             // of that special afterwards
  float dineroDespues;
  const char* aviso3;    // text of the notice, "" when none
};
class CompraEspecial : public Laboratorio, public ::testing::WithParamInterface<CasoEspecial> {};

TEST_P(CompraEspecial, ChecksAmountMoneyAndLoad) {
  const CasoEspecial& c = GetParam();
  perfil->dinero = c.dinero;
  // No missiles or bombs are aboard, so the weight of the specials alone is set against this
  // limit.
  perfil->capacidad = 1000;
  auto* f = fila(5, c.fila);
  ASSERT_NE(f, nullptr);
  f->getItemEvento();
  EXPECT_TRUE(activo("dialogoComprarSpecials"));
  teclear(c.cantidad);
  si3->siComprar();
  // The count is looked up with the row's own index, the same one the tap handed to the button.
  EXPECT_EQ(perfil->cantidadEspeciales[static_cast<size_t>(f->IdSpecialUps())], c.stock);
  EXPECT_FLOAT_EQ(perfil->dinero, c.dineroDespues);
  if (*c.aviso3) {
    EXPECT_TRUE(activo("aviso3"));
    EXPECT_EQ(texto("faltan3"), c.aviso3);
  } else {
    EXPECT_FALSE(activo("aviso3"));
  }
}

// Three cost 900 and leave 100; four cost 1200, which is 200 short. 67 weigh 67 * 15 = 1005, over
// the load of 1000 though the money is there. CantidadEnorme breaks both limits and reports the
// cash, so money comes before load; its shortage is 2147483647 * 300 - 2000 = 644245092100, which
// needs more than 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Casos, CompraEspecial,
    ::testing::Values(
        // Torrent: price 300, weight 15.
        CasoEspecial{"Tres", "TORRENT", "3", 1000, 3, 100, ""},
        CasoEspecial{"SinDineroParaTodos", "TORRENT", "4", 1000, 0, 1000, "YOU NEED: CASH 200"},
        CasoEspecial{"SinDineroNiParaUno", "TORRENT", "2", 100, 0, 100, "YOU NEED: CASH 500"},
        CasoEspecial{"DemasiadoPeso", "TORRENT", "67", 100000, 0, 100000, "YOU ARE EXCEEDING YOUR CURRENT CAPACITY"},
        CasoEspecial{"CantidadEnorme", "TORRENT", "2147483647", 2000, 0, 2000, "YOU NEED: CASH 644245092100"},
        // Weight x amount in 64 bits: 15 x 2147483647 is far over the load, never wrapped under it.
        CasoEspecial{"PesoEnorme", "TORRENT", "2147483647", 1e15f, 0, 1e15f, "YOU ARE EXCEEDING YOUR CURRENT CAPACITY"},
        CasoEspecial{"NoCabeEnUnInt", "TORRENT", "99999999999", 2000, 0, 2000, "WRONG NUMBER"},
        CasoEspecial{"Letras", "TORRENT", "abc", 2000, 0, 2000, "WRONG NUMBER"},
        CasoEspecial{"Decimales", "TORRENT", "1.5", 2000, 0, 2000, "WRONG NUMBER"},
        // An empty field right after the tap keeps the tap's amount 0: nothing added, nothing paid.
        CasoEspecial{"CampoVacio", "TORRENT", "", 2000, 0, 2000, ""},
        CasoEspecial{"Negativo", "TORRENT", "-3", 2000, 0, 2000, ""}),
    [](const auto& i) { return i.param.nombre; });

TEST_F(Laboratorio, ASpecialWithoutAKnownWeightIsNeverBought) {
  perfil->dinero = 5000;
  perfil->capacidad = 1000;
  compra::DatosFila d = compra::datosVacios();
  d[0][0] = 93;
  d[1][0] = 10;
  // Money and load would allow the purchase and the index 0 is a real special. The weight,
  // however, is looked up by the name, and without one the load cannot be checked, so the purchase
  // is refused with a notice.
  si3->recibirFila("0 TORRENT", d, 0, 0);  // a name that matches no special
  teclear("1");
  si3->siComprar();
  EXPECT_EQ(perfil->cantidadEspeciales[0], 0);
  EXPECT_FLOAT_EQ(perfil->dinero, 5000.0f);
  EXPECT_TRUE(activo("aviso3"));
}

TEST_F(Laboratorio, GoodsBetweenTheElementsAndTheMissilesDoNothing) {
  perfil->dinero = 5000;
  const int misiles = perfil->misiles;
  compra::DatosFila d = compra::datosVacios();
  // Id 50 falls in the range 26 to 89, the kind of row that does nothing. Pressing yes must
  // neither charge the 10 nor add to the missiles, and it shows no notice either.
  d[0][0] = 50;
  d[1][0] = 10;
  si->recibirFila("50 SCRAP", d, -1, 50);
  si->siComprar();
  EXPECT_FLOAT_EQ(perfil->dinero, 5000.0f);
  EXPECT_EQ(perfil->misiles, misiles);
  EXPECT_FALSE(activo("aviso"));
  EXPECT_FALSE(activo("noExcederCapacidad"));
}

}  // namespace
