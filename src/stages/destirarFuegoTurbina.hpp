#pragma once
// A flame whose length shows the turbo look: scale (5, 15, 5) while `estirar`
// holds, else (5, 5, 5). The landing platform approach reads `estirar`.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/physics/rigidbody.hpp"

class destirarFuegoTurbina : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::GameObject> nave;
  glm::vec3 vecTra{5.0f, 15.0f, 5.0f};
  bool estirar = true;

  void start() override;
  void update() override;
};
