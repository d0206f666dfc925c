#include "lab/comprarPowerUps.hpp"

#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"

namespace {
engine::GameObject* buscarTodo(std::string_view nombre) {
  return engine::World::exists() ? engine::World::current().find(nombre, true) : nullptr;
}
}  // namespace

void comprarPowerUps::start() {
  engine::GameObject* o = buscarTodo("objetoIdioma");
  class_idiomas* tabla = o ? o->getComponent<class_idiomas>() : nullptr;
  for (const char* clave : {"comprar", "si", "no"})
    if (engine::GameObject* l = buscarTodo(clave))
      if (auto* t = l->getComponentInChildren<engine::ui::Text>(true)) t->setText(tabla ? tabla->texto(clave) : clave);
  if (!dialogoSiNo) dialogoSiNo = buscarTodo("dialogoSiNo");
}

void comprarPowerUps::noComprar() {
  if (dialogoSiNo) dialogoSiNo->setActive(false);
}

void comprarPowerUps::incompletoOk() {
  if (engine::GameObject* a = buscarTodo("aviso")) a->setActive(false);
}

ENGINE_TYPE(comprarPowerUps) {
  t.field("dialogoSiNo", &comprarPowerUps::dialogoSiNo);
  t.op("noComprar", &comprarPowerUps::noComprar);
  t.op("incompletoOk", &comprarPowerUps::incompletoOk);
  t.op("siComprar", &comprarPowerUps::siComprar);
}
