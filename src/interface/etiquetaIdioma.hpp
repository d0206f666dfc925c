#pragma once
// A fixed label of a scene in both languages: before the first frame it shows
// the text of the language the scene's text table speaks (the carried
// language, else the stored choice, else English). With a text key in `clave`
// the text comes from the text table itself; otherwise from the two texts the
// scene writes in `en` and `es`. On a dropdown the two texts hold its options,
// separated by "|", and the option chosen stays chosen.
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class etiquetaIdioma : public engine::Behaviour {
 public:
  std::string clave;  // a text key of the text table, or empty
  std::string en;     // the English text
  std::string es;     // the Spanish text

  void start() override;
  // Writes the label again (after a language change).
  void traducir();
  // The language code the label follows now.
  static std::string idiomaActual();

 private:
  void traducirOpciones(engine::ui::Dropdown& lista);
};
