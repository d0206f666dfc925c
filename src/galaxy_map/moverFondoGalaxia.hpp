#pragma once
// The galaxy backdrop: its texture offset is (−7, start z − game time × `velocidadFondo`).
#include "engine/engine.hpp"

class moverFondoGalaxia : public engine::Behaviour {
 public:
  float velocidadFondo = 0.5f;
  float inicioZ = 0.0f;  // its z when it starts

  void start() override { inicioZ = gameObject().transform().position().z; }
  void update() override;
};
