#pragma once
// The stage HUD's shared state on the object "Main Camera". So far it holds the
// world music: the template chosen by the world number when the stage starts.
#include <string>

#include "engine/audio.hpp"
#include "engine/engine.hpp"

class menuPausa : public engine::Behaviour {
 public:
  std::string musica = "ninguna";              // name of the music template in use
  engine::Ref<engine::GameObject> musicaMundo;  // the live music object

  void awake() override;
  // The world music's audio source (null when the stage has none).
  engine::AudioSource* fuenteMusica() const;
  // The one on "Main Camera", when the scene has it.
  static menuPausa* deCamara();
  // The music template of a world number ("" for none): 0 (and every asteroid
  // stage, a multiple of 10) the asteroid music, 11, 21, ..., 61 the planets'.
  static std::string plantillaMusica(int mundoActual);
};
