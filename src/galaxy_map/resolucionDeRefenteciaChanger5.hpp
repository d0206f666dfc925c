#pragma once
// Canvas fit that follows the orientation: every fixed step once game time
// passes `delta` (then 0.1 s later) it measures the canvas again; in portrait
// it takes the size as reference resolution and fits 600 -> 1.1, 800 -> 1.5,
// 1080 -> 2.2; in landscape or square it keeps the reference and fits
// 480 -> 0.38 up to 1920 -> 1.3.
#include "galaxy_map/resolucionDeRefenteciaChangerBase.hpp"

class resolucionDeRefenteciaChanger5 : public resolucionDeRefenteciaChangerBase {
 public:
  float delta = 0.0f;  // game time of the next fit

  static constexpr double kPeriodo = 0.1;

  void awake() override {}  // nothing runs before its first frame
  void fixedUpdate() override;
  void onepunchman();

 protected:
  ajuste_canvas::Variante variante() const override { return ajuste_canvas::Variante::CincoApaisado; }
};
