#pragma once
// The colour step of `ramdonColor`, taken on every 20th call of
// `cambiarColores()` (the pause-map route calls it) instead of by time.
#include "interface/ramdonColor.hpp"

class ramdonColor2 : public ramdonColor {
 public:
  float timer = 0.0f;

  void fixedUpdate() override {}
  void cambiarColores();
};
