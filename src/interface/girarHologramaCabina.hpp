#pragma once
// The cabin hologram: its texture scrolls 0.3 down every 0.05 s.
#include "interface/girarTextura.hpp"

class girarHologramaCabina : public girarTextura {
 protected:
  double periodo() const override { return 0.05; }
  glm::vec2 paso(glm::vec2 o) const override { return {o.x, o.y - 0.3f}; }
};
