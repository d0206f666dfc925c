/*
 * Scrolls a raw image's texture along y. The offset is computed from absolute game time instead of
 * being summed, so skipped ticks delay a redraw but never slow the scroll.
 */
#include "galaxy_map/flechaindicadora.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"

void flechaindicadora::start() {
  inicioZ = gameObject().transform().position().z;
  offset = {-9.0f, inicioZ};
  mat = gameObject().getComponent<engine::ui::RawImage>();
}

void flechaindicadora::fixedUpdate() {
  const double ahora = engine::Time::time();
  if (!pasaTick(deltatiempo, ahora, 0.01)) return;
  offset = {-9.0f, inicioZ + 2.0f * static_cast<float>(ahora)};
  if (engine::ui::RawImage* r = mat.get()) r->setUvOffset(offset);
}

ENGINE_TYPE(flechaindicadora) {}
