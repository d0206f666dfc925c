/*
 * Repeats the canvas fit on a timer, so a rotated or resized canvas gets the matching table
 * without a reload. `fixedUpdate` handles the timing and `onepunchman` does the fit, which can
 * also be called directly.
 */
#include "galaxy_map/resolucionDeRefenteciaChanger5.hpp"

#include "core/escena.hpp"
#include "engine/ui/canvas.hpp"

void resolucionDeRefenteciaChanger5::fixedUpdate() {
  const double ahora = engine::Time::time();
  if (ahora <= static_cast<double>(delta)) return;
  // Counted from now, so missed periods are not made up: a fit at 2.0 allows the next after 2.1.
  delta = static_cast<float>(ahora + kPeriodo);
  onepunchman();
}

void resolucionDeRefenteciaChanger5::onepunchman() {
  auto* canvas = gameObject().getComponent<engine::ui::Canvas>();
  if (!canvas) return;
  const engine::ui::Rect r = canvas->pixelRect();
  const bool vertical = ajuste_canvas::esVertical(r.width, r.height);
  // Logging is off because this repeats many times a second.
  ajustar(vertical ? ajuste_canvas::Variante::CincoVertical : ajuste_canvas::Variante::CincoApaisado, vertical, false);
}

ENGINE_TYPE(resolucionDeRefenteciaChanger5) {
  t.field("panelWidth", &resolucionDeRefenteciaChanger5::panelWidth);
  t.field("panelHeight", &resolucionDeRefenteciaChanger5::panelHeight);
  t.field("delta", &resolucionDeRefenteciaChanger5::delta);
  t.op("onepunchman", &resolucionDeRefenteciaChanger5::onepunchman);
}
