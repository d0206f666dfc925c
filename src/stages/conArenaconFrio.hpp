#pragma once
// The sand-and-cold hazard: drains the ship unless it owns "REACTOR POTENCIA" ("POWER REACTOR"); each drain leaves sand on the ship, and switching it off clears sand and snow.
#include "stages/climaDanino.hpp"

class conArenaconFrio : public climaDanino {
 public:
  static const TablaClima kTabla;
  conArenaconFrio() : climaDanino(kTabla) {}
};
