/*
 * Scrolls the mesh's texture at a configurable interval; 2000 steps make one full repeat, at least
 * 20 s at the default interval.
 */
#include "galaxy_map/girarPlanetas.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"
#include "engine/render/renderers.hpp"

void girarPlanetas::update() {
  if (!pasaTick(deltaTimeGiro, engine::Time::time(), desplazmiento)) return;
  if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->material().mainTextureOffset.x -= 0.0005f;
}

ENGINE_TYPE(girarPlanetas) { t.field("desplazmiento", &girarPlanetas::desplazmiento); }
