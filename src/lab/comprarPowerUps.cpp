/*
 * Puts the localized words on the lab's yes/no dialog at start, and afterwards hides the dialog or
 * the notice when asked.
 */
#include "lab/comprarPowerUps.hpp"

#include "core/escena.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"

void comprarPowerUps::start() {
  engine::GameObject* o = escena::buscar("objetoIdioma");
  class_idiomas* tabla = o ? o->getComponent<class_idiomas>() : nullptr;
  // Each string is both the object's name in the scene and its key in the language table. Without
  // a table the key itself is shown.
  for (const char* clave : {"comprar", "si", "no"})
    if (engine::GameObject* l = escena::buscar(clave))
      if (auto* t = l->getComponentInChildren<engine::ui::Text>(true)) t->setText(tabla ? tabla->texto(clave) : clave);
  if (!dialogoSiNo) dialogoSiNo = escena::buscar("dialogoSiNo");
}

void comprarPowerUps::noComprar() {
  if (dialogoSiNo) dialogoSiNo->setActive(false);
}

void comprarPowerUps::incompletoOk() {
  // The notice is looked up on each call, unlike the dialog, whose reference is kept from start.
  if (engine::GameObject* a = escena::buscar("aviso")) a->setActive(false);
}

ENGINE_TYPE(comprarPowerUps) {
  t.field("dialogoSiNo", &comprarPowerUps::dialogoSiNo);
  t.op("noComprar", &comprarPowerUps::noComprar);
  t.op("incompletoOk", &comprarPowerUps::incompletoOk);
  t.op("siComprar", &comprarPowerUps::siComprar);
}
