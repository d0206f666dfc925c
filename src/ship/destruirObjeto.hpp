#pragma once
// Self-removal bound to controls and animation events: destroy, or switch off.
#include "engine/engine.hpp"

class destruirObjeto : public engine::Behaviour {
 public:
  void destruirObjetoEnEscena() { engine::destroy(&gameObject()); }
  void desactivarObjetoEnEscena();
};
