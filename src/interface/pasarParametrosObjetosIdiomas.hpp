#pragma once
// The record of the picked language: on the title screen the language panel
// writes it; a scene that sets it empty (the closing scene) gets the stored
// choice when the object is created, so its fixed labels speak the player's
// language.
#include <string>

#include "engine/engine.hpp"

class pasarParametrosObjetosIdiomas : public engine::Behaviour {
 public:
  std::string languaje;
  void awake() override;
};
