#pragma once
// A contact logger: every collider entering its trigger is named in the log.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class testColision : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::Collider& otro) override;
};

// The x and y of a three-component vector.
inline glm::vec2 toVector2(const glm::vec3& v) { return {v.x, v.y}; }
