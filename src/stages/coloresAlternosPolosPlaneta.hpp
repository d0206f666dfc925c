#pragma once
// A planet's pole glow on the galaxy map: the pole's alpha ramps between 0 and
// 1 and back in steps of 0.05 per physics step.
#include "engine/assets.hpp"
#include "engine/engine.hpp"

namespace engine {
class MeshRenderer;
}

namespace polos {
// One ramp step of the alpha and its direction (-1 or +1), clamped to [0, 1].
void pasoAlfa(float& alfa, int& alternar);
}  // namespace polos

class coloresAlternosPolosPlaneta : public engine::Behaviour {
 public:
  void awake() override;
  void fixedUpdate() override;

  engine::Color colorPolos = engine::colors::white;
  engine::Ref<engine::MeshRenderer> polo;
  float aumentoColor = 0.0f;
  int alternar = -1;
};
