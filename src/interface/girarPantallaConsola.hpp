#pragma once
// The console screen: its mesh texture scrolls on the flagged axes every 0.09 s.
#include "interface/girarTextura.hpp"

class girarPantallaConsola : public girarTexturaConEjes {
 protected:
  bool enMalla() const override { return true; }
};
