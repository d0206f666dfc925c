#pragma once
// A shot sent back at the enemies: flies up the field, hits asteroids and
// enemies, and never takes or gives back a shot slot.
#include "engine/audio.hpp"
#include "engine/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "core/cuadrado.hpp"

class class_nave;

class mover_disparoRetorno : public engine::Behaviour {
 public:
  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& otro) override { alTocar(otro.gameObject()); }
  void alTocar(engine::GameObject& otro);

  float getVelocidad() const { return velocidad; }
  void setVelocidad(float v) { velocidad = v; }
  void AjustarVelocidad();

  float velocidad = 20.0f;
  cuadrado obj_limite;
  engine::Ref<class_nave> obj_Nave;
  glm::vec3 velocidadCuerpo{0.0f};
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::AudioSource> fxDisparo;

 private:
  bool terminado_ = false;
};
