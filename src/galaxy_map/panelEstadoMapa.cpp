/*
 * Repaints on unscaled time, so game time scaling does not slow it, and skips a turn when there is
 * no profile.
 */
#include "galaxy_map/panelEstadoMapa.hpp"

#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

void panelEstadoMapa::update() {
  double ahora = engine::Time::unscaledTime();
  if (ahora < siguiente_) return;
  siguiente_ = ahora + periodo;
  if (itemsNave* p = portadores::perfilMapa()) p->colocarValoresCajaHerramientas();
}

ENGINE_TYPE(panelEstadoMapa) { t.field("periodo", &panelEstadoMapa::periodo); }
