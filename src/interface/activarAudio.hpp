#pragma once
// Looping audio: before its first frame plays its own audio source, marked to
// play on awake and to loop.
#include "engine/engine.hpp"

class activarAudio : public engine::Behaviour {
 public:
  void start() override;
};
