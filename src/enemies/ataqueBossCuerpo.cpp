/*
 * Sends every enter and stay contact of the body through toqueTecnico, which sorts them by tag:
 * the ship is hit, and shots are removed with a sound. No per-contact flag holds back the ship's
 * hits here, so each contact step asks golpeContacto for another one.
 */
#include "enemies/ataqueBossCuerpo.hpp"

#include "engine/physics/collider.hpp"
#include "engine/registry.hpp"
#include "enemies/boss_rules.hpp"
#include "ship/class_nave.hpp"

void ataqueBossCuerpo::awake() { objNave = class_nave::deEscena(); }
void ataqueBossCuerpo::start() {
  if (!objNave) objNave = class_nave::deEscena();
  fxDisparoRebota = gameObject().getComponent<engine::AudioSource>();
}

void ataqueBossCuerpo::onTriggerEnter(engine::Collider& other) { toqueTecnico(other.gameObject()); }
void ataqueBossCuerpo::onTriggerStay(engine::Collider& other) { toqueTecnico(other.gameObject()); }
void ataqueBossCuerpo::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().tag() == "nave") istriggered = false;
}

void ataqueBossCuerpo::rebote() {
  if (fxDisparoRebota && !fxDisparoRebota->isPlaying()) fxDisparoRebota->play();
}

void ataqueBossCuerpo::toqueTecnico(engine::GameObject& otro) {
  const std::string& tag = otro.tag();
  class_nave* nave = objNave.get();
  if (tag == "nave") {
    boss_rules::golpeContacto(nave, quitar_energia, transform());
  } else if (tag == "disparo") {
    // Enter and stay can both report the same shot, so one already marked for destruction is
    // skipped before it sounds or gives back its slot twice.
    if (otro.destroyPending()) return;
    rebote();
    boss_rules::tragarDisparo(nave, otro);
  } else if (tag == "misil" || tag == "disparoRetorno") {
    if (otro.destroyPending()) return;
    rebote();
    engine::destroy(&otro);
  }
}

ENGINE_TYPE(ataqueBossCuerpo) {
  t.base<engine::Behaviour>();
  t.field("quitar_energia", &ataqueBossCuerpo::quitar_energia);
}
