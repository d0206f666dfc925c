#pragma once
// The map menu's labels on the tutorial map, with the first tutorial text.
#include "engine/engine.hpp"
#include "interface/class_idiomas.hpp"

class traducirMenuPlanetasTutoriales : public engine::Behaviour {
 public:
  engine::Ref<class_idiomas> ObjIdiomas;

  void start() override;
};
