#pragma once
// The cheat field on the galaxy map: a typed code from resources/config/trucos.json
// grants resources to the ship profile. The codes are read from that file; a
// release build ignores them unless the file enables them there.
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class itemsNave;

class cheats : public engine::Behaviour {
 public:
  struct Codigo {
    std::string codigo;
    std::string efecto;  // dinero, misiles, bombas, maxTurbo, capacidad, elementos, sinVidas, vidasLlenas
    int cantidad = 0;
  };
  engine::Ref<engine::ui::InputField> InputFieldCheat;
  engine::Ref<itemsNave> pasarObjetosParametros;
  std::vector<engine::Ref<engine::AudioSource>> AS;  // accept, refusal

  void start() override;
  // The field's confirm.
  void activarTrucos();

  // The codes in force: those of the configuration file, none in a release
  // build unless the file says "activosEnRelease": true.
  static std::vector<Codigo> codigos();
  // Applies a code to a profile: false (and nothing changed) for an unknown
  // code, compared exactly and case-sensitively. Adds saturate.
  static bool aplicar(const std::string& texto, itemsNave& perfil, const std::vector<Codigo>& tabla);
};
