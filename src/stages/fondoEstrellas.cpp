/*
 * Advances the material's vertical texture offset at every fixed step, scaled by the step length,
 * if a MeshRenderer is present.
 */
#include "stages/fondoEstrellas.hpp"

#include "engine/render/renderers.hpp"

void fondoEstrellas::fixedUpdate() {
  if (auto* mr = gameObject().getComponent<engine::MeshRenderer>())
    mr->material().mainTextureOffset.y += velocidad * static_cast<float>(engine::Time::fixedDeltaTime());
}

ENGINE_TYPE(fondoEstrellas) { t.field("velocidad", &fondoEstrellas::velocidad); }
