#pragma once
// The asteroid stage's landing pad: its surface scrolls, and when the ship
// touches it the ship lands on the landing ship, its landing animation shows
// the summary board (or the pad's 10 s fallback does), and the board's
// continue (a tap on "Done", Return or the "continuar" button) goes on to the
// planet through the loading scene.
#include "stages/pistaAterrizaje.hpp"

class aterrizarNaveAsteroides : public pistaAterrizaje {
 public:
  engine::Ref<class_nave> objNave;
  // Game seconds the board stays before its continue is taken.
  float esperaEntrarPlaneta = 0.5f;
  // Real seconds after touch-down before the board shows without the landing animation.
  float esperaTablero = 10.0f;

  void start() override;
  void fixedUpdate() override;
  // The board's continue: on to the planet, once, and only while the board shows.
  void continuarAlPlaneta();

 protected:
  engine::Ref<class_nave>& refNave() override { return objNave; }
  void aterrizar(class_nave& nave) override;

 private:
  engine::Sequence tableroDeEmergencia();
  bool tableroVisible() const;
  double aterrizadoEn_ = -1.0;
  bool saliendo_ = false;
  bool tocadoDone_ = false;
};
