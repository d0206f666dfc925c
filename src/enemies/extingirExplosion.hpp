#pragma once
// An explosion that goes 0.1 s after its clip's event calls
// `extingirExplosionTiempo`; nothing else happens when it is made or each frame.
#include "engine/engine.hpp"

class extingirExplosion : public engine::Behaviour {
 public:
  void extingirExplosionTiempo();
};
