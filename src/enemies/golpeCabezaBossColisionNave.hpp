#pragma once
// The head's contact part: 50 from the ship on every physics step of contact,
// shield first. It goes through the ship's damage protocol, so the
// invincibility window after a respawn and game over stop it.
#include "engine/engine.hpp"

class class_nave;

class golpeCabezaBossColisionNave : public engine::Behaviour {
 public:
  void start() override;
  void onTriggerStay(engine::Collider& other) override;
  void alQuedar(engine::GameObject& otro);

  engine::Ref<class_nave> objNave;
  int quitar_energia = 50;
};
