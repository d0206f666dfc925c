#pragma once
// The title's options panel: the music and effects toggles, stored as 1 or 0
// under "musica" and "fx" when the panel closes. The music setting is applied
// to the "Main Camera" audio only once "musica" has been stored.
#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class moverMenuOpciones : public engine::Behaviour {
 public:
  int musica = 0, fx = 0;
  engine::Ref<engine::ui::Toggle> musicaToggle, fxToggle;

  void start() override;
  void activarMenu();
  void desactivarMenu();
  // The music toggle's change: plays or stops the title music at once.
  void musicasCheckBox();
};
