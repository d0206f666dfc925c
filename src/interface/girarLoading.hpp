#pragma once
// The loading spinner: its image scrolls on the flagged axes every 0.09 s.
#include "interface/girarTextura.hpp"

class girarLoading : public girarTexturaConEjes {
 protected:
  bool enMalla() const override { return false; }
};
