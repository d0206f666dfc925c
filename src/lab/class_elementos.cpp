#include "lab/class_elementos.hpp"

#include "core/escena.hpp"
#include "engine/text.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/venderElementos.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

using engine::GameObject;

namespace {
engine::ui::Text* textoDe(const char* nombre) {
  GameObject* o = escena::buscar(nombre);
  return o ? o->getComponent<engine::ui::Text>() : nullptr;
}
}  // namespace

void class_elementos::awake() {
  elementoQuimico = &gameObject();
  estaImagen = gameObject().getComponent<engine::ui::Image>();
}

void class_elementos::start() { buscarReferencias(); }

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
  info = textoDe("info");
  if (!info) return;
  if (infoCanvasElementos) {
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
  if (engine::ui::Text* t = textoDe("info"))
    t->setText("Vender : " + std::to_string(perfil->cantidadElemento(static_cast<size_t>(id))));
  std::string nombreElemento = id >= 0 && static_cast<size_t>(id) < perfil->nombreElementos.size()
                                   ? perfil->nombreElementos[static_cast<size_t>(id)]
                                   : std::string();
  if (nombreElemento.empty()) nombreElemento = nombre;
  if (venderElementos* dialogo = escena::buscarTipo<venderElementos>())
    dialogo->preguntar(nombreElemento);
  perfil->IdObjetoAVender(id);
  if (GameObject* aviso = avisoVender.get()) {
    aviso->setActive(true);
    if (engine::Transform* padre = aviso->transform().parent()) padre->gameObject().setActive(true);
  }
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
