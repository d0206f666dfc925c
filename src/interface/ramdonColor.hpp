#pragma once
// Steps through a list of colours on its mesh, sprite and line, one colour
// at every fixed step whose game time is a multiple of 0.5 s.
#include <vector>

#include "engine/assets.hpp"
#include "engine/engine.hpp"

class ramdonColor : public engine::Behaviour {
 public:
  std::vector<engine::Color> bancoColores;
  bool mesh = false;
  bool sprite = false;
  bool linea = false;
  int Num = 0;  // the next colour index

  void fixedUpdate() override;
  // Applies colour `Num` (wrapped) and moves to the next; nothing for an empty list.
  void pasoColor();
};
