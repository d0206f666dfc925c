/*
 * Moves a coin down the z axis by 0.1 per fixed step, removes it once it is more than 10 units
 * past the ship's lower limit, and pays the ship that touches it. A touch goes from
 * onTriggerEnter() through alTocar() to cobrarMoneda(), which takes the flag by reference so the
 * coin itself remembers being paid.
 */
#include "lab/monedaBajando.hpp"

#include "engine/audio.hpp"
#include "engine/physics/collider.hpp"
#include "lab/pickup_rules.hpp"
#include "ship/class_nave.hpp"

void monedaBajando::awake() {
  objNave = class_nave::deEscena();
  mover = transform().localPosition();
}

void monedaBajando::fixedUpdate() {
  if (!objNave) return;  // no ship: the coin cannot move
  if (transform().position().z > objNave->Limite.zMin - 10) {
    mover.z -= 0.1f;
    transform().setPosition(mover);
  } else {
    engine::destroy(&gameObject());
  }
}

void monedaBajando::onTriggerEnter(engine::Collider& other) { alTocar(other.gameObject()); }

void monedaBajando::alTocar(engine::GameObject& otro) {
  const float paga = pickups::valorMoneda(tipoMoneda, transform().localScale().x);
  pickups::cobrarMoneda(gameObject(), otro, objetoAgarrado, paga);
}

void pickups::cobrarMoneda(engine::GameObject& moneda, engine::GameObject& otro, bool& agarrado, float paga) {
  if (agarrado || !otro.compareTag("nave")) return;
  auto* nave = otro.getComponentInParent<class_nave>();
  if (!nave) return;
  agarrado = true;
  if (auto* a = moneda.getComponent<engine::AudioSource>()) a->play();
  nave->setDinero(nave->getDinero() + paga);
  // The delay lets the sound start, since its source sits on the coin being destroyed.
  engine::destroy(&moneda, 0.15);
}

ENGINE_TYPE(monedaBajando) {
  t.field("objetoAgarrado", &monedaBajando::objetoAgarrado);
  t.field("tipoMoneda", &monedaBajando::tipoMoneda);
}
