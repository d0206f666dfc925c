#pragma once
// The alpha pulse shared by `alfaBotones` (an image) and `alfaLetras` (a
// label): every 0.1 s of game time the alpha swings between about
// `valorAlfaFinal`/255 and 1 in steps of `pasosAlfa`, red, green and blue
// kept as they were at the start.
#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class alfaPulso : public engine::Behaviour {
 public:
  float valorAlfaFinal = 100.0f;  // the lower bound in 0..255 units
  float deltatiempo = 0.1f;       // the period
  float pasosAlfa = 0.1f;         // the step
  float alterAlfa = -1.0f;        // the step in use
  float conteoAlfa = 0.0f;        // the current alpha
  engine::Color colorModificado = engine::colors::white;
  float tiempoColor = 0.0f;       // next tick

  void start() override;
  void update() override;

 protected:
  virtual engine::ui::Graphic* elemento() const = 0;
};
