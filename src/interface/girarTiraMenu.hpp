#pragma once
// The menu strip: its image scrolls on the flagged axes every 0.09 s.
#include "interface/girarTextura.hpp"

class girarTiraMenu : public girarTexturaConEjes {
 protected:
  bool enMalla() const override { return false; }
};
