#pragma once
// The stage-start overlay: untouched for the first second, then its texture
// scrolls, and after the 3-second mark it fades out by 0.03 alpha per fixed
// step and stops once fully transparent.
#include <glm/vec2.hpp>

#include "engine/engine.hpp"
#include "engine/render/renderers.hpp"

class moverFondoTurbo : public engine::Behaviour {
 public:
  float velocidadFondo = 0.5f;
  float profundidad = 0.0f;
  glm::vec2 desplazamiento{0.0f};
  float inicioPosZ = 0.0f;
  engine::Ref<engine::GameObject> objNave;
  float alfa = 1.0f;
  float tiempoTransicion = 3.0f;
  engine::Ref<engine::SpriteRenderer> rend;
  bool nivelCargado = false;
  engine::Ref<engine::GameObject> objDestirarFuego;

  void start() override;
  void fixedUpdate() override;

 private:
  engine::Sequence esperarCarga();
};
