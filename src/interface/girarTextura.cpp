/*
 * Reads the starting offset from the mesh material or the raw image, then on each due tick asks
 * the subclass for the next offset and writes it back to the same place. An object without the
 * expected component still advances `offset` but draws nothing.
 */
#include "interface/girarTextura.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/efectos_rules.hpp"

void girarTextura::start() {
  // Starting from the texture's present offset avoids a jump at the first tick.
  if (enMalla()) {
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) offset = r->material().mainTextureOffset;
  } else if (auto* img = gameObject().getComponent<engine::ui::RawImage>()) {
    offset = {img->uvRect.x, img->uvRect.y};
  }
}

void girarTextura::update() {
  if (!pasaTick(deltaTimeGiro, engine::Time::time(), periodo())) return;
  offset = paso(offset);
  escribir();
}

void girarTextura::escribir() {
  if (enMalla()) {
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->material().mainTextureOffset = offset;
  } else if (auto* img = gameObject().getComponent<engine::ui::RawImage>()) {
    img->setUvOffset(offset);
  }
}

glm::vec2 girarTexturaConEjes::paso(glm::vec2 o) const {
  return efectos::pasoDesplazamiento(o, velocidadGiro, coordenadaX, coordenadaY);
}
