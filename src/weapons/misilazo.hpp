#pragma once
// The ship's missile: flies straight up the field at the tuning object's missile
// speed, hits what the target tag table names for missiles, and ends with a
// number and a fire effect (or quietly on the boss's body, tail and armour).
#include <glm/vec3.hpp>

#include "engine/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "core/cuadrado.hpp"

class class_nave;
class class_variables;

// The missile speed: the tuning object's plus the ship's shot-speed bonus.
float velocidadMisil(const class_variables* variables, const class_nave* nave);

class misilazo : public engine::Behaviour {
 public:
  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& otro) override { alTocar(otro.gameObject()); }

  // A contact with another object (the trigger contact calls it).
  void alTocar(engine::GameObject& otro);
  // Number, fire effect, and the missile is destroyed.
  void impacto();
  // Only the fire effect, and the missile is destroyed.
  void finSilencioso();
  bool terminado() const { return terminado_; }
  // Out of its bounds: above zMax, below zMin, or outside xMin..xMax.
  static bool fueraDeLimite(const glm::vec3& p, const cuadrado& limite);
  float velocidadVuelo() const { return velocidadMisil(variables.get(), obj_Nave.get()); }

  engine::Ref<class_nave> obj_Nave;
  engine::Ref<class_variables> variables;
  cuadrado obj_limite;
  engine::Ref<engine::Rigidbody> rb;

 private:
  void efectoFuego();
  bool terminado_ = false;
};
