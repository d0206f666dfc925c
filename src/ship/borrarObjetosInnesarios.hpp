#pragma once
// A scene-bound cleaner: removes the map carrier together with its chosen
// planet object; a carrier without a chosen planet stays.
#include "engine/engine.hpp"

class borrarObjetosInnesarios : public engine::Behaviour {
 public:
  void borradoGameobjectInnecesarios();
};
