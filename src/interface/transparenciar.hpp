#pragma once
// Blends its sprite and raw image from colour 0 to colour 1 and back, a step
// of 0.05 every 0.005 s of game time (fixed steps).
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class transparenciar : public engine::Behaviour {
 public:
  std::vector<engine::Color> bancoColores;  // the first two are used
  bool mesh = false;
  bool sprite = false;
  bool linea = false;
  bool rawImage = false;
  int alternar = 1;                      // the direction
  float porcentajeColorElementos = 0.0f;  // the blend factor
  float conteoTime = 0.0f;               // next tick
  engine::Ref<engine::ui::RawImage> rawImages;  // its own raw image (found when unset)

  static constexpr double kPeriodo = 0.005;

  void awake() override;
  void fixedUpdate() override;
};
