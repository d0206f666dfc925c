#pragma once
// The relic labels: the heading, and the name of every relic the profile owns
// (labels of relics not owned keep the scene's text).
#include "engine/engine.hpp"

class traducirReliquias : public engine::Behaviour {
 public:
  void start() override;
};
