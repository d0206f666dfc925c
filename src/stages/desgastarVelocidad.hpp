#pragma once
// A coin pickup whose sideways speed wears off (and swings past 0), removed
// once it falls 10 units past the flight rectangle; the ship takes it once.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class class_nave;
namespace engine {
class Rigidbody;
}

namespace monedas {
// The kept x velocity after one friction step: toward 0 by `desgaste`, judged
// by the body's current x velocity (so it swings past 0 and back).
float pasoFriccion(float xGuardada, float xCuerpo, float desgaste);
// What a coin of this kind pays: kind 7 pays 5, kind 0 its local x scale as a
// whole number, any other kind nothing.
float pagoMoneda(int tipoMoneda, float escalaX);
}  // namespace monedas

class desgastarVelocidad : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void alTocar(engine::GameObject& otro);

  engine::Ref<class_nave> objNave;
  int tipoMoneda = 0;
  bool objetoAgarrado = false;
  float desgastarTiempo = 0.0f;
  float desgasteVelocidad = 0.1f;
  engine::Ref<engine::Rigidbody> vecRigid;
  glm::vec3 vectorRigid{0.0f};
};
