#pragma once
// Enigma's field travels in front of the ship (`seguirNaveEspEnigma`) and its
// texture flows slowly (`speEnigma`).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/render/renderers.hpp"
#include "weapons/seguirNave.hpp"

// The shared follower, set up from the field's centre point: the field sits at
// the ship's z + the centre point's local z (made positive) + 3.
class seguirNaveEspEnigma : public seguirNaveEspecial {
 public:
  void start() override;
  void onEnable() override;
  void fixedUpdate() override;

  engine::Ref<engine::GameObject> centroPunto;
  glm::vec3 posicionZ{0.0f};
  glm::vec3 posicionOrigen{0.0f};

 private:
  void preparar();
  bool preparado_ = false;
};

// Every 0.05 s of game time the field's texture moves up by 0.001.
class speEnigma : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;

  float velocidadFondo = 0.001f;
  float deltaTiempo = 0.05f;
  glm::vec2 desplazamiento{0.0f};
  float tiempoMovimiento = 0.0f;
  engine::Ref<engine::Renderer> rend;
};
