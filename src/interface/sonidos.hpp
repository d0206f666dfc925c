#pragma once
// A sound button that switches every audio source of the scene on or off, and
// shares its state with the music button under "CamAudiolistener" (1 on, 0 off).
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class sonidos : public engine::Behaviour {
 public:
  bool sonido = true;  // the state the next apply sets
  std::string conSonido, sinSonido;  // icon textures
  std::vector<engine::Ref<engine::AudioSource>> musicaFondoAsteroide;
  std::vector<bool> musicasActivas;

  void awake() override;
  // Applies `sonido`, stores it and turns it over for the next press.
  void Sonido();
};

// Shows a sound button's icon (a sprite path under resources/; none when empty).
void mostrarIconoSonido(engine::Behaviour& b, const std::string& icono);
