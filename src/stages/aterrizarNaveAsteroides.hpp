#pragma once
// The asteroid stage's landing pad: its surface scrolls, and when the ship
// touches it the ship lands on the landing ship, the summary board shows, and
// the board's continue (the "Done" tap, Return or the "continuar" button)
// goes on to the planet through the loading scene.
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
  // Game seconds the board stays before its continue is taken.
  float esperaEntrarPlaneta = 0.5f;
  // Real seconds after touch-down before the board shows without the landing animation.
  float esperaTablero = 10.0f;

  // The board's continue: on to the planet, once, after the board is shown.
  void continuarAlPlaneta();

 private:
  engine::Sequence tableroDeEmergencia();
  bool tableroVisible() const;
  int aterrizajes_ = 0;
  double aterrizadoEn_ = -1.0;
  bool saliendo_ = false;
  bool tocadoDone_ = false;
};
