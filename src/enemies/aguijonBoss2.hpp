#pragma once
// Keeps the needle pivot "aguja" turned toward the ship while one of the
// boss's animation states plays (the state named by `estado`).
#include <string>

#include "engine/engine.hpp"

class class_nave;

class aguijonBoss2 : public engine::Behaviour {
 public:
  void start() override;
  void alEntrar();
  void alActualizar();

  std::string estado = "estado2";
  engine::Ref<engine::GameObject> objMover;
  engine::Ref<class_nave> objnave;
  float angle3 = 0;
  float origenPosicionX = 0, origenPosicionZ = 0;
  float posicionX = 0, posicionZ = 0;
};
