/*
 * Puts ellipse points into the LineRenderer on the same object at awake, and again whenever
 * CalcularPuntos is called.
 */
#include "galaxy_map/EllipseRenderer.hpp"

#include "engine/render/renderers.hpp"
#include "galaxy_map/decor_rules.hpp"

void EllipseRenderer::awake() { CalcularPuntos(); }

void EllipseRenderer::CalcularPuntos() {
  auto* linea = gameObject().getComponent<engine::LineRenderer>();
  if (!linea) return;
  // Reads the three fields now; changing one later needs another call to reshape the line.
  linea->setPositions(decor::puntosElipse(segmentos, xAxis, yAxis));
}

ENGINE_TYPE(EllipseRenderer) {
  t.field("segmentos", &EllipseRenderer::segmentos);
  t.field("xAxis", &EllipseRenderer::xAxis);
  t.field("yAxis", &EllipseRenderer::yAxis);
  t.op("CalcularPuntos", &EllipseRenderer::CalcularPuntos);
}
