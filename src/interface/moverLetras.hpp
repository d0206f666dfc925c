#pragma once
// A title element that slides to its place once started: per axis it steps
// toward the target every fixed step and snaps onto it once it has passed.
#include "engine/engine.hpp"

class moverLetras : public engine::Behaviour {
 public:
  bool activarAnimacion = false;
  bool Horizontal = false, Vertical = false;
  bool izquierdaADerecha = true;  // toward +x, else toward -x
  bool deArribaAbajo = true;      // toward -y, else toward +y
  glm::vec3 moverFinal{0.0f};
  float pasosx = 1.0f, pasosy = 1.0f;
  bool moverHorizontal = true, moverVertical = true;
  glm::vec3 moverInicial{0.0f}, vectorActual{0.0f};

  void awake() override;
  void fixedUpdate() override;
  void activarAnimacionMovimiento(bool activar) { activarAnimacion = activar; }
  // One step of the slide (what each fixed step runs while started).
  void paso();
};
