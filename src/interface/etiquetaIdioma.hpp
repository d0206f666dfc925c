#pragma once
// A fixed label of a scene written in both languages in the scene itself: before
// the first frame it shows the text of the language the scene's text table
// speaks (the carried language, else the stored choice, else English).
#include <string>

#include "engine/engine.hpp"

class etiquetaIdioma : public engine::Behaviour {
 public:
  std::string en;  // the English text
  std::string es;  // the Spanish text

  void start() override;
  // The language code the label follows now.
  static std::string idiomaActual();
};
