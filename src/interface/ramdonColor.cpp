/*
 * Applies one colour from a list to whichever of three renderers are switched on, then advances. A
 * renderer needs both its flag and its component; a missing component is skipped and the index
 * still moves on.
 */
#include "interface/ramdonColor.hpp"

#include "core/escena.hpp"
#include "engine/render/renderers.hpp"
#include "interface/efectos_rules.hpp"

void ramdonColor::fixedUpdate() {
  if (engine::Time::isMultipleOf(0.5)) pasoColor();
}

void ramdonColor::pasoColor() {
  auto i = efectos::indiceColor(Num, bancoColores.size());
  if (!i) return;
  const engine::Color c = bancoColores[*i];
  if (mesh)
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->material().color = c;
  if (sprite)
    if (auto* s = gameObject().getComponent<engine::SpriteRenderer>()) s->color = c;
  if (linea)
    if (auto* l = gameObject().getComponent<engine::LineRenderer>()) l->startColor = l->endColor = c;
  // Stored from the index actually used, so `Num` stays within the list size: with 3 colours,
  // index 2 leaves 3, and the next step wraps it.
  Num = static_cast<int>(*i) + 1;
}

ENGINE_TYPE(ramdonColor) {
  t.field("bancoColores", &ramdonColor::bancoColores);
  t.field("mesh", &ramdonColor::mesh);
  t.field("sprite", &ramdonColor::sprite);
  t.field("linea", &ramdonColor::linea);
  t.field("Num", &ramdonColor::Num);
}
