#pragma once
// Cosmic's dust cloud: the special trigger in its plain form, cold element.
#include "weapons/disparadorEspecial.hpp"

class espCosmic : public disparadorEspecial {
 public:
  static constexpr int kHechoDeFrio = 2;
  espCosmic() { especialHechoDe = kHechoDeFrio; }
};
