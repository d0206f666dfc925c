#pragma once
// The planet stage's landing pad (a child of "entradaMundo", shown at each
// landing stop): its surface scrolls, and the ship that touches it lands, with
// a fallback that shows the stage summary board after 10 s of real time. The
// continue press (the summary board's button, Return or the fire button) sends
// the stage on.
#include "stages/pistaAterrizaje.hpp"

class aterrizarNave : public pistaAterrizaje {
 public:
  void fixedUpdate() override;

  engine::Ref<class_nave> obj_Nave;
  // Real seconds from the touch to the fallback board.
  float esperaEmergencia = 10.0f;

  // The fallback: after the wait, a ship whose own landing approach has not
  // shown the summary board gets it now (once per landing).
  engine::Sequence activarAterrizajeEmergencia();

 protected:
  engine::Ref<class_nave>& refNave() override { return obj_Nave; }
  void aterrizar(class_nave& nave) override;

 private:
  double aterrizadoEn_ = -1.0;
};
