#pragma once
// The ship's normal shot: finds the stage's ship and sounds when it is created,
// flies straight, hits what the target tag table names, and gives its shot slot
// back to the ship when it ends.
#include "engine/audio.hpp"
#include "engine/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "core/cuadrado.hpp"

class class_nave;

class mover_disparo : public engine::Behaviour {
 public:
  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& otro) override { alTocar(otro.gameObject()); }

  // A contact with another object (the trigger contact calls it).
  void alTocar(engine::GameObject& otro);
  // Ends the shot: its slot goes back to the ship once, then it is destroyed.
  void terminar();
  bool terminado() const { return terminado_; }
  // Plays the shot sound.
  void sonar();
  // Out of its bounds: above zMax, below 2 * zMin, or outside xMin..xMax.
  static bool fueraDeLimite(const glm::vec3& p, const cuadrado& limite);

  float velocidad = 20.0f;
  cuadrado obj_limite;
  engine::Ref<class_nave> obj_Nave;
  engine::Ref<engine::Rigidbody> rb;
  // The velocity given at the start (the body's, when it has one).
  glm::vec3 velocidadCuerpo{0.0f};
  engine::Ref<engine::AudioSource> fxDisparo;

 private:
  bool terminado_ = false;
};
