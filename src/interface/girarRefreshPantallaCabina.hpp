#pragma once
// The cabin screen refresh: its texture scrolls 0.3 left every 0.05 s.
#include "interface/girarTextura.hpp"

class girarRefreshPantallaCabina : public girarTextura {
 protected:
  double periodo() const override { return 0.05; }
  glm::vec2 paso(glm::vec2 o) const override { return {o.x - 0.3f, o.y}; }
};
