/*
 * Fills the room's labels once, on start: it finds the text table on "objetoIdioma", remembers the
 * table's language and copies its words into the Text under each named object.
 */
#include "ship/salvarCargar.hpp"

#include "core/escena.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"

void salvarCargar::start() {
  if (engine::GameObject* o = escena::buscar("objetoIdioma")) objIdioma = o->getComponent<class_idiomas>();
  class_idiomas* tabla = objIdioma.get();
  // Without a table the method ends here, and idiomaSeleccionado keeps its earlier value, "es" by
  // default.
  if (!tabla) {
    engine::logWarning("salvarCargar: no text table on \"objetoIdioma\"; the room keeps its labels");
    return;
  }
  idiomaSeleccionado = tabla->IDIOMA;
  // Pairs object names with pointers into the table's strings; they are used at once, within this
  // call.
  const std::pair<const char*, const std::string*> etiquetas[] = {{"vender", &tabla->sell},
                                                                  {"libreria", &tabla->libreria},
                                                                  {"nombreLibreria", &tabla->libreria},
                                                                  {"salvar", &tabla->salvar},
                                                                  {"cargar", &tabla->cargar}};
  for (const auto& [nombre, texto] : etiquetas)
    if (engine::GameObject* o = escena::buscar(nombre))
      if (auto* t = o->getComponentInChildren<engine::ui::Text>(true)) t->setText(*texto);
}

ENGINE_TYPE(salvarCargar) { t.field("idiomaSeleccionado", &salvarCargar::idiomaSeleccionado); }
