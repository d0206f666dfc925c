#pragma once
// A cleaner: when created, removes a stale map carrier ("pasarObjetosParametros")
// so it never routes what comes next (the title screen holds one).
#include "engine/engine.hpp"

class limpiezaObjetos : public engine::Behaviour {
 public:
  void awake() override;
};
