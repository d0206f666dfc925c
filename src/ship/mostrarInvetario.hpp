#pragma once
// Opens the save/load menu of the command base room.
#include "engine/engine.hpp"

class mostrarInvetario : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> regresarAMenuSalvarCargar;
  void mostrarMenuInvLoSa() {
    if (engine::GameObject* m = regresarAMenuSalvarCargar.get()) m->setActive(true);
  }
};
