/*
 * Registers the rail-gun shot under its base, with no fields added.
 */
#include "weapons/atacarPlanetaRailGuns.hpp"

#include "engine/registry.hpp"

ENGINE_TYPE(atacarPlanetaRailGuns) { t.base<atacarPlaneta>(); }
