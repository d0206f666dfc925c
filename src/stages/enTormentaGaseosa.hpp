#pragma once
// The gas-storm hazard: drains the ship every second unless the ship's PROTECCIONVI is set (it ignores the skill table).
#include "stages/climaDanino.hpp"

class enTormentaGaseosa : public climaDanino {
 public:
  static const TablaClima kTabla;
  enTormentaGaseosa() : climaDanino(kTabla) {}
};
