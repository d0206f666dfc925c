/*
 * Passes each physics step of overlap with the ship's trigger on to boss_rules::golpeContacto,
 * with quitar_energia as the amount; the ship is found at start-up and looked up again if that
 * reference is empty.
 */
#include "enemies/golpeCabezaBossColisionNave.hpp"

#include "engine/physics/collider.hpp"
#include "engine/registry.hpp"
#include "enemies/boss_rules.hpp"
#include "ship/class_nave.hpp"

void golpeCabezaBossColisionNave::start() { objNave = class_nave::deEscena(); }

void golpeCabezaBossColisionNave::onTriggerStay(engine::Collider& other) { alQuedar(other.gameObject()); }

void golpeCabezaBossColisionNave::alQuedar(engine::GameObject& otro) {
  // Anything not tagged "nave" is dropped here.
  if (otro.tag() != "nave") return;
  // The head hurts through the respawn's invincibility as well.
  boss_rules::golpeContacto(objNave ? objNave.get() : class_nave::deEscena(), quitar_energia, transform(), false);
}

ENGINE_TYPE(golpeCabezaBossColisionNave) {
  t.base<engine::Behaviour>();
  t.field("quitar_energia", &golpeCabezaBossColisionNave::quitar_energia);
}
