#include "interface/pausaTitilar.hpp"

#include "core/escena.hpp"
#include "engine/log.hpp"
#include "interface/menuPausa.hpp"

void pausaTitilar::start() {
  if (!pausa) pausa = &gameObject();
  if (!canvasMenu) canvasMenu = escena::buscar("canvasMenuJuego");
}

void pausaTitilar::update() {
  engine::logInfo("pausa ", tiempoPresionar);
  if (!objNave)
    if (menuPausa* m = menuPausa::deCamara()) objNave = m->objNave;
  auto* nave = dynamic_cast<NaveDelMenu*>(objNave.get());
  if (!nave || !nave->pausaDelMenu()) return;
  tiempoPresionar += 1.0f;
  if (tiempoPresionar > proximoPause) {
    proximoPause = tiempoPresionar + frecuenciaPause;
    if (pausa) pausa->setActive(!pausa->activeSelf());
  }
}

ENGINE_TYPE(pausaTitilar) {
  t.field("frecuenciaPause", &pausaTitilar::frecuenciaPause);
  t.field("pausa", &pausaTitilar::pausa);
  t.field("canvasMenu", &pausaTitilar::canvasMenu);
}
