#pragma once
// A flame that follows the ship: at (ship x − 0.5, own y, ship z − 1.65).
#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/physics/rigidbody.hpp"

class moverFuegoTurbo : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::GameObject> nave;
  glm::vec3 vecPos{0.0f};

  void start() override;
  void update() override;

 private:
  void colocar(const glm::vec3& p);
};
