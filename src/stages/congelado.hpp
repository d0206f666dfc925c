#pragma once
// The cold hazard: drains the ship unless it owns "PROTECCION I" ("PROTECTION I").
#include "stages/climaDanino.hpp"

class congelado : public climaDanino {
 public:
  static const TablaClima kTabla;
  congelado() : climaDanino(kTabla) {}
};
