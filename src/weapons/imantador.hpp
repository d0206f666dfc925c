#pragma once
// The magnet aura: a trigger volume on a child of the ship. With the skill
// "IMANTADOR I" an element pickup entering it is caught and flies to the magnet.
#include "engine/engine.hpp"

class class_nave;

class imantador : public engine::Behaviour {
 public:
  engine::Ref<class_nave> objNave;  // the nearest ship up the hierarchy

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  // An object entering the volume: only an element pickup answers, once.
  void atrapar(engine::GameObject& otro);
};
