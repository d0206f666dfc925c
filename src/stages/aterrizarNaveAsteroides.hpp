#pragma once
// The asteroid stage's landing pad: its surface scrolls, and when the ship
// touches it the ship lands and the stage goes on to the planet.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class class_nave;

class aterrizarNaveAsteroides : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  // The touch of a ship's collider object.
  void alTocar(engine::GameObject& otro);

  // Times a ship has landed on the pad.
  int aterrizajes() const { return aterrizajes_; }

  float velocidadFondo = 0.5f;
  float profundidad = 0.0f;
  glm::vec2 desplazamiento{0.0f};
  float inicioPosZ = 0.0f;
  engine::Ref<class_nave> objNave;
  glm::vec3 moverFueraPantalla{-100.0f};
  // Game seconds from the landing to the planet stage.
  float esperaEntrarPlaneta = 3.0f;

 private:
  engine::Sequence entrarAlPlaneta();
  int aterrizajes_ = 0;
};
