/*
 * Moves an upright capsule by a requested displacement, sweeping it through the physics world and
 * sliding along what it meets. A move clears the flags and velocity, measures the capsule once,
 * then sweeps, advances and turns the rest of the motion along the surface, for up to four passes.
 * The travelled offset is gathered in a local and the transform is written once at the end, so the
 * sweeps start from the measured shape plus that offset.
 */
#include "engine/physics/character_controller.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/physics.hpp"
#include "engine/registry.hpp"

namespace engine {

ENGINE_TYPE(CharacterController) {
  t.base<CapsuleCollider>();
  t.field("skinWidth", &CharacterController::skinWidth);
  t.field("slopeLimit", &CharacterController::slopeLimit);
  t.field("minMoveDistance", &CharacterController::minMoveDistance);
}

void CharacterController::measure(WorldShape& s) const {
  // Upright whatever the object's rotation.
  const Transform& t = transform();
  glm::vec3 sc = glm::abs(t.lossyScale());
  s.kind = ShapeKind::Capsule;
  s.center = t.transformPoint(center);
  s.axes = glm::mat3(1.0f);
  s.radius = std::fabs(std::isfinite(radius) ? radius.get() : 0.0f) * std::max(sc.x, sc.z);
  float len = std::fabs(std::isfinite(height) ? height.get() : 0.0f) * sc.y;
  float halfCore = std::max(0.0f, len * 0.5f - s.radius);
  s.a = s.center - glm::vec3(0, halfCore, 0);
  s.b = s.center + glm::vec3(0, halfCore, 0);
  s.bounds = Bounds::fromMinMax(glm::min(s.a, s.b) - glm::vec3(s.radius), glm::max(s.a, s.b) + glm::vec3(s.radius));
}

float CharacterController::stepSeconds() const {
  return static_cast<float>(gameObject_->world().fixedStepMicros() * 1e-6);
}

uint32_t CharacterController::move(const glm::vec3& delta) {
  flags_ = CollidedNone;
  velocity_ = glm::vec3(0.0f);
  if (!gameObject_ || !std::isfinite(delta.x) || !std::isfinite(delta.y) || !std::isfinite(delta.z)) return flags_;
  if (glm::length(delta) <= std::max(0.0f, minMoveDistance)) return flags_;
  Transform& t = transform();
  glm::vec3 start = t.position();
  if (!participates()) {
    t.setPosition(start + delta);
    velocity_ = delta / stepSeconds();
    return flags_;
  }
  Physics& physics = gameObject_->world().system<Physics>();
  WorldShape s;
  measure(s);
  const float skin = std::max(0.0f, skinWidth);
  const float groundCos = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)));
  glm::vec3 offset(0.0f);
  glm::vec3 remaining = delta;
  glm::vec3 firstNormal(0.0f);
  for (int iter = 0; iter < 4; ++iter) {
    float len = glm::length(remaining);
    if (len < 1e-6f) break;
    glm::vec3 dir = remaining / len;
    // The sweep reaches one skin past the wanted length, so a wall just beyond the end is still
    // seen. With len 1, skin 0.08 and a hit at 1.05, travel becomes 0.97 and 0.08 is left along
    // dir.
    auto hit = physics.sweepQuery(s.a + offset, s.b + offset, s.radius, dir, len + skin, kAllLayers,
                                  TriggerQuery::Ignore, this);
    if (!hit) {
      offset += remaining;
      break;
    }
    float travel = std::max(0.0f, hit->distance - skin);
    travel = std::min(travel, len);
    offset += dir * travel;
    glm::vec3 n = hit->normal;
    // With slopeLimit 45 groundCos is about 0.707: a 30 degree slope (n.y about 0.866) counts as
    // below, a 60 degree one (0.5) as sides.
    if (n.y >= groundCos)
      flags_ |= CollidedBelow;
    else if (n.y <= -0.7f)
      flags_ |= CollidedAbove;
    else
      flags_ |= CollidedSides;
    remaining = dir * (len - travel);
    remaining -= n * glm::dot(remaining, n);
    // In a corner, keep to the crease of the two walls.
    if (iter > 0 && glm::dot(firstNormal, n) < 0.99f) {
      // Motion along the crease pushes into neither wall. Opposite normals have no crease, so the
      // move ends there.
      glm::vec3 crease = glm::cross(firstNormal, n);
      float cl = glm::length(crease);
      remaining = cl > 1e-6f ? crease / cl * glm::dot(remaining, crease / cl) : glm::vec3(0.0f);
    }
    if (iter == 0) firstNormal = n;
  }
  t.setPosition(start + offset);
  velocity_ = offset / stepSeconds();
  return flags_;
}

}  // namespace engine
