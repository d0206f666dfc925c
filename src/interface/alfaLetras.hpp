#pragma once
// The alpha pulse on the label of its object.
#include "interface/alfaPulso.hpp"

class alfaLetras : public alfaPulso {
 protected:
  engine::ui::Graphic* elemento() const override { return gameObject().getComponent<engine::ui::Text>(); }
};
