#pragma once
// The music button of the stages and the galaxy map: switches the pause-menu
// sound and the world music, sharing its state under "CamAudiolistener".
// `sonido` false means the sound is on (read by the pause menu).
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "interface/interruptorMusica.hpp"

class musicas : public engine::Behaviour, public interruptorMusica {
 public:
  bool musicaEncendida() const override { return !sonido; }
  bool sonido = true;
  std::string conSonido, sinSonido;
  engine::Ref<engine::GameObject> estoyEnElMenuPlanet;
  std::vector<engine::Ref<engine::AudioSource>> musicaFondoAsteroide;
  engine::Ref<engine::AudioSource> musicaMenuStatus, musicaPlaneta;
  bool activadoDesdeStart = true;

  void awake() override;
  void Sonido();
};
