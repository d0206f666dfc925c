#pragma once
// The fire hazard: drains the ship unless it owns "PROTECCION II" ("PROTECTION II").
#include "stages/climaDanino.hpp"

class enllamas : public climaDanino {
 public:
  static const TablaClima kTabla;
  enllamas() : climaDanino(kTabla) {}
};
