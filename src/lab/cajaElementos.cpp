/*
 * Builds a 5 x 5 grid of cells from a template and then keeps counts, labels and visibility in
 * step. start fills the key, name and description lists first, because construir reads them by
 * cell index, and turns to the profile only once the cells exist. The records in matrixElementos
 * hold the counts, while each cell object carries a copy that pintarCantidad refreshes. Later
 * changes come in through addElemento, which adds one, or mostrarCeldaElemento, which sets a
 * count.
 */
#include "lab/cajaElementos.hpp"

#include <limits>

#include "core/clavesElementos.hpp"
#include "core/escena.hpp"
#include "engine/assets.hpp"
#include "engine/resources.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/class_elementos.hpp"
#include "lab/elementos_rules.hpp"
#include "ship/portadores.hpp"

using engine::GameObject;

namespace {
const char* const kPlantilla = "elementosCombinarTransparentes/imageElementos";
const char* const kSprites = "elementosCombinarTransparentes/imagenesElementos/";

// Gives null when the object, its child i or that child's text is missing. In a cell, child 0 is
// the name and child 1 the count, so the template's child order matters.
engine::ui::Text* textoHijo(GameObject* o, size_t i) {
  if (!o) return nullptr;
  auto hijos = o->transform().children();
  if (i >= hijos.size()) return nullptr;
  return hijos[i]->gameObject().getComponent<engine::ui::Text>();
}
}  // namespace

void cajaElementos::start() {
  if (GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos)) objIdioma = o->getComponent<class_idiomas>();
  listasDeElementos.assign(clavesElementos::claves.begin(), clavesElementos::claves.end());
  listasDeElementosIdioma.clear();
  listasDeElementosDescripcion.clear();
  for (const std::string& k : listasDeElementos) {
    // Without a language table the key itself serves as both name and description.
    listasDeElementosIdioma.push_back(objIdioma ? objIdioma->texto(k) : k);
    listasDeElementosDescripcion.push_back(objIdioma ? objIdioma->texto(clavesElementos::claveDescripcion(k)) : k);
  }
  construir();
  mostrarElementos();
  if (tipoCaja == 1) {
    objItemsNave = portadores::perfilMapa();
    if (itemsNave* p = objItemsNave.get()) {
      // The box registers first, so the profile already knows it when the repaint is asked for.
      p->CajaElementosQuimicoVender(engine::Ref<GameObject>(&gameObject()));
      p->rellenarMatrixGraficaVender();
    }
  } else if (itemsNave* p = portadores::perfilMapa(); p && p->CajaElementosQuimico() == &gameObject()) {
    // The profile's status box shows the counts from the start.
    p->rellenarMatrixGrafica();
  }
}

