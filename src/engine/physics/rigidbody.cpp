/*
 * Gathers pushes and requested poses between physics steps and does the less common parts of a
 * step. Continuous forces pile up in force_ and torque_ under pushed_, impulses change the
 * velocities at once, and movePosition and moveRotation leave a target under pending_. integrate()
 * takes these up, calling takePending before turn. onAttach joins the body to its world's Physics;
 * onRemoved or the destructor takes it out.
 */
#include "engine/physics/rigidbody.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/physics.hpp"
#include "engine/registry.hpp"

namespace engine {

ENGINE_TYPE(Rigidbody) {
  t.field("velocity", &Rigidbody::velocity);
  t.field("angularVelocity", &Rigidbody::angularVelocity);
  t.field("mass", &Rigidbody::mass);
  t.field("drag", &Rigidbody::drag);
  t.field("angularDrag", &Rigidbody::angularDrag);
  t.field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
  t.field("useGravity", &Rigidbody::useGravity);
  t.field("isKinematic", &Rigidbody::isKinematic);
  t.field("freezeRotation", &Rigidbody::freezeRotation);
}

// The link to the system, gathered pushes and waiting moves are not copied, so a copy starts
// unregistered and joins through its own onAttach.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o), maxAngularVelocity(o.maxAngularVelocity), mass(o.mass), useGravity(o.useGravity),
      isKinematic(o.isKinematic), freezeRotation(o.freezeRotation), velocity(o.velocity),
      angularVelocity(o.angularVelocity), drag(o.drag), angularDrag(o.angularDrag) {}

Rigidbody::~Rigidbody() {
  // Deleted without being removed first (its world going, an object never
  // woken): colliders anywhere find their bodies again.
  if (physics_) {
    ++Physics::bodyLinks;
    physics_->removeBody(this);
  }
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::setPosition(const glm::vec3& p) {
  if (finite(p)) transform().setPosition(p);
  pendingPosition_.reset();
}
glm::quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::setRotation(const glm::quat& q) {
  transform().setRotation(q);
  pendingRotation_.reset();
}
void Rigidbody::movePosition(const glm::vec3& p) {
  if (!finite(p)) return;
  pendingPosition_ = p;
  pending_ = true;
}
void Rigidbody::moveRotation(const glm::quat& q) {
  pendingRotation_ = q;
  pending_ = true;
}

// force_ holds acceleration, so Force is divided by mass here: 10 on a mass of 2 adds 5, and a
// 0.02 s step then adds 0.1 to velocity. A mass not above 1e-6, or not finite, counts as 1.
void Rigidbody::addForce(const glm::vec3& f, ForceMode mode) {
  if (!finite(f)) return;
  float m = mass > 1e-6f && std::isfinite(mass) ? mass : 1.0f;
  switch (mode) {
    case ForceMode::Force:
      force_ += f / m;
      pushed_ = true;
      break;
    case ForceMode::Acceleration:
      force_ += f;
      pushed_ = true;
      break;
    case ForceMode::Impulse:
      if (!isKinematic) velocity += f / m;
      break;
    case ForceMode::VelocityChange:
      if (!isKinematic) velocity += f;
      break;
  }
}

// Divided by mass, with no moment of inertia, so the body's shape has no effect.
void Rigidbody::addTorque(const glm::vec3& t, ForceMode mode) {
  if (!finite(t)) return;
  float m = mass > 1e-6f && std::isfinite(mass) ? mass : 1.0f;
  switch (mode) {
    case ForceMode::Force:
      torque_ += t / m;
      pushed_ = true;
      break;
    case ForceMode::Acceleration:
      torque_ += t;
      pushed_ = true;
      break;
    case ForceMode::Impulse:
      if (!isKinematic) angularVelocity += t / m;
      break;
    case ForceMode::VelocityChange:
      if (!isKinematic) angularVelocity += t;
      break;
  }
}

void Rigidbody::onAttach() {
  if (gameObject_) Physics::forgetBodiesBelow(*gameObject_);
  if (!physics_ && gameObject_) gameObject_->world().system<Physics>().addBody(this);
}

void Rigidbody::onActiveChanged(bool active) { activeInWorld_ = active; }

void Rigidbody::onRemoved() {
  if (gameObject_) Physics::forgetBodiesBelow(*gameObject_);
  if (physics_) physics_->removeBody(this);
}

// Only sets the flags, so the caller starts them false. A move made here replaces that step's
// motion by velocity, and a turn replaces its spin.
void Rigidbody::takePending(Transform& t, bool& moved, bool& turned) {
  pending_ = false;
  if (pendingPosition_) {
    t.setPosition(*pendingPosition_);
    pendingPosition_.reset();
    moved = true;
  }
  if (pendingRotation_) {
    t.setRotation(*pendingRotation_);
    pendingRotation_.reset();
    turned = true;
  }
}

void Rigidbody::turn(Transform& t, float dt, const glm::vec3& angAccel) {
  angularVelocity += angAccel * dt;
  // Dividing keeps the factor between 0 and 1 however large the drag, so drag cannot reverse the
  // spin: 2 over 0.5 s halves it.
  if (angularDrag > 0.0f) angularVelocity *= 1.0f / (1.0f + angularDrag * dt);
  if (!finite(angularVelocity)) angularVelocity = glm::vec3(0.0f);
  float w = glm::length(angularVelocity);
  float cap = std::max(0.0f, maxAngularVelocity);
  if (w > cap) {
    angularVelocity *= cap / w;
    w = cap;
  }
  // The turn goes on the left because its axis is in world space; a near-zero w gives no usable
  // axis.
  if (w > 1e-9f) t.setRotation(glm::angleAxis(w * dt, angularVelocity / w) * t.rotation());
}

}  // namespace engine
