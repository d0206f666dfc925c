#pragma once
// The asteroid stage's music object's own controls: pause, stop, play, whether
// it plays, and the wrapper itself, for the scene's controls to bind.
#include "engine/audio.hpp"
#include "engine/engine.hpp"

class musicaFondoAsteroide : public engine::Behaviour {
 public:
  void awake() override;

  void pausarAudio();
  void pararAudio();
  void playAudio();
  bool reproduciendoAudio() const;
  musicaFondoAsteroide* retornarObjetoAudio() { return this; }

  engine::Ref<engine::AudioSource> audioFondo;
};
