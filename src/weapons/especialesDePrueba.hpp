#pragma once
// Debug keys that fire the specials until the specials panel exists: 1 starts
// Cosmic ("polvoDiamantes", refused while it is on), 2 starts Difusion
// ("specialDifusion"). Each start goes through the special's timer.
#include <string_view>

#include "engine/object.hpp"

class especialesDePrueba : public engine::Behaviour {
 public:
  void fixedUpdate() override;
  // Starts the special object of that name through its timer; false when it is
  // missing, has no timer, or (Cosmic) is already on.
  static bool lanzar(std::string_view nombre);
};
