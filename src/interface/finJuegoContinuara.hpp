#pragma once
// The end-of-part text of the closing scene. Its text follows the language carried over
// from the title screen, else its own `idioma`.
#include <string>

#include "engine/engine.hpp"

class finJuegoContinuara : public engine::Behaviour {
 public:
  std::string idioma;
  void start() override;
};
