/*
 * Fills the menu's labels once, at start, from a language table. A table already set in objIdioma
 * is used first, otherwise the active object "objetoIdioma" supplies it, and without either the
 * labels are left alone.
 */
#include "interface/traducirMenu.hpp"

#include "core/escena.hpp"

void traducirMenu::start() {
  // A menu that comes in a template finds the scene's table by its name.
  if (!objIdioma)
    if (engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos))
      objIdioma = o->getComponent<class_idiomas>();
  class_idiomas* tabla = objIdioma.get();
  if (!tabla) {
    engine::logWarning("traducirMenu on \"", gameObject().name(), "\" has no text table; its labels keep their text");
    return;
  }
  // Pairs hold pointers to the label references and to the table's strings, so no text is copied
  // to build the list. A new label needs one more pair here, and the loop skips labels that are
  // not set.
  const std::pair<engine::Ref<engine::ui::Text>*, const std::string*> pares[] = {
      {&continuar, &tabla->continuar}, {&status, &tabla->status},         {&elementos, &tabla->elementos},
      {&controles, &tabla->controles}, {&graficos, &tabla->graficos},     {&quitar, &tabla->salir},
      {&caja, &tabla->cajaElementos}};
  for (const auto& [etiqueta, texto] : pares)
    if (engine::ui::Text* t = etiqueta->get()) t->setText(*texto);
}

ENGINE_TYPE(traducirMenu) {
  t.field("continuar", &traducirMenu::continuar, engine::NotStored);
  t.field("status", &traducirMenu::status, engine::NotStored);
  t.field("elementos", &traducirMenu::elementos, engine::NotStored);
  t.field("controles", &traducirMenu::controles, engine::NotStored);
  t.field("graficos", &traducirMenu::graficos, engine::NotStored);
  t.field("quitar", &traducirMenu::quitar, engine::NotStored);
  t.field("caja", &traducirMenu::caja, engine::NotStored);
  t.field("objIdioma", &traducirMenu::objIdioma, engine::NotStored);
}
