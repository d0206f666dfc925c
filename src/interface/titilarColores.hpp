#pragma once
// A label that blinks through red, white, blue and yellow, one colour every
// 0.05 s of game time (the pickup caption, warnings).
#include <cstdint>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class titilarColores : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> texto;  // its own label (found on the object or below it when unset)
  short colorTexto = 1;                 // the next colour: 1 red, 2 white, 3 blue, 4 yellow
  float tiempoBlink = 0.0f;             // game time of the next tick

  static constexpr double kPeriodo = 0.05;

  void awake() override;
  void fixedUpdate() override;
};
