#pragma once
// The yes/no dialog of the lab: its texts, closing it and hiding the notice.
#include "engine/engine.hpp"

class comprarPowerUps : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> dialogoSiNo;

  void start() override;
  void noComprar();
  void incompletoOk();
  void siComprar() {}
};
