#pragma once
// Components the scenes carry without behaviour of their own: the ship's
// `calcularTotal` and `salvarNaveEntera`, the flight rectangle's
// `colision_limites` (a collider leaving its trigger changes nothing) and the
// landing animation's state hook `posicionarAnimacionNave` (its state enter and
// move do nothing).
#include "engine/animation.hpp"
#include "engine/engine.hpp"

class calcularTotal : public engine::Behaviour {};

class salvarNaveEntera : public engine::Behaviour {};

class colision_limites : public engine::Behaviour {
 public:
  void onTriggerExit(engine::Collider&) override {}
};

class posicionarAnimacionNave : public engine::StateBehaviour {
 public:
  void onStateEnter(engine::Animator&) override {}
  void onStateMove() {}
};
