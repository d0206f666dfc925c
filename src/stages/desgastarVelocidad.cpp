/*
 * Slows a coin's sideways drift, removes the coin once it is far below the flight limits and pays
 * the ship on contact. start stores the body's velocity, and fixedUpdate wears down the stored x
 * and writes the whole vector back.
 */
#include "stages/desgastarVelocidad.hpp"

#include "core/siguienteTick.hpp"
#include "engine/audio.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "lab/monedaBajando.hpp"
#include "lab/pickup_rules.hpp"
#include "ship/class_nave.hpp"

namespace monedas {

// With a wear of 0.1, a stored x of 0.25 goes to 0.15, 0.05 and -0.05, then back to 0.05 as the
// body's sign flips.
float pasoFriccion(float xGuardada, float xCuerpo, float desgaste) {
  if (xCuerpo > 0.0f) return xGuardada - desgaste;
  if (xCuerpo < 0.0f) return xGuardada + desgaste;
  return xGuardada;
}

float pagoMoneda(int tipoMoneda, float escalaX) {
  if (tipoMoneda == 7) return 5.0f;
  if (tipoMoneda == 0) return pickups::valorMoneda(0, escalaX);
  return 0.0f;
}

}  // namespace monedas

void desgastarVelocidad::start() {
  if (class_nave* n = class_nave::deEscena()) objNave = n;
  vecRigid = gameObject().getComponent<engine::Rigidbody>();
  if (vecRigid) vectorRigid = vecRigid->velocity;
}

void desgastarVelocidad::fixedUpdate() {
  // A closed tick skips the removal check as well as the friction.
  if (!pasaTick(desgastarTiempo, engine::Time::time(), 0.01)) return;
  if (engine::Rigidbody* rb = vecRigid.get()) {
    vectorRigid.x = monedas::pasoFriccion(vectorRigid.x, rb->velocity.x, desgasteVelocidad);
    // This also restores y and z to their values from start, so changes made to them elsewhere do
    // not last.
    rb->velocity = vectorRigid;
  }
  if (objNave && transform().position().z < objNave->Limite.zMin - 10.0f) engine::destroy(&gameObject());
}

void desgastarVelocidad::onTriggerEnter(engine::Collider& other) { alTocar(other.gameObject()); }

void desgastarVelocidad::alTocar(engine::GameObject& otro) {
  const float paga = monedas::pagoMoneda(tipoMoneda, transform().localScale().x);
  pickups::cobrarMoneda(gameObject(), otro, objetoAgarrado, paga);
}

ENGINE_TYPE(desgastarVelocidad) {
  t.field("tipoMoneda", &desgastarVelocidad::tipoMoneda);
  t.field("objetoAgarrado", &desgastarVelocidad::objetoAgarrado);
  t.field("desgasteVelocidad", &desgastarVelocidad::desgasteVelocidad);
}
