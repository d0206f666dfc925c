#pragma once
// A body moved by the physics system every fixed step.
//
// Each step a non-kinematic body adds gravity (when useGravity), applies drag,
// moves by velocity x step and turns by angularVelocity x step. Angular
// velocity is in radians per second about world axes (right-hand rule as glm
// computes it: a positive turn about y takes +z toward +x) and is capped at
// maxAngularVelocity. A kinematic body ignores velocity and forces: it moves
// only by movePosition / moveRotation (applied at the next step) or by its
// transform. Colliders on the object or its children ride with the body and
// make trigger contacts; solid colliders do not push bodies apart.
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/object.hpp"

namespace engine {

class Physics;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class alignas(64) Rigidbody final : public Component {  // (three cache lines)
  // A step of a body that nothing pushes reads its second line only: the
  // switches, the link to its transform and the motion. What fits after the
  // component's own part in the first line is read by a push or a turn, the
  // force and turn pushing it, the link to the system and the moves waiting
  // for the next step come after the second.
 public:
  float maxAngularVelocity = 7.0f;
  float mass = 1.0f;

 private:
  friend class Physics;
  bool activeInWorld_ = false;
  bool pending_ = false;  // a movePosition or moveRotation may wait for the next step
  bool pushed_ = false;   // force_ or torque_ may not be zero

 public:
  bool useGravity = false;
  bool isKinematic = false;
  bool freezeRotation = false;

 private:
  Transform* pose_ = nullptr;  // its object's transform (set as it joins the system)

 public:
  glm::vec3 velocity{0.0f};
  glm::vec3 angularVelocity{0.0f};  // radians per second, world axes
  float drag = 0.0f;         // per second
  float angularDrag = 0.0f;  // per second

  Rigidbody() = default;
  Rigidbody(const Rigidbody& o);
  Rigidbody& operator=(const Rigidbody&) = delete;
  ~Rigidbody() override;

  // World pose of the body (its object's transform).
  glm::vec3 position() const;
  void setPosition(const glm::vec3& p);  // at once
  glm::quat rotation() const;
  void setRotation(const glm::quat& q);  // at once
  // Moves to the pose at the next fixed step (kinematic or not).
  void movePosition(const glm::vec3& p);
  void moveRotation(const glm::quat& q);
  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  void onAttach() override;
  void onActiveChanged(bool active) override;
  void onRemoved() override;

  // One step of motion (the physics system calls it for every body; inline,
  // the parts few bodies take out of line).
  inline void integrate(float dt, const glm::vec3& gravity);
  bool participates() const { return physics_ && activeInWorld_; }

 private:
  glm::vec3 force_{0.0f};
  glm::vec3 torque_{0.0f};
  Physics* physics_ = nullptr;
  size_t slot_ = 0;
  std::optional<glm::vec3> pendingPosition_;
  std::optional<glm::quat> pendingRotation_;

  // The moves waiting for this step, made; which of the two there were.
  void takePending(Transform& t, bool& moved, bool& turned);
  // The turn of this step (for a body that turns or is pushed to).
  void turn(Transform& t, float dt, const glm::vec3& angAccel);
  static bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
  static bool allZeroBits(const glm::vec3& v) {
    return (std::bit_cast<uint32_t>(v.x) | std::bit_cast<uint32_t>(v.y) | std::bit_cast<uint32_t>(v.z)) == 0;
  }
};

inline void Rigidbody::integrate(float dt, const glm::vec3& gravity) {
  Transform& t = *pose_;
  // (Not pushed since the last step, they are the zeros the last step left.)
  glm::vec3 accel(0.0f), angAccel(0.0f);
  if (pushed_) {
    pushed_ = false;
    accel = force_;
    angAccel = torque_;
    force_ = torque_ = glm::vec3(0.0f);
  }
  bool moved = false, turned = false;
  if (pending_) takePending(t, moved, turned);
  // (A body that does not turn and is not pushed to stays as it is: the turn
  // would leave every bit of it as it was.)
  if (!turned && !isKinematic && !freezeRotation && !(allZeroBits(angularVelocity) && allZeroBits(angAccel)))
    turn(t, dt, angAccel);
  if (isKinematic || moved) return;
  if (useGravity) velocity += gravity * dt;
  velocity += accel * dt;
  if (drag > 0.0f) velocity *= 1.0f / (1.0f + drag * dt);
  if (!finite(velocity)) velocity = glm::vec3(0.0f);
  if (velocity != glm::vec3(0.0f)) {
    // A root's world position is its local one.
    if (t.parent())
      t.setPosition(t.position() + velocity * dt);
    else
      t.setLocalPosition(t.localPosition() + velocity * dt);
  }
}

}  // namespace engine
