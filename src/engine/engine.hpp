#pragma once
// Everything game code needs from the engine core.
#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/random.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/sequence.hpp"
#include "engine/settings.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"
