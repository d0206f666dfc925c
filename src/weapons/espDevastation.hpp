#pragma once
// Devastation's field: shakes the camera every physics step while it is on and
// runs the special trigger; the boss body switches its special object off. In
// the asteroid stage every asteroid also takes its `TotalQuitarSpecial` while
// it is on (the asteroids poll it).
#include "weapons/disparadorEspecial.hpp"

class espDevastation : public disparadorEspecial {
 public:
  espDevastation() { reglas.finCuerpo = FinCuerpoEspecial::Desactivar; }
  void start() override;
  void fixedUpdate() override;
};
