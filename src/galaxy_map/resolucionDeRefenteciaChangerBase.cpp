/*
 * Measures the canvas and turns its width into a scale factor. `awake` runs this once with the
 * subclass's table, while subclasses may call `ajustar` with another table or flags.
 */
#include "galaxy_map/resolucionDeRefenteciaChangerBase.hpp"

#include "engine/ui/canvas.hpp"

void resolucionDeRefenteciaChangerBase::awake() { ajustar(variante(), true, true); }

bool resolucionDeRefenteciaChangerBase::ajustar(ajuste_canvas::Variante tabla, bool referencia, bool registrar) {
  auto* canvas = gameObject().getComponent<engine::ui::Canvas>();
  if (!canvas) {
    engine::logWarning(gameObject().name(), ": canvas fit without a canvas on the object");
    return false;
  }
  const engine::ui::Rect r = canvas->pixelRect();
  panelWidth = r.width;
  panelHeight = r.height;
  if (registrar) engine::logInfo("tams;o Device: ancho: ", panelWidth, " alto: ", panelHeight);
  auto* scaler = gameObject().getComponent<engine::ui::CanvasScaler>();
  // Still a success: the sizes are stored even with no scaler to adjust.
  if (!scaler) return true;
  if (referencia) scaler->referenceResolution = {panelWidth, panelHeight};
  // An empty result leaves the current scale factor untouched.
  if (auto f = ajuste_canvas::factorPara(ajuste_canvas::tabla(tabla), panelWidth)) scaler->setScaleFactor(*f);
  return true;
}
