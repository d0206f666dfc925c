/*
 * Runs the shared label pass of the map menu and then puts the opening tutorial text on
 * "tutorialTexto"; without a text table it only logs a warning, and a scene lacking that object
 * just keeps its labels.
 */
#include "galaxy_map/traducirMenuPlanetasTutoriales.hpp"

#include "core/escena.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/traducirMenuPlanetas.hpp"

void traducirMenuPlanetasTutoriales::start() {
  if (engine::GameObject* o = escena::buscar("objetoIdioma")) ObjIdiomas = o->getComponent<class_idiomas>();
  const class_idiomas* tabla = ObjIdiomas.get();
  if (!tabla) {
    engine::logWarning("traducirMenuPlanetasTutoriales: no text table on \"objetoIdioma\"");
    return;
  }
  traducirEtiquetasMapa(*tabla);
  if (engine::GameObject* o = escena::buscar("tutorialTexto"))
    if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(tabla->tutorial0);
}

ENGINE_TYPE(traducirMenuPlanetasTutoriales) {}
