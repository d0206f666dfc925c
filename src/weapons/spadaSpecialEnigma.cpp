/*
 * Sets up the inherited trigger in its constructor alone, combining Enigma's rules with its own
 * values.
 */
#include "weapons/spadaSpecialEnigma.hpp"

#include "engine/registry.hpp"
#include "weapons/espEnigma.hpp"

spadaSpecialEnigma::spadaSpecialEnigma() {
  reglas = reglasEnigma();
  totalQuitarSpecial = 2;
  especialHechoDe = 6;
}

ENGINE_TYPE(spadaSpecialEnigma) { t.base<disparadorEspecial>(); }
