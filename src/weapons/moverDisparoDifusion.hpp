#pragma once
// A Difusion shot: flies forward or backward from the Difusion gun, hits like
// the normal shot, and gives its slot back to its gun when it ends.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/audio.hpp"
#include "engine/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "core/cuadrado.hpp"

class class_nave;

class moverDisparoDifusion : public engine::Behaviour {
 public:
  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& otro) override { alTocar(otro.gameObject()); }

  // The gun hands the new shot its direction and what to call when the shot
  // ends (the gun takes its slot back).
  void iniciarDisparador(std::function<void()> alTerminarDisparo, bool direccionArriba);
  void alTocar(engine::GameObject& otro);
  // Ends the shot: its slot goes back to its gun once, then it is destroyed.
  void validarDisparoJugador();
  bool terminado() const { return terminado_; }
  void sonar();

  float velocidad = 30.0f;
  cuadrado obj_limite;
  engine::Ref<class_nave> obj_Nave;
  std::function<void()> alTerminar;  // called once when the shot ends
  engine::Ref<engine::AudioSource> fxDisparo;
  engine::Ref<engine::Rigidbody> rb;
  bool arriba = false;
  glm::vec3 velocidadCuerpo{0.0f};

 private:
  bool terminado_ = false;
};
