/*
 * Counts paused frames in `tiempoPresionar` and flips the label's active state whenever the count
 * passes `proximoPause`. The ship tells whether the pause is on; without a ship, or outside the
 * pause, the count stands still and keeps its value.
 */
#include "interface/pausaTitilar.hpp"

#include <bit>

#include "core/escena.hpp"
#include "engine/log.hpp"
#include "interface/menuPausa.hpp"

void pausaTitilar::start() {
  if (!pausa) pausa = &gameObject();
  if (!canvasMenu) canvasMenu = escena::buscar("canvasMenuJuego");
}

void pausaTitilar::update() {
  // Made again only when its figure changes (most frames it does not).
  if (!lineaHecha_ || std::bit_cast<uint32_t>(tiempoPresionar) != figuraLog_) {
    lineaLog_ = engine::concat("pausa ", tiempoPresionar);
    figuraLog_ = std::bit_cast<uint32_t>(tiempoPresionar);
    lineaHecha_ = true;
  }
  engine::logLine(engine::LogLevel::Info, lineaLog_);
  if (!objNave)
    if (menuPausa* m = menuPausa::deCamara()) objNave = m->objNave;
  NaveDelMenu* nave = nave_.de(objNave);
  if (!nave || !nave->pausaDelMenu()) return;
  tiempoPresionar += 1.0f;
  if (tiempoPresionar > proximoPause) {
    // With the defaults, count 1 passes 0 and flips at once; the next limit is 11, so the second
    // flip comes at count 12.
    proximoPause = tiempoPresionar + frecuenciaPause;
    if (pausa) pausa->setActive(!pausa->activeSelf());
  }
}

ENGINE_TYPE(pausaTitilar) {
  t.field("frecuenciaPause", &pausaTitilar::frecuenciaPause);
  t.field("pausa", &pausaTitilar::pausa);
  t.field("canvasMenu", &pausaTitilar::canvasMenu);
}
