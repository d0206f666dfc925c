#pragma once
// The "to title" button label. Its text follows the language carried over
// from the title screen, else its own `idioma`.
#include <string>

#include "engine/engine.hpp"

class totitle : public engine::Behaviour {
 public:
  std::string idioma;
  void start() override;
};
