#pragma once
// The alpha pulse on the image of its object.
#include "interface/alfaPulso.hpp"

class alfaBotones : public alfaPulso {
 protected:
  engine::ui::Graphic* elemento() const override { return gameObject().getComponent<engine::ui::Image>(); }
};
