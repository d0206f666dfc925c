/*
 * Pulses the colour of a sprite and a raw image between two colours. Each tick takes the blend
 * factor and direction from the fields, gets the next step from efectos::pasoTransparencia and
 * writes both back for the following tick.
 */
#include "interface/transparenciar.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"
#include "engine/render/renderers.hpp"
#include "interface/efectos_rules.hpp"

void transparenciar::awake() {
  if (!rawImages) rawImages = gameObject().getComponent<engine::ui::RawImage>();
}

void transparenciar::fixedUpdate() {
  if (!pasaTick(conteoTime, engine::Time::time(), kPeriodo)) return;
  // Guards the two indexed reads below against a short list.
  if (bancoColores.size() < 2) return;  // two colours are needed to blend
  const auto m = efectos::pasoTransparencia(bancoColores[0], bancoColores[1], porcentajeColorElementos, alternar);
  if (sprite)
    if (auto* s = gameObject().getComponent<engine::SpriteRenderer>()) s->color = m.color;
  // rawImage is the switch and rawImages the component; both are needed, since the lookup in awake
  // may find nothing.
  if (rawImage && rawImages) rawImages->color = m.color;
  porcentajeColorElementos = m.factor;
  alternar = m.alternar;
}

ENGINE_TYPE(transparenciar) {
  t.field("bancoColores", &transparenciar::bancoColores);
  t.field("mesh", &transparenciar::mesh);
  t.field("sprite", &transparenciar::sprite);
  t.field("linea", &transparenciar::linea);
  t.field("rawImage", &transparenciar::rawImage);
  t.field("alternar", &transparenciar::alternar);
  t.field("porcentajeColorElementos", &transparenciar::porcentajeColorElementos);
  t.field("conteoTime", &transparenciar::conteoTime);
  t.field("rawImages", &transparenciar::rawImages);
}
