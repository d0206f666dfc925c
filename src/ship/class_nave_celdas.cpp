// class_nave: the cells of the stage's element grid. The cell behaviour
// (`class_elementos`, in the element box's code) is reached through its
// registered name, so the ship does not depend on the lab.
#include "engine/assets.hpp"
#include "engine/registry.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "ship/class_nave.hpp"

using engine::GameObject;

namespace {
// Finds the cell's component by comparing registered type names, skipping components without type
// info. The first match wins, and null means the cell has none yet.
engine::Component* celdaDe(GameObject& celda) {
  for (auto& c : celda.components())
    if (c->typeInfo() && c->typeInfo()->name == "class_elementos") return c.get();
  return nullptr;
}
}  // namespace

// Meant to run once per cell, since each call appends another trigger entry; contarCeldaElemento
// handles later changes of amount.
void class_nave::prepararCeldaElemento(GameObject& celda, size_t idx, int cantidad) {
  // Each list is checked against its own size, so an idx past the end gives empty text, and an
  // empty key leaves the cell's sprite as it was.
  const std::string clave = idx < listasDeElementos.size() ? listasDeElementos[idx] : std::string();
  if (auto* img = celda.getComponent<engine::ui::Image>(); img && !clave.empty())
    img->sprite = engine::Sprite::load("elementosCombinarTransparentes/imagenesElementos/" + clave);
  engine::Component* c = celdaDe(celda);
  if (!c) c = celda.addComponent("class_elementos");
  if (!c) return;
  // The first 8 characters of the localized entry are dropped, so a 12-character entry leaves a
  // name of 4.
  const std::string nombre = idx < listasDeElementosIdioma.size() ? engine::utf8DropFirst(listasDeElementosIdioma[idx], 8) : "";
  const std::string descripcion = idx < listasDeElementosDescripcion.size() ? listasDeElementosDescripcion[idx] : "";
  engine::Json valores = {{"id", static_cast<int>(idx)},
                          {"cantidadElmentos", cantidad},
                          {"nombre", nombre},
                          {"descripcion", descripcion}};
  // An error is logged but does not stop the set-up: the trigger below is still added.
  const std::string error = engine::overwriteFromJsonValue(*c, valores, nullptr, false);
  if (!error.empty()) engine::logWarning("class_nave: element cell ", idx, ": ", error);
  auto* evento = celda.getComponent<engine::ui::EventTrigger>();
  if (!evento) evento = celda.addComponent<engine::ui::EventTrigger>();
  engine::ui::EventTrigger::Entry entrada;
  // The target method is given by name, which keeps this file free of the class's header.
  entrada.calls.push_back({engine::Ref<GameObject>(&celda), "class_elementos", "getDescripcion", engine::Json()});
  evento->triggers.push_back(std::move(entrada));
}

void class_nave::contarCeldaElemento(GameObject& celda, int cantidad) {
  // Passes just the amount, under the same key spelling as above; a cell without the component is
  // left alone.
  if (engine::Component* c = celdaDe(celda)) engine::overwriteFromJsonValue(*c, {{"cantidadElmentos", cantidad}}, nullptr, false);
}
