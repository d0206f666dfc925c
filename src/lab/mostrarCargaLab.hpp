#pragma once
// The lab's load line: "CAPACITY: load/capacity" of the map carrier's ship
// profile, kept current while the lab is open (purchases change the load).
#include "engine/engine.hpp"
#include "interface/class_idiomas.hpp"

class mostrarCargaLab : public engine::Behaviour {
 public:
  void start() override;
  void update() override;

 private:
  engine::Ref<class_idiomas> tabla_;
};
