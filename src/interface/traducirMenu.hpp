#pragma once
// Labels of the in-stage status menu, copied from the text table before the first frame
// (the table of the object "objetoIdioma" when none is set).
#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"

class traducirMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> continuar, status, elementos, controles, graficos, quitar, caja;
  engine::Ref<class_idiomas> objIdioma;

  void start() override;
};
