#pragma once
// Stellar's field around the ship: the special trigger in its plain form (its
// element is the scene's `especialHechoDe`). The field travels with the ship
// through `seguirNaveEspecial` and ends through its special timer.
#include "weapons/disparadorEspecial.hpp"

class espStellar : public disparadorEspecial {};
