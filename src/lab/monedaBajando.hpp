#pragma once
// The coin pickup: drifts down the field and pays money when the ship touches it.
#include "engine/engine.hpp"

class class_nave;

namespace pickups {
// The ship taking a coin: the first touch by the ship (or a part of it) sounds
// the coin, pays `paga` and removes the coin 0.15 s later (`agarrado` keeps it
// to one payment).
void cobrarMoneda(engine::GameObject& moneda, engine::GameObject& otro, bool& agarrado, float paga);
}  // namespace pickups

class monedaBajando : public engine::Behaviour {
 public:
  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void alTocar(engine::GameObject& otro);

  engine::Ref<class_nave> objNave;
  bool objetoAgarrado = false;
  glm::vec3 mover{0.0f};
  int tipoMoneda = 0;
};
