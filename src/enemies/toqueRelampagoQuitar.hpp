#pragma once
// On the ship's flash objects (`toqueRelampago`, `toqueRelampago2`): when the
// animator leaves the flash state, the flash switches itself off, so each
// flash plays once every time an enemy shot or a boss projectile switches it on.
#include "engine/animation.hpp"

class toqueRelampagoQuitar : public engine::StateBehaviour {
 public:
  void onStateExit(engine::Animator& a) override;
};
