#pragma once
// The lightning hazard: drains the ship every second unless it owns "PROTECCION IV" ("PROTECTION IV").
#include "stages/climaDanino.hpp"

class enRelampagos : public climaDanino {
 public:
  static const TablaClima kTabla;
  enRelampagos() : climaDanino(kTabla) {}
};
