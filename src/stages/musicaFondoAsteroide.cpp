/*
 * Passes the music controls on to one audio source, the assigned one or else the one on the same
 * object, found at awake. Without a source the controls do nothing and the playing query answers
 * false.
 */
#include "stages/musicaFondoAsteroide.hpp"

#include "engine/registry.hpp"

void musicaFondoAsteroide::awake() {
  if (!audioFondo) audioFondo = gameObject().getComponent<engine::AudioSource>();
}

void musicaFondoAsteroide::pausarAudio() {
  if (engine::AudioSource* a = audioFondo.get()) a->pause();
}

void musicaFondoAsteroide::pararAudio() {
  if (engine::AudioSource* a = audioFondo.get()) a->stop();
}

void musicaFondoAsteroide::playAudio() {
  if (engine::AudioSource* a = audioFondo.get()) a->play();
}

bool musicaFondoAsteroide::reproduciendoAudio() const {
  const engine::AudioSource* a = audioFondo.get();
  return a && a->isPlaying();
}

ENGINE_TYPE(musicaFondoAsteroide) {
  t.base<engine::Behaviour>();
  t.op("pausarAudio", &musicaFondoAsteroide::pausarAudio);
  t.op("pararAudio", &musicaFondoAsteroide::pararAudio);
  t.op("playAudio", &musicaFondoAsteroide::playAudio);
}
