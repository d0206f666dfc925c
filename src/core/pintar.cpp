/*
 * Colours each renderer found under an object, testing for a sprite first because sprites arrive
 * through the same base type.
 */
#include "core/pintar.hpp"

#include "engine/object.hpp"
#include "engine/render/renderers.hpp"

void pintar(engine::GameObject& objeto, const engine::Color& color, bool tambienInactivos) {
  for (auto* r : objeto.getComponentsInChildren<engine::Renderer>(tambienInactivos)) {
    if (auto* s = dynamic_cast<engine::SpriteRenderer*>(r))
      s->color = color;
    else
      r->material().color = color;
  }
}
