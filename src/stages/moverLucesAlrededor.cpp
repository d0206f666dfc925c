/*
 * Collects the child lights dark at awake, then lets one at a time grow and go out. The index
 * conteoLuces carries the turn between ticks.
 */
#include "stages/moverLucesAlrededor.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"
#include "engine/log.hpp"

void moverLucesAlrededor::awake() {
  vectorLuces.clear();
  for (engine::Light* l : gameObject().getComponentsInChildren<engine::Light>(true)) {
    // The search also returns a light on this very object, which must stay out of the ring.
    if (&l->gameObject() == &gameObject()) continue;
    l->range = 0.0f;
    l->enabled = false;
    vectorLuces.emplace_back(l);
  }
  totalLuces = static_cast<int>(vectorLuces.size());
  engine::logInfo("totalLuces ", totalLuces);
}

void moverLucesAlrededor::fixedUpdate() {
  if (totalLuces <= 0) return;
  if (!pasaTickFijo(TiempoLuces, engine::Time::time(), 0.1)) return;
  // The index is an exposed field, so it is brought back into range before use.
  if (conteoLuces < 0 || conteoLuces >= totalLuces) conteoLuces = 0;
  engine::Light* l = vectorLuces[static_cast<size_t>(conteoLuces)].get();
  if (!l) {
    conteoLuces = (conteoLuces + 1) % totalLuces;
    return;
  }
  l->enabled = true;
  l->range += 0.3f;
  // With a limit of 2 a light takes seven ticks, ending at 2.1.
  if (l->range >= LimiteDeLuzParaCambiarASiguiente) {
    l->range = 0.0f;
    l->enabled = false;
    conteoLuces = (conteoLuces + 1) % totalLuces;
  }
}

ENGINE_TYPE(moverLucesAlrededor) {
  t.field("LimiteDeLuzParaCambiarASiguiente", &moverLucesAlrededor::LimiteDeLuzParaCambiarASiguiente);
  t.field("conteoLuces", &moverLucesAlrededor::conteoLuces, engine::NotStored);
  t.field("totalLuces", &moverLucesAlrededor::totalLuces, engine::NotStored);
}
