#pragma once
// The tutorial's 3D arrow that points the camera at a target: its texture
// scrolls like the 2D arrow's, and each late frame it faces along the cabin
// camera's rotation with the rotation's x component dropped.
#include <glm/vec2.hpp>

#include "engine/engine.hpp"
#include "engine/render/renderers.hpp"

class flechaindicadora3d : public engine::Behaviour {
 public:
  float deltatiempo = 0.0f;  // next tick
  glm::vec2 offset{0.0f};
  float inicioZ = 0.0f;
  engine::Ref<engine::Renderer> rend;
  engine::Ref<engine::GameObject> camara;  // "FirstPersonCharacter"

  void start() override;
  void fixedUpdate() override;
  void lateUpdate() override;
};
