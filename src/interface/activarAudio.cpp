/*
 * Starts the object's audio source looping, or does nothing without one.
 */
#include "interface/activarAudio.hpp"

#include "engine/audio.hpp"

void activarAudio::start() {
  auto* a = gameObject().getComponent<engine::AudioSource>();
  if (!a) return;
  a->playOnAwake = true;
  a->loop = true;
  a->play();
}

ENGINE_TYPE(activarAudio) {}
