#pragma once
// What the entry controller asks of the route tracer on the planet camera of
// the close-up. The tracer itself (ray casts, route points, seed values) derives
// from this; without one the close-up never lets a planet be entered.
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class trazadorRuta : public engine::Behaviour {
 public:
  // The tracer's message label (emptied when the map returns to free flight).
  engine::Ref<engine::ui::Text> texto;

  // True when the traced route is complete; otherwise shows why not.
  virtual bool puedeEntrarAlPlaneta() { return false; }
  // Writes the route's seed values and colours into the map carrier.
  virtual void calculoDistanciasAngulos() {}
  // 50 x the summed segment lengths of the route.
  virtual float getDistancia() { return 0.0f; }
  // The number of route points.
  virtual int getlongitudRuta() { return 0; }
  // Clears the route.
  virtual void reiniciarIndiceCoordenadas() {}
};
