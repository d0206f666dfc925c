#pragma once
// A stage button that makes the ship land by itself where it is.
#include "engine/engine.hpp"

class class_nave;

class entrarAPlaneta : public engine::Behaviour {
 public:
  engine::Ref<class_nave> objNave;

  void start() override;
  void mostrarMenuScore();
};
