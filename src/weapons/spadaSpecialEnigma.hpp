#pragma once
// Enigma's sword: the Enigma trigger with its own damage (2, element 6), never
// consumed; Enigma's field switches it on in the sword form.
#include "weapons/disparadorEspecial.hpp"

class spadaSpecialEnigma : public disparadorEspecial {
 public:
  spadaSpecialEnigma();
};
