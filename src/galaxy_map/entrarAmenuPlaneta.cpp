#include "galaxy_map/entrarAmenuPlaneta.hpp"

void entrarAmenuPlaneta::awake() {
  auto& w = gameObject().world();
  // Only one "Intro" ever exists, however often this scene is entered.
  if (w.find("Intro", true)) return;
  auto* intro = w.createObject("Intro");
  if (intro) w.dontDestroyOnLoad(intro);
}

void entrarAmenuPlaneta::empezarPrimeraVez() { gameObject().world().loadScene("menuPrincipal"); }

ENGINE_TYPE(entrarAmenuPlaneta) {
  t.op("empezarPrimeraVez", &entrarAmenuPlaneta::empezarPrimeraVez);
  t.op("dummies", &entrarAmenuPlaneta::dummies);
}
