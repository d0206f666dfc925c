#pragma once
// The asteroid stage's landing pad: its surface scrolls, and when the ship
// touches it the ship lands and the stage goes on to the planet.
#include "stages/pistaAterrizaje.hpp"

class aterrizarNaveAsteroides : public pistaAterrizaje {
 public:
  engine::Ref<class_nave> objNave;
  // Game seconds from the landing to the planet stage.
  float esperaEntrarPlaneta = 3.0f;

 protected:
  engine::Ref<class_nave>& refNave() override { return objNave; }
  void aterrizar(class_nave& nave) override;

 private:
  engine::Sequence entrarAlPlaneta();
};
