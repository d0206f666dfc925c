#pragma once
// The title's version label with the launch counter "numeroComp": 755 on the
// first launch, one more on each visit of the title screen.
#include <string>

#include "engine/engine.hpp"

class versionJuego : public engine::Behaviour {
 public:
  static constexpr int primerNumero = 755;
  int numeroCompilacion = 0;
  void start() override;
  static std::string texto(int n);
};
