#pragma once
// A lake or pool surface: it ripples by sliding its texture, and the boss
// darkens it (to a frozen black) while it lives and clears it back afterwards.
#include <glm/vec2.hpp>

#include "engine/assets.hpp"
#include "engine/engine.hpp"

namespace engine {
class Material;
}

namespace lagos {
// One darkening step: red, green and blue drop by `paso` (alpha kept); true
// when all three are at or below 0 (the lake freezes).
bool oscurecer(engine::Color& c, float paso);
// One clearing step: each of red, green and blue below its starting value rises by `paso`.
void aclarar(engine::Color& c, const engine::Color& inicial, float paso);
}  // namespace lagos

class girarCharcoOlas : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;
  // The darkening step and the clearing step.
  void OscurecerLagos();
  void clarificarLagos();
  // The boss's orders: darken while it lives, clear back once it is gone.
  void oscurecerLago();
  void aclararLago();

  float tiempoVisible = 2.0f;  // not read
  float deltaTimeGiro = 0.0f;
  glm::vec2 offset{0.0f};
  float velocidadGiro = 0.001f;
  bool coordenadaY = false;
  bool coordenadaX = false;
  bool oscurecerLagos = false;
  bool aclararLagos = false;
  bool noMoverLago = false;
  float tiempoOscurecer = 0.0f;
  float decrechentoColores = 0.1f;
  engine::Color colores = engine::colors::white;
  engine::Color coloresInciales = engine::colors::white;

 private:
  engine::Material* mat() const;
};
