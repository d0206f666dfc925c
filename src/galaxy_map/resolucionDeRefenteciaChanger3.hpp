#pragma once
// Canvas fit for the compact panels: 480 -> 0.52 up to 1280 -> 1.38.
#include "galaxy_map/resolucionDeRefenteciaChangerBase.hpp"

class resolucionDeRefenteciaChanger3 : public resolucionDeRefenteciaChangerBase {
 protected:
  ajuste_canvas::Variante variante() const override { return ajuste_canvas::Variante::Tres; }
};
