#pragma once
// A character controller: an upright capsule moved by move(delta), which stops
// at solid colliders and slides along them (trigger colliders are passed
// through, and make trigger contacts as if the controller had a body).
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/physics/collider.hpp"

namespace engine {

enum CollisionFlags : uint32_t { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

// The capsule stands along y (`direction` is ignored); `radius`, `height` and
// `center` as on CapsuleCollider.
class CharacterController : public CapsuleCollider {
 public:
  float skinWidth = 0.08f;    // gap kept to what it touches
  float slopeLimit = 45.0f;   // degrees; steeper contacts count as sides
  float minMoveDistance = 0.0f;

  // Moves by delta (world units), sliding along solid colliders. Returns what
  // it touched on the way (a combination of CollisionFlags).
  uint32_t move(const glm::vec3& delta);
  // Touched ground in the last move.
  bool isGrounded() const { return (flags_ & CollidedBelow) != 0; }
  uint32_t collisionFlags() const { return flags_; }
  // Displacement of the last move divided by the fixed step.
  glm::vec3 velocity() const { return velocity_; }

  bool actsAsBody() const override { return true; }
  void measure(WorldShape& s) const override;

 private:
  float stepSeconds() const;
  uint32_t flags_ = CollidedNone;
  glm::vec3 velocity_{0.0f};
};

}  // namespace engine
