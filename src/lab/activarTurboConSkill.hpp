#pragma once
// A turbo control shown only once the ship owns the skill "TURBO I": until
// then it waits away at (10000, 0, 10000) and looks again every second. The
// map's help line that names the turbo keys takes the place of the one that
// does not once the turbo comes.
#include <string>

#include "engine/engine.hpp"

class itemsNave;

class activarTurboConSkill : public engine::Behaviour {
 public:
  glm::vec3 posicionInicial{0.0f};
  engine::Ref<itemsNave> objitemsNave;
  float siguienteRevision = 0.0f;
  bool activado = false;
  engine::Ref<engine::GameObject> ayudaSinTurbo;
  engine::Ref<engine::GameObject> ayudaConTurbo;

  bool activarSkills(const std::string& skills);
  bool encontrarHabilidad(const std::string& skills);

  void awake() override;
  void start() override;
  void fixedUpdate() override;
};
