#pragma once
// On a fire effect's animator state: when the animator leaves the state, the
// effect object goes (fire, cold fire and lightning effects end this way).
#include "engine/animation.hpp"

class eliminarFuego : public engine::StateBehaviour {
 public:
  void onStateExit(engine::Animator& a) override;
};
