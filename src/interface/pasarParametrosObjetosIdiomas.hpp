#pragma once
// The title screen's record of the picked language; no behaviour of its own.
#include <string>

#include "engine/engine.hpp"

class pasarParametrosObjetosIdiomas : public engine::Behaviour {
 public:
  std::string languaje;
};
