#pragma once
// A scrolling star strip on a raw image: offset (start x − game time × `velocidadFondo`, start x).
#include "engine/engine.hpp"

class moverFondoEstrellas2 : public engine::Behaviour {
 public:
  float velocidadFondo = 0.5f;
  float inicioX = 0.0f;  // its x when it starts

  void start() override { inicioX = gameObject().transform().position().x; }
  void update() override;
};
