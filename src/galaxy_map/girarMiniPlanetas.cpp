/*
 * Scrolls the mesh's texture while the model stays still; 200 steps, at least ten seconds, shift
 * it one full repeat.
 */
#include "galaxy_map/girarMiniPlanetas.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"
#include "engine/render/renderers.hpp"

void girarMiniPlanetas::update() {
  if (!pasaTick(deltaTimeGiro, engine::Time::time(), 0.05)) return;
  if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->material().mainTextureOffset.x -= 0.005f;
}

ENGINE_TYPE(girarMiniPlanetas) {}
