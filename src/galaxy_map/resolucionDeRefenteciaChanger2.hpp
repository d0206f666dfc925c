#pragma once
// Canvas fit for the wide menus: 480 -> 0.62 up to 1920 -> 2.2.
#include "galaxy_map/resolucionDeRefenteciaChangerBase.hpp"

class resolucionDeRefenteciaChanger2 : public resolucionDeRefenteciaChangerBase {
 protected:
  ajuste_canvas::Variante variante() const override { return ajuste_canvas::Variante::Dos; }
};
