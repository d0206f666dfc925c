#pragma once
// Canvas fit as variant 3 with two wide rows: 1920 -> 2, then 2160 -> 1.93.
#include "galaxy_map/resolucionDeRefenteciaChangerBase.hpp"

class resolucionDeRefenteciaChanger4 : public resolucionDeRefenteciaChangerBase {
 protected:
  ajuste_canvas::Variante variante() const override { return ajuste_canvas::Variante::Cuatro; }
};
