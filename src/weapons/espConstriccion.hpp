#pragma once
// Constriction's trunk: the special trigger with a boss-head damage of 1; the
// boss body switches its special object off.
#include "weapons/disparadorEspecial.hpp"

class espConstriccion : public disparadorEspecial {
 public:
  espConstriccion() {
    reglas.danoCabezaBoss = 1;
    reglas.finCuerpo = FinCuerpoEspecial::Desactivar;
  }
};
