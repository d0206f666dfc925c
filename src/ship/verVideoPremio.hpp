#pragma once
// Keeps a reference to the ship "nave" for the rewarded-video button; the
// video itself belongs to the ship.
#include "engine/engine.hpp"

class class_nave;

class verVideoPremio : public engine::Behaviour {
 public:
  engine::Ref<class_nave> objNave;

  void start() override;
};
