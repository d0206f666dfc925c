#pragma once
// One of the eight fragments of an expansion bomb: flies outward at 20 units a
// second along each axis of its direction and blasts the first asteroid or
// enemy it meets.
#include <glm/vec3.hpp>

#include "engine/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "core/cuadrado.hpp"

class class_nave;
class class_variables;

class fragmentoBomba : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& otro) override { alTocar(otro.gameObject()); }

  // The direction (x, z) from the bomb: velocity up * 20 z + right * 20 x.
  void iniciar(float x, float z);
  void alTocar(engine::GameObject& otro);
  // Out of its bounds: above zMax, below 2 * zMin, or outside xMin..xMax.
  static bool fueraDeLimite(const glm::vec3& p, const cuadrado& limite);

  static constexpr float kVelocidad = 20.0f;

  engine::Ref<class_nave> obj_Nave;
  engine::Ref<class_variables> variables;
  engine::Ref<engine::Rigidbody> rb;
  cuadrado obj_limite;
  glm::vec3 velocidadCuerpo{0.0f};

 private:
  bool terminado_ = false;
};
