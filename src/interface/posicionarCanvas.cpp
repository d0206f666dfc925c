/*
 * Reuses the same two panels on several canvases by changing their parent. Each public method is
 * one fixed placement: it picks panel, canvas, local position and whether to reset the rotation,
 * and colocar() does the work. The methods can run in any order, since each sets parent, scale and
 * position anew.
 */
#include "interface/posicionarCanvas.hpp"

#include <glm/gtc/quaternion.hpp>

void posicionarCanvas::colocar(engine::GameObject* panel, engine::GameObject* lienzo, glm::vec3 local, bool girar) {
  // A placement without its panel or canvas set in the scene changes nothing.
  if (!panel || !lienzo) return;
  engine::Transform& t = panel->transform();
  // Keeping the world pose makes the engine recompute the local values, so scale and position must
  // be set after this line, not before.
  t.setParent(&lienzo->transform(), true);
  t.setLocalScale({1.0f, 1.0f, 1.0f});
  t.setLocalPosition(local);
  // The identity quaternion, w first, lines the panel up with its canvas; when skipped, the panel
  // keeps the world rotation it had.
  if (girar) t.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void posicionarCanvas::ubicarCanvasopcionesCombinaciones() {
  colocar(opcionesCombinaciones.get(), CanvasInventarioLabs.get(), {-600.0f, -250.0f, 0.0f}, true);
}
void posicionarCanvas::ubicarCanvasopcionesStatus() {
  colocar(opcionesStatus.get(), CanvasInventarioLabs.get(), {-80.0f, 70.0f, 0.0f}, true);
}
// The one placement that does not reset the rotation.
void posicionarCanvas::ubicarCanvasopcionesCombinacionesPausa() {
  colocar(opcionesCombinaciones.get(), menuOpcionesGraficas.get(), {-430.0f, -260.0f, 0.0f}, false);
}
void posicionarCanvas::ubicarCanvasopcionesStatusPausa() {
  colocar(opcionesStatus.get(), menuOpcionesGraficas.get(), {80.0f, 50.0f, 0.0f}, true);
}
// Only the status panel has a place here; the combinations panel stays on its current canvas.
void posicionarCanvas::ubicarCanvasopcionesStatusLoadSave() {
  colocar(opcionesStatus.get(), salvarCargar.get(), {0.0f, 70.0f, 0.0f}, true);
}

ENGINE_TYPE(posicionarCanvas) {
  using P = posicionarCanvas;
  t.field("opcionesCombinaciones", &P::opcionesCombinaciones);
  t.field("opcionesStatus", &P::opcionesStatus);
  t.field("CanvasInventarioLabs", &P::CanvasInventarioLabs);
  t.field("menuOpcionesGraficas", &P::menuOpcionesGraficas);
  t.field("salvarCargar", &P::salvarCargar);
  t.op("ubicarCanvasopcionesCombinaciones", &P::ubicarCanvasopcionesCombinaciones);
  t.op("ubicarCanvasopcionesStatus", &P::ubicarCanvasopcionesStatus);
  t.op("ubicarCanvasopcionesCombinacionesPausa", &P::ubicarCanvasopcionesCombinacionesPausa);
  t.op("ubicarCanvasopcionesStatusPausa", &P::ubicarCanvasopcionesStatusPausa);
  t.op("ubicarCanvasopcionesStatusLoadSave", &P::ubicarCanvasopcionesStatusLoadSave);
}
