/*
 * Turns trigger contacts of the tail into one hit per contact on the ship and a sound for shots.
 * The flag istriggered joins the two handlers: the ship's entry sets it and its exit clears it, so
 * further entries in between do nothing.
 */
#include "enemies/ataqueBossCola.hpp"

#include "engine/physics/collider.hpp"
#include "engine/registry.hpp"
#include "enemies/boss_rules.hpp"
#include "ship/class_nave.hpp"

void ataqueBossCola::start() {
  objNave = class_nave::deEscena();
  fxDisparoRebota = gameObject().getComponent<engine::AudioSource>();
}

void ataqueBossCola::onTriggerEnter(engine::Collider& other) { alEntrar(other.gameObject()); }
void ataqueBossCola::onTriggerExit(engine::Collider& other) { alSalir(other.gameObject()); }

void ataqueBossCola::alEntrar(engine::GameObject& otro) {
  if (otro.tag() == "nave") {
    if (istriggered) return;
    istriggered = true;  // a contact made while invincible is the one hit of that contact too
    // Looks the ship up again when the one found in start is gone.
    boss_rules::golpeContacto(objNave ? objNave.get() : class_nave::deEscena(), quitar_energia, transform());
  } else if (otro.tag() == "disparo") {
    // A sound still playing is left to finish, so rapid shots don't restart it.
    if (fxDisparoRebota && !fxDisparoRebota->isPlaying()) fxDisparoRebota->play();
  }
}

void ataqueBossCola::alSalir(engine::GameObject& otro) {
  if (otro.tag() == "nave") istriggered = false;
}

ENGINE_TYPE(ataqueBossCola) {
  t.base<engine::Behaviour>();
  t.field("quitar_energia", &ataqueBossCola::quitar_energia);
  t.field("istriggered", &ataqueBossCola::istriggered);
}
