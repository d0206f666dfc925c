#pragma once
// A rail-gun shot of Rex: flies to the background object tagged "planetaRailgun".
// It has no hit handling (Rex deals no damage by code).
#include "weapons/atacarPlaneta.hpp"

class atacarPlanetaRailGuns : public atacarPlaneta {
 public:
  atacarPlanetaRailGuns() { tagObjetivo = "planetaRailgun"; }
};
