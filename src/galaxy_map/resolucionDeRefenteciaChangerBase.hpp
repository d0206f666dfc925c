#pragma once
// The one-time canvas fit shared by the canvas variants: when the object is
// created it measures the canvas on the same object, logs the size, takes it
// as the scaler's reference resolution and sets the scale factor from the
// variant's width table (a width below the first threshold keeps the scene's).
#include "engine/engine.hpp"
#include "galaxy_map/ajuste_canvas_rules.hpp"

class resolucionDeRefenteciaChangerBase : public engine::Behaviour {
 public:
  float panelWidth = 0.0f;   // the canvas's pixel width when measured
  float panelHeight = 0.0f;  // and its height

  void awake() override;

 protected:
  virtual ajuste_canvas::Variante variante() const = 0;
  // Measures the canvas and sets the factor from `tabla`; with `referencia`
  // the reference resolution becomes the measured size. False without a canvas.
  bool ajustar(ajuste_canvas::Variante tabla, bool referencia, bool registrar);
};
