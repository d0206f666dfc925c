#pragma once
// Labels of the galaxy map's pause and status menu, written from the text
// table before the first frame; the menu then opens on its status tab.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.hpp"

class class_idiomas;

// (object name, text key, upper-cased) of every label of the map menu.
struct EtiquetaMapa {
  std::string_view objeto;
  std::string_view clave;
  bool mayusculas;
};
const std::vector<EtiquetaMapa>& etiquetasMenuPlanetas();
// Writes every label the scene has and opens the status tab.
void traducirEtiquetasMapa(const class_idiomas& tabla);

class traducirMenuPlanetas : public engine::Behaviour {
 public:
  void start() override;
};