// The flag lets a second call add no duplicate cells. Without a template the records are still
// filled, so counts are kept although nothing is drawn.
void cajaElementos::construir() {
  if (construida_) return;
  construida_ = true;
  engine::World& w = escena::mundo();
  GameObject* padre = menuOpcionesGraficas.empty() ? &gameObject() : escena::buscar(menuOpcionesGraficas);
  if (!padre) {
    engine::logWarning("cajaElementos: no object \"", menuOpcionesGraficas, "\" to hold the cells");
    padre = &gameObject();
  }
  const engine::Template plantilla{kPlantilla};
  const bool hayPlantilla = engine::Resources::templateExists(plantilla.path);
  if (!hayPlantilla) engine::logWarning("cajaElementos: no cell template \"", kPlantilla, "\"");
  for (int i = 0; i < LADO; ++i)
    for (int j = 0; j < LADO; ++j) {
      // Row by row: i = 2, j = 3 gives 5 * 2 + 3 = 13, and celda(13) goes back with 13 / 5 = 2 and
      // 13 % 5 = 3.
      const int k = LADO * i + j;
      const size_t ks = static_cast<size_t>(k);
      registroElemento& r = matrixElementos[static_cast<size_t>(i)][static_cast<size_t>(j)];
      r.id = k;
      r.orden = -1;
      r.x = i;
      r.y = j;
      r.nombre = ks < listasDeElementos.size() ? listasDeElementos[ks] : std::string();
      r.descripcion = ks < listasDeElementosDescripcion.size() ? listasDeElementosDescripcion[ks] : std::string();
      r.cantidadElmentos = 0;
      if (!hayPlantilla) continue;
      const glm::vec3 pos = elementos::posicionCelda(horizontal, vertical, k);
      GameObject* c = w.instantiate(plantilla, pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      if (!c) continue;
      c->transform().setParent(&padre->transform(), false);
      // The position is an offset inside the parent, so it is set as a local one once the cell
      // hangs there.
      c->transform().setLocalPosition(pos);
      r.elementoQuimico = c;
      if (auto* img = c->getComponent<engine::ui::Image>()) img->sprite = engine::Sprite::load(kSprites + r.nombre);
      const std::string nombreCorto =
          ks < listasDeElementosIdioma.size() ? engine::utf8DropFirst(listasDeElementosIdioma[ks], 8) : std::string();
      if (engine::ui::Text* t = textoHijo(c, 0)) t->setText(nombreCorto);
      pintarCantidad(r);
      auto* celdaC = c->getComponent<class_elementos>();
      if (!celdaC) celdaC = c->addComponent<class_elementos>();
      // pintarCantidad above may have run before this component existed, so the count is copied
      // here as well.
      celdaC->cantidadElmentos = r.cantidadElmentos;
      celdaC->nombre = nombreCorto;
      celdaC->descripcion = r.descripcion;
      celdaC->id = k;
      celdaC->x = i;
      celdaC->y = j;
      celdaC->textoNombre = textoHijo(c, 0);
      celdaC->textoCantidad = textoHijo(c, 1);
      auto* evento = c->getComponent<engine::ui::EventTrigger>();
      if (!evento) evento = c->addComponent<engine::ui::EventTrigger>();
      // The listener holds a Ref and checks it on each click, so a cell that is gone does nothing.
      // The mode is captured here: changing tipoCaja later does not alter the taps of cells
      // already built.
      engine::Ref<class_elementos> ref = celdaC;
      const bool venta = tipoCaja == 1;
      evento->addListener(engine::ui::PointerEventType::PointerClick, [ref, venta](engine::ui::PointerEvent&) {
        if (class_elementos* e = ref.get()) venta ? e->getVenta() : e->getDescripcion();
      });
    }
}

// Refreshes the label and the component's copy of the count but not the visibility, which the
// callers handle.
void cajaElementos::pintarCantidad(registroElemento& r) {
  GameObject* c = r.elementoQuimico.get();
  if (!c) return;
  if (engine::ui::Text* t = textoHijo(c, 1)) t->setText(std::to_string(r.cantidadElmentos));
  if (auto* e = c->getComponent<class_elementos>()) e->cantidadElmentos = r.cantidadElmentos;
}

void cajaElementos::mostrarElementos() {
  for (auto& fila : matrixElementos)
    for (auto& r : fila)
      if (GameObject* c = r.elementoQuimico.get()) c->setActive(r.cantidadElmentos > 0);
}

void cajaElementos::addElemento(const std::string& elemento) {
  for (auto& fila : matrixElementos)
    for (auto& r : fila)
      if (r.nombre == elemento) {
        // Stops at the largest int; a wrap to a negative count would hide the cell. A key that
        // matches no record changes nothing.
        if (r.cantidadElmentos < std::numeric_limits<int>::max()) ++r.cantidadElmentos;
        pintarCantidad(r);
      }
  mostrarElementos();
}

void cajaElementos::mostrarCeldaElemento(int i, int j, int cantidad) {
  if (i < 0 || j < 0 || i >= LADO || j >= LADO) return;
  registroElemento& r = matrixElementos[static_cast<size_t>(i)][static_cast<size_t>(j)];
  // The count is kept even when the cell has no object to show it.
  r.cantidadElmentos = cantidad;
  GameObject* c = r.elementoQuimico.get();
  if (!c) return;
  c->setActive(cantidad > 0);
  // A hidden cell keeps its old number, and the next count above 0 repaints it.
  if (cantidad > 0) pintarCantidad(r);
}

GameObject* cajaElementos::celda(int k) const {
  // Tested before the division, since -1 / 5 is 0 but -1 % 5 is -1, which as a size_t would index
  // far outside the row.
  if (k < 0 || k >= LADO * LADO) return nullptr;
  return matrixElementos[static_cast<size_t>(k / LADO)][static_cast<size_t>(k % LADO)].elementoQuimico.get();
}

ENGINE_TYPE(cajaElementos) {
  using C = cajaElementos;
  t.field("menuOpcionesGraficas", &C::menuOpcionesGraficas);
  t.field("horizontal", &C::horizontal);
  t.field("vertical", &C::vertical);
  t.field("tipoCaja", &C::tipoCaja);
  t.op("mostrarElementos", &C::mostrarElementos);
  // An argument that is not an integer selects mode 0.
  t.op("tipoSeleccionCaja", [](C& c, const engine::Json& a) { c.tipoSeleccionCaja(a.is_number_integer() ? a.get<int>() : 0); });
  t.op("addElemento", [](C& c, const engine::Json& a) {
    if (a.is_string()) c.addElemento(a.get<std::string>());
  });
}
