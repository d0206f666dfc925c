#pragma once
// On the title screen: the first visit of a run goes to the intro scene. The
// intro leaves an object named "Intro" that lives on, so later visits stay.
// The check runs before the first frame (a load asked while the scene is
// still being built would tear it down under its own awakes).
#include "engine/engine.hpp"

class enviarAIntro : public engine::Behaviour {
 public:
  void start() override;
};
