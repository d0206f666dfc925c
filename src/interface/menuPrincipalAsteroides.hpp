#pragma once
// A decorative asteroid of the menus: lit, tinted between grey and sand at
// random, drawn at a random small size, and turning `deltaPasos` degrees on
// its flagged axes every `velocidadGiro` s of game time.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class menuPrincipalAsteroides : public engine::Behaviour {
 public:
  float velocidadGiro = 0.005f;  // the period
  float deltaPasos = 1.0f;       // degrees per tick
  bool girarX = false;
  bool girarY = false;
  bool girarZ = false;
  glm::vec3 CoordenadaActual{0.0f};  // the Euler angles
  bool tamañoAsteroideAleatorio = true;
  float tamañoAsteroideScala = 0.0f;
  bool colorAleatorio = true;
  float deltaTimeGiro = 0.0f;  // next tick

  void start() override;
  void update() override;
};
