/*
 * Leaves one object named "Intro" alive across scene loads, adding none if it already exists, and
 * loads the title scene when `empezarPrimeraVez` is invoked.
 */
#include "interface/entrarAmenuPlaneta.hpp"

#include "core/escena.hpp"

void entrarAmenuPlaneta::awake() {
  engine::World& w = escena::mundo();
  if (escena::buscar("Intro")) return;
  w.dontDestroyOnLoad(w.createObject("Intro"));
}

void entrarAmenuPlaneta::empezarPrimeraVez() { escena::cargarEscena("menuPrincipal"); }

ENGINE_TYPE(entrarAmenuPlaneta) {
  t.op("empezarPrimeraVez", &entrarAmenuPlaneta::empezarPrimeraVez);
  t.op("dummies", &entrarAmenuPlaneta::dummies);
}
