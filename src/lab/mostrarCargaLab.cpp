/*
 * Rebuilds the load line every frame from the profile's computed load and its capacity, with the
 * label in the table's language or "Capacity" when there is no table.
 */
#include "lab/mostrarCargaLab.hpp"

#include "core/escena.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/menuPausa.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

void mostrarCargaLab::start() {
  if (engine::GameObject* o = escena::buscar("objetoIdioma")) tabla_ = o->getComponent<class_idiomas>();
}

void mostrarCargaLab::update() {
  auto* t = gameObject().getComponent<engine::ui::Text>();
  itemsNave* p = portadores::perfilMapa();
  if (!t || !p) return;
  const class_idiomas* tabla = tabla_.get();
  const std::string rotulo = tabla ? tabla->texto("capacidad") : std::string("Capacity");
  const std::string linea = menuPausa::lineaCarga(rotulo, p->calcularCapacidad(), p->capacidad);
  // Sets the text only when it differs, so an unchanged load costs no text update.
  if (t->text != linea) t->setText(linea);
}

ENGINE_TYPE(mostrarCargaLab) {}
