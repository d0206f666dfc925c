/*
 * Fills the relic labels once, at start, taking the texts from the language table and choosing the
 * rows by the flags of the map profile.
 */
#include "ship/traducirReliquias.hpp"

#include "core/escena.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

namespace {

// A label whose object or text component is not found is skipped, so the others are still written.
void escribir(const char* nombre, const std::string& texto) {
  if (engine::GameObject* o = escena::buscar(nombre))
    if (auto* t = o->getComponentInChildren<engine::ui::Text>(true)) t->setText(texto);
}

}  // namespace

void traducirReliquias::start() {
  engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos);
  class_idiomas* tabla = o ? o->getComponent<class_idiomas>() : nullptr;
  // The table is needed for every label, the profile only for the relic rows, so without a profile
  // the heading is still translated.
  if (!tabla) return;
  escribir("reliquiasNombre", tabla->especiales);
  itemsNave* p = portadores::perfilMapa();
  if (!p) return;
  // Each row ties an ownership flag to its label and points at the table's own string, which is
  // read before start returns.
  const std::tuple<bool, const char*, const std::string*> filas[] = {
      {p->conteoGolpesParedesMineral, "reliquia1", &tabla->CONTGOLPES},
      {p->destruyeFloras, "reliquia2", &tabla->DestruyeFlora},
      {p->detienePlanetasGO, "reliquia3", &tabla->DetienePlanetas},
      {p->quitaClimasGO, "reliquia4", &tabla->DetieneClimas},
      {p->nextFoes, "reliquia5", &tabla->nextFoes},
      {p->usarExtincion, "reliquia6", &tabla->usarExtincion}};
  for (const auto& [tiene, etiqueta, texto] : filas)
    if (tiene) escribir(etiqueta, *texto);
}

ENGINE_TYPE(traducirReliquias) {}
