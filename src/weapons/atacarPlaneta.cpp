/*
 * Flies a projectile in a straight line to where its tagged target stood at launch. The start step
 * fixes end point, velocity and lifetime. After that the physics step only watches x, so a target
 * that moves later is not followed.
 */
#include "weapons/atacarPlaneta.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/escena.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"

void atacarPlaneta::start() {
  engine::GameObject* objetivo = escena::buscarTag(tagObjetivo, escena::soloActivos);
  vectorInicial = transform().position();
  // Written as negations so that NaN is rejected too. A strictly larger x also makes the length
  // below nonzero, which the division needs.
  if (!objetivo || !(objetivo->transform().position().x > vectorInicial.x) || !(velocid > 0.0f)) {
    engine::destroy(&gameObject());
    return;
  }
  vectorFinal = objetivo->transform().position();
  glm::vec3 d = vectorFinal - vectorInicial;
  float largo = glm::length(d);
  vectorVelocidad = d / largo;
  if (auto* rb = gameObject().getComponent<engine::Rigidbody>()) rb->velocity = vectorVelocidad * velocid;
  volando_ = true;
  // For 10 units at speed 2 this is 5 s of flight plus 1 s.
  engine::destroy(&gameObject(), static_cast<double>(largo / velocid + kMargen));
}

void atacarPlaneta::fixedUpdate() {
  if (!volando_) return;
  if (!gameObject().getComponent<engine::Rigidbody>())
    transform().setPosition(transform().position() +
                            vectorVelocidad * (velocid * static_cast<float>(engine::Time::fixedDeltaTime())));
  if (transform().position().x >= vectorFinal.x) {
    volando_ = false;
    engine::destroy(&gameObject());
  }
}

ENGINE_TYPE(atacarPlaneta) {
  t.base<engine::Behaviour>();
  t.field("tagObjetivo", &atacarPlaneta::tagObjetivo);
  t.field("velocid", &atacarPlaneta::velocid);
}
