#include "interface/entrarAmenuPlaneta.hpp"

void entrarAmenuPlaneta::awake() {
  engine::World& w = engine::World::current();
  if (w.find("Intro", true)) return;
  w.dontDestroyOnLoad(w.createObject("Intro"));
}

void entrarAmenuPlaneta::empezarPrimeraVez() { engine::World::current().loadScene("menuPrincipal"); }

ENGINE_TYPE(entrarAmenuPlaneta) {
  t.op("empezarPrimeraVez", &entrarAmenuPlaneta::empezarPrimeraVez);
  t.op("dummies", &entrarAmenuPlaneta::dummies);
}
