#pragma once
// Canvas fit of the tutorial map: 480 -> 0.45 up to 1920 -> 1.8.
#include "galaxy_map/resolucionDeRefenteciaChangerBase.hpp"

class resolucionDeRefenteciaChangerTutorial : public resolucionDeRefenteciaChangerBase {
 protected:
  ajuste_canvas::Variante variante() const override { return ajuste_canvas::Variante::Tutorial; }
};
