/*
 * Scrolls the backdrop from absolute game time: start z 10 and speed 0.5 give a y offset of 8 at 4
 * s.
 */
#include "galaxy_map/moverFondoGalaxia.hpp"

#include "core/escena.hpp"
#include "engine/render/renderers.hpp"

void moverFondoGalaxia::update() {
  auto* r = gameObject().getComponent<engine::MeshRenderer>();
  if (!r) return;
  const float t = static_cast<float>(engine::Time::time());
  r->material().mainTextureOffset = {-7.0f, inicioZ - t * velocidadFondo};
}

ENGINE_TYPE(moverFondoGalaxia) { t.field("velocidadFondo", &moverFondoGalaxia::velocidadFondo); }
