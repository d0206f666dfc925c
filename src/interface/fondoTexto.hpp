#pragma once
// A dark backing behind HUD texts that come and go (special counters, the
// special chosen last, warnings): its image shows only while at least one of
// the named labels has letters, so the texts read over bright ground without
// an empty box when they are blank.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class fondoTexto : public engine::Behaviour {
 public:
  std::vector<std::string> textos;  // object names of the labels it sits behind

  void start() override;
  void lateUpdate() override;
  // True when one of these labels is shown with a non-blank text.
  static bool hayLetras(const std::vector<engine::Ref<engine::ui::Text>>& etiquetas);

 private:
  std::vector<engine::Ref<engine::ui::Text>> etiquetas_;  // found once, before the first frame
};
