/*
 * Scrolls from absolute game time, independent of frame rate: start x 2 and speed 0.5 give offset
 * (0, 2) at 4 s.
 */
#include "galaxy_map/moverFondoEstrellas2.hpp"

#include "core/escena.hpp"
#include "engine/ui/widgets.hpp"

void moverFondoEstrellas2::update() {
  auto* img = gameObject().getComponent<engine::ui::RawImage>();
  if (!img) return;
  const float t = static_cast<float>(engine::Time::time());
  img->setUvOffset({inicioX - t * velocidadFondo, inicioX});
}

ENGINE_TYPE(moverFondoEstrellas2) { t.field("velocidadFondo", &moverFondoEstrellas2::velocidadFondo); }
