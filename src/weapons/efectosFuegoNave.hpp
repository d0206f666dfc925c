#pragma once
// The ship's fire effects' own behaviours: the muzzle flash (`fuegoAlDisparo`)
// and the turbo fire's animation-state hook (`destirarFuego`). Neither acts: the
// ship switches the muzzle flash's renderer itself and stretches the turbo fire.
#include "engine/engine.hpp"

class fuegoAlDisparo : public engine::Behaviour {};

class destirarFuego : public engine::Behaviour {};
