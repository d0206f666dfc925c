/*
 * Handles the two taps of one cell in the element box: describing the element and starting its
 * sale. Both handlers first refill the missing scene references and then write to the "info" label
 * nearest the cell. The sale path reads the ship profile, records there which element is to be
 * sold, and only then shows the dialog and passes it the element's name.
 */
#include "lab/class_elementos.hpp"

#include "core/escena.hpp"
#include "engine/text.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/venderElementos.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

using engine::GameObject;

namespace {
// Depth-first search below `t`; `t` itself is not tested. An object awaiting destruction is passed
// over, but its children are still searched.
GameObject* enArbol(engine::Transform& t, std::string_view nombre) {
  for (engine::Transform* c : t.children()) {
    if (c->gameObject().name() == nombre && !c->gameObject().destroyPending()) return &c->gameObject();
    if (GameObject* o = enArbol(*c, nombre)) return o;
  }
  return nullptr;
}
// The label named `nombre` closest to the cell: under the cell's nearest
// ancestor that holds one (a scene may have other labels of that name, such
// as a menu's "info"), else anywhere in the scene.
engine::ui::Text* textoCercano(GameObject& celda, std::string_view nombre) {
  GameObject* o = nullptr;
  // The climb begins at the parent and stops at the first ancestor whose subtree has a match, so a
  // label beside the cell wins over one higher up.
  for (engine::Transform* t = celda.transform().parent(); t && !o; t = t->parent()) o = enArbol(*t, nombre);
  if (!o) o = escena::buscar(nombre);
  // The match is by name alone: if the object found has no Text, the result is null and no further
  // label is tried.
  return o ? o->getComponent<engine::ui::Text>() : nullptr;
}
}  // namespace

void class_elementos::awake() {
  elementoQuimico = &gameObject();
  estaImagen = gameObject().getComponent<engine::ui::Image>();
}

void class_elementos::start() { buscarReferencias(); }

// Fills only the references that are still empty, so it can run at start and again on every tap,
// including a tap that comes before start.
void class_elementos::buscarReferencias() {
  if (!objIdioma)
    if (GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos)) objIdioma = o->getComponent<class_idiomas>();
  if (!objPasarParametros) objPasarParametros = portadores::perfilMapa();
  if (!avisoVender) avisoVender = escena::buscar("avisoVender");
  if (!infoCanvasElementos) infoCanvasElementos = escena::buscar("infoCanvasElementos");
  if (!estaImagen) estaImagen = gameObject().getComponent<engine::ui::Image>();
  if (!elementoQuimicoImagen)
    if (GameObject* o = escena::buscar("elementoQuimicoImagen")) elementoQuimicoImagen = o->getComponent<engine::ui::Image>();
}

void class_elementos::getDescripcion() {
  buscarReferencias();
  info = textoCercano(gameObject(), "info");
  // Without a label the method ends before the canvas is opened, so no empty description appears.
  if (!info) return;
  if (infoCanvasElementos) {
    // The icon is set before the canvas is activated, so the canvas does not open with the
    // previous element's picture.
    if (elementoQuimicoImagen && estaImagen) elementoQuimicoImagen->sprite = estaImagen->sprite;
    infoCanvasElementos->setActive(true);
  }
  info->setText("INFO : " + descripcion);
}

void class_elementos::getVenta() {
  buscarReferencias();
  itemsNave* perfil = objPasarParametros.get();
  if (!perfil) {
    engine::logWarning("class_elementos: no ship profile to sell from");
    return;
  }
  if (engine::ui::Text* t = textoCercano(gameObject(), "info"))
    t->setText("Vender : " + std::to_string(perfil->cantidadElemento(static_cast<size_t>(id))));
  // The profile's name for this index is preferred; an index outside its list, or an empty entry,
  // falls back to the cell's own `nombre`.
  std::string nombreElemento = id >= 0 && static_cast<size_t>(id) < perfil->nombreElementos.size()
                                   ? perfil->nombreElementos[static_cast<size_t>(id)]
                                   : std::string();
  if (nombreElemento.empty()) nombreElemento = nombre;
  perfil->IdObjetoAVender(id);
  if (GameObject* aviso = avisoVender.get()) {
    aviso->setActive(true);
    // The parent is activated too, because an active object stays hidden under an inactive parent.
    if (engine::Transform* padre = aviso->transform().parent()) padre->gameObject().setActive(true);
  }
  // Asked once the dialog shows, so that its amount field can take the typing.
  if (venderElementos* dialogo = escena::buscarTipo<venderElementos>())
    dialogo->preguntar(nombreElemento);
}

ENGINE_TYPE(class_elementos) {
  using C = class_elementos;
  t.field("x", &C::x, engine::NotStored);
  t.field("y", &C::y, engine::NotStored);
  t.field("id", &C::id, engine::NotStored);
  t.field("orden", &C::orden, engine::NotStored);
  t.field("nombre", &C::nombre, engine::NotStored);
  t.field("descripcion", &C::descripcion, engine::NotStored);
  t.field("cantidadElmentos", &C::cantidadElmentos, engine::NotStored);
  t.op("getDescripcion", &C::getDescripcion);
  t.op("getVenta", &C::getVenta);
}
