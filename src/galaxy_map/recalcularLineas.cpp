/*
 * Caches the shared route line when the object awakes, so that code handling a touched object can
 * reach it through `lineaDe`. The lookup covers active objects only and is not repeated here; if
 * it fails, clearing does nothing and `lineaDe` returns null.
 */
#include "galaxy_map/recalcularLineas.hpp"

#include "core/escena.hpp"

void recalcularLineas::awake() {
  if (engine::GameObject* o = escena::buscarTag("trazadorRutaEntradaMapa", escena::soloActivos))
    renderizadoLineas = o->getComponent<engine::LineRenderer>();
  if (!renderizadoLineas) engine::logInfo("trazadorRutaEntradaMapa no encontrado");
}

void recalcularLineas::limpiarLineas() {
  engine::logInfo("limpiar renderizadoLineas");
  if (engine::LineRenderer* l = renderizadoLineas.get()) l->setPositionCount(1);
}

// A null object, a missing holder and an unset line all give null.
engine::LineRenderer* recalcularLineas::lineaDe(engine::GameObject* tocado) {
  recalcularLineas* portador = tocado ? tocado->getComponent<recalcularLineas>() : nullptr;
  return portador ? portador->renderizadoLineas.get() : nullptr;
}

ENGINE_TYPE(recalcularLineas) {
  t.field("renderizadoLineas", &recalcularLineas::renderizadoLineas, engine::NotStored);
  t.op("limpiarLineas", &recalcularLineas::limpiarLineas);
}
