#pragma once
// The real stage scene, started alone as a player starting it would (its seed's
// default inputs), with a settings file of its own: a few steps run, the ship is
// found, and the test drives it through the keyboard and reads its labels.
#include <cstdint>
#include <functional>
#include <string>

#include "ajustes_propios.hpp"
#include "engine/input.hpp"
#include "engine/ui/widgets.hpp"
#include "ship/class_nave.hpp"
#include "stages/corrida_etapa.hpp"

namespace prueba {

struct EtapaReal {
  AjustesPropios ajustes;
  CorridaEtapa corrida;
  class_nave* nave = nullptr;

  // `antes` runs on the test's own settings before the scene loads (a language, a screen size).
  EtapaReal(const std::string& nombreAjustes, uint64_t semilla, int pasosIniciales, const char* escena = "asteroides",
            const std::function<void()>& antes = {})
      : ajustes(nombreAjustes) {
    if (antes) antes();
    EXPECT_TRUE(corrida.cargar(escena, semilla));
    pasos(pasosIniciales);
    nave = class_nave::deEscena();
  }
  ~EtapaReal() { engine::Time::setTimeScale(1.0f); }

  engine::World& world() { return corrida.world; }
  void pasos(int n) {
    for (int i = 0; i < n; ++i) corrida.world.step(0.02);
  }
  // A key pressed for one step and let go for the next.
  void tecla(engine::Key k) {
    engine::Input::setKey(k, true);
    pasos(1);
    engine::Input::setKey(k, false);
    pasos(1);
  }
  // The text of a label, active or not.
  std::string texto(const char* nombre) {
    engine::GameObject* o = corrida.world.find(nombre, true);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : std::string("<no label ") + nombre + ">";
  }
};

// The language every label is read in.
inline void enIngles() { engine::settings().setString("IdiomaElegido", "en"); }

}  // namespace prueba
