// The element box in a small scene: where its cells sit, which show, the
// describe and sell taps, and the sale dialog's checks.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/cajaElementos.hpp"
#include "lab/class_elementos.hpp"
#include "lab/venderElementos.hpp"
#include "ship/itemsNave.hpp"

using engine::GameObject;

namespace {

// A small shop built from the pieces a sale needs: text table, profile, element box and sale
// dialog. They are joined largely by object names, so renaming an object here can break a link
// that no pointer shows. The world owns everything; the pointers last as long as the struct.
struct Tienda {
  engine::World world;
  class_idiomas* tabla = nullptr;
  itemsNave* perfil = nullptr;
  cajaElementos* caja = nullptr;
  venderElementos* dialogo = nullptr;
  engine::ui::InputField* campo = nullptr;
  GameObject* canvasVenta = nullptr;
  GameObject* aviso = nullptr;

  engine::ui::Text* texto(GameObject* padre, const char* nombre) {
    GameObject* o = world.createObject(nombre);
    if (padre) o->transform().setParent(&padre->transform(), false);
    return o->addComponent<engine::ui::Text>();
  }

  explicit Tienda(int tipoCaja, const char* idioma = "en") {
    engine::setLogQuiet(true);
    world.createScene("tienda");
    tabla = world.createObject("objetoIdioma")->addComponent<class_idiomas>();
    tabla->ajustarIdioma(idioma);
    perfil = world.createObject("pasarObjetosParametros")->addComponent<itemsNave>();
    GameObject* panel = world.createObject("panelElementos");
    caja = world.createObject("caja")->addComponent<cajaElementos>();
    // The panel is given by name, and this and the grid origin must be set before the first step,
    // when the box builds its cells.
    caja->menuOpcionesGraficas = "panelElementos";
    caja->horizontal = 100;
    caja->vertical = 400;
    // The tests use 0 for the box that describes or shows status and 1 for the one that sells; the
    // profile repaints them through separate calls.
    caja->tipoCaja = tipoCaja;
    (void)panel;
    texto(nullptr, "info");
    canvasVenta = world.createObject("CanvasAvisoVender");
    GameObject* avisoVender = world.createObject("avisoVender");
    avisoVender->transform().setParent(&canvasVenta->transform(), false);
    GameObject* d = world.createObject("dialogo");
    d->transform().setParent(&avisoVender->transform(), false);
    texto(d, "total");
    texto(d, "quieresVender");
    texto(d, "no2");
    texto(d, "si2");
    campo = world.createObject("entradaVenderElementos")->addComponent<engine::ui::InputField>();
    aviso = world.createObject("aviso2");
    texto(aviso, "textoAviso2");
    // The dialog comes after its labels, the amount field and the warning, so they all exist when
    // it is added.
    dialogo = d->addComponent<venderElementos>();
    // The sale canvas starts hidden, so finding it active later proves that a sell tap opened it.
    canvasVenta->setActive(false);
    world.stepFixedFrames(1);
    // Element 7 is the one the sales use; its price of 12.5 is what the expected totals are worked
    // out from.
    perfil->precioElementos[7] = 12.5f;
    perfil->nombreElementos[7] = "iron";
  }
  std::string textoDe(const char* nombre) {
    // The search includes inactive objects, so labels can be read while the dialog is closed. A
    // missing label gives a marker instead of an empty string, which a test could mistake for a
    // blank text.
    GameObject* o = world.find(nombre, true);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
};

}  // namespace

TEST(CajaElementos, CellsSitOnTheGridInElementOrder) {
  Tienda t(0);
  // Five cells make a row, 75 apart across and 78 apart downwards from (100, 400). Element 7 is
  // row 7 / 5 = 1, column 7 % 5 = 2, so it sits at 100 + 2 * 75 = 250 and 400 - 78 = 322.
  struct Row {
    int k;
    float x, y;
  } rows[] = {{0, 100, 400}, {4, 400, 400}, {7, 250, 322}, {12, 250, 244}, {24, 400, 88}};
  for (const auto& r : rows) {
    GameObject* c = t.caja->celda(r.k);
    ASSERT_NE(c, nullptr) << r.k;
    EXPECT_EQ(c->transform().parent(), &t.world.find("panelElementos")->transform());
    EXPECT_FLOAT_EQ(c->transform().localPosition().x, r.x) << r.k;
    EXPECT_FLOAT_EQ(c->transform().localPosition().y, r.y) << r.k;
    const auto& rec = t.caja->MatrixElementos()[static_cast<size_t>(r.k / 5)][static_cast<size_t>(r.k % 5)];
    EXPECT_EQ(rec.id, r.k);
    EXPECT_EQ(rec.orden, -1);
    auto* celda = c->getComponent<class_elementos>();
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(celda->id, r.k);
  }
  EXPECT_EQ(t.caja->MatrixElementos()[1][2].nombre, "elementoHierro");
  // The shown name is the text-table name without its first 8 characters.
  EXPECT_EQ(t.caja->celda(7)->getComponent<class_elementos>()->nombre,
            engine::utf8DropFirst(t.tabla->texto("elementoHierro"), 8));
  // Every cell starts hidden (count 0); a repaint shows the owned ones with their count.
  EXPECT_FALSE(t.caja->celda(7)->activeSelf());
  // The arguments are row, column and count. The count is painted on the cell's second child, and
  // adding one by name must raise both the record and the label from 4 to 5.
  t.caja->mostrarCeldaElemento(1, 2, 4);
  EXPECT_TRUE(t.caja->celda(7)->activeSelf());
  EXPECT_EQ(t.caja->celda(7)->transform().child(1)->gameObject().getComponent<engine::ui::Text>()->text, "4");
  t.caja->addElemento("elementoHierro");
  EXPECT_EQ(t.caja->MatrixElementos()[1][2].cantidadElmentos, 5);
  EXPECT_EQ(t.caja->celda(7)->transform().child(1)->gameObject().getComponent<engine::ui::Text>()->text, "5");
}

TEST(CajaElementos, DescribeTapShowsTheDescription) {
  Tienda t(0);
  t.caja->mostrarCeldaElemento(1, 2, 1);
  t.caja->celda(7)->getComponent<class_elementos>()->getDescripcion();
  EXPECT_EQ(t.textoDe("info"), "INFO : " + t.tabla->texto("elementoDescripcionHierro"));
}

TEST(CajaElementos, SellTapAsksInTheLanguageOfTheTable) {
  struct Row {
    const char* idioma;
    const char* antes;
  } rows[] = {{"en", ""}, {"es", "¿"}};
  for (const auto& r : rows) {
    Tienda t(1, r.idioma);
    t.perfil->cantElementos[7] = 5;
    // The repaint carries the profile's counts to the cells: element 7 has 5 and shows, element 6
    // has none and stays hidden.
    t.perfil->rellenarMatrixGraficaVender();
    EXPECT_TRUE(t.caja->celda(7)->activeSelf());
    EXPECT_FALSE(t.caja->celda(6)->activeSelf());
    t.caja->celda(7)->getComponent<class_elementos>()->getVenta();
    // The profile's name "iron" is put in capitals for the question, and only Spanish gets the
    // opening question mark.
    EXPECT_EQ(t.textoDe("quieresVender"), std::string(r.antes) + t.tabla->howsell + "IRON?") << r.idioma;
    EXPECT_EQ(t.textoDe("info"), "Vender : 5");
    // The tap leaves the chosen element's id in the profile, so the sale can tell which element
    // the typed amount is for.
    EXPECT_EQ(t.perfil->IdObjetoAVender(), 7);
    EXPECT_TRUE(t.canvasVenta->activeSelf());
  }
}

// Three at 12.5 make 37.5, so 100 becomes 137.5 and two remain. Zero is accepted and closes the
// dialog with nothing changed. Six is more than the five owned and leaves the total alone, while
// -3 does get a running total of -37.5 but is refused on yes. Text that isn't a number changes
// neither the total nor the profile.
TEST(CajaElementos, SaleSellsOrWarnsAndChangesNothing) {
  struct Row {
    const char* texto;
    int quedan;        // count after the yes button
    float dinero;      // money after
    const char* total;  // the running total while typed, after the money word ("" = unchanged)
    const char* aviso;  // the warning shown ("" = none)
  } rows[] = {
      {"3", 2, 137.5f, "37.5", ""},
      {"5", 0, 162.5f, "62.5", ""},  // everything: the cell goes
      {"0", 5, 100.0f, "0", ""},
      {"6", 5, 100.0f, "", "sincantidad IRON"},
      {"-3", 5, 100.0f, "-37.5", "cantidadmala"},
      {"abc", 5, 100.0f, "", "cantidadmala"},
      {"", 5, 100.0f, "", "cantidadmala"},
      {"-", 5, 100.0f, "", "cantidadmala"},
  };
  for (const auto& r : rows) {
    Tienda t(1);
    t.perfil->Dinero(100.0f);
    t.perfil->cantElementos[7] = 5;
    t.perfil->rellenarMatrixGraficaVender();
    t.caja->celda(7)->getComponent<class_elementos>()->getVenta();
    // The total is kept from before the amount is typed, because rows with an empty total expect
    // it to stay exactly so.
    const std::string antes = t.textoDe("total");
    // The field is set without its change event, so the total can only come from the explicit call
    // below.
    t.campo->setTextWithoutNotify(r.texto);
    t.dialogo->getTotal();
    const std::string total = *r.total ? t.tabla->cash + ": " + r.total : antes;
    EXPECT_EQ(t.textoDe("total"), total) << r.texto;
    t.dialogo->validarVenderElementos();
    EXPECT_EQ(t.perfil->cantElementos[7], r.quedan) << r.texto;
    EXPECT_FLOAT_EQ(t.perfil->Dinero(), r.dinero) << r.texto;
    std::string aviso = r.aviso;
    // The table's words aren't known when the rows are written, so the row holds a marker that is
    // swapped here for the real text.
    if (aviso == "cantidadmala") aviso = t.tabla->cantidadmala;
    if (aviso.rfind("sincantidad", 0) == 0) aviso = t.tabla->sincantidad + " IRON";
    EXPECT_EQ(t.aviso->activeSelf(), !aviso.empty()) << r.texto;
    if (!aviso.empty()) {
      EXPECT_EQ(t.textoDe("textoAviso2"), aviso) << r.texto;
      EXPECT_TRUE(t.canvasVenta->activeSelf()) << "the dialog stays for a new amount";
      t.dialogo->quitarAviso();
      EXPECT_FALSE(t.aviso->activeSelf());
    } else {
      // A completed sale closes the dialog and puts the amount and total back to 0, so the next
      // one doesn't open with old figures.
      EXPECT_FALSE(t.canvasVenta->activeSelf()) << r.texto;
      EXPECT_EQ(t.campo->text(), "0");
      EXPECT_EQ(t.textoDe("total"), t.tabla->cash + ": 0");
    }
    EXPECT_EQ(t.caja->celda(7)->activeSelf(), r.quedan > 0) << "a sold-out cell leaves its box";
  }
}

TEST(CajaElementos, ASaleRepaintsTheProfilesStatusBoxToo) {
  Tienda t(1);
  t.world.createObject("panelEstado");
  auto* estado = t.world.createObject("cajaEstado")->addComponent<cajaElementos>();
  estado->menuOpcionesGraficas = "panelEstado";
  estado->tipoCaja = 0;
  // The profile must know the status box before it can repaint it; the selling box is a separate
  // object with cells of its own.
  t.perfil->CajaElementosQuimico(&estado->gameObject());
  t.world.stepFixedFrames(1);  // the status box builds its cells
  t.perfil->cantElementos[7] = 5;
  t.perfil->rellenarMatrixGrafica();
  t.perfil->rellenarMatrixGraficaVender();
  ASSERT_NE(estado->celda(7), nullptr);
  ASSERT_TRUE(estado->celda(7)->activeSelf());
  t.caja->celda(7)->getComponent<class_elementos>()->getVenta();
  // The running total is never asked for here, so the sale has to read the amount from the field
  // itself. Selling all five must hide the cell in both boxes.
  t.campo->setTextWithoutNotify("5");
  t.dialogo->validarVenderElementos();
  EXPECT_EQ(t.perfil->cantElementos[7], 0);
  EXPECT_FALSE(estado->celda(7)->activeSelf()) << "the status box shows the sale";
  EXPECT_FALSE(t.caja->celda(7)->activeSelf());
}
