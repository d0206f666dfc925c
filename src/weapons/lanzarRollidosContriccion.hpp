#pragma once
// Constriction's roller launcher: each time it is switched on it waits 0.3 s of
// game time, then makes a roller from "rodillazoConstriccion" every 0.25 s while
// `lanzarRollidos` holds. It stops when the launcher is switched off (its
// special timer ends it).
#include "engine/engine.hpp"
#include "engine/sequence.hpp"

class lanzarRollidosContriccion : public engine::Behaviour {
 public:
  void onEnable() override;

  static constexpr double kEspera = 0.3;
  static constexpr double kCadencia = 0.25;

  bool InstanciarRodillosUnoPorUno() const { return instanciarRodillosUnoPorUno; }
  void InstanciarRodillosUnoPorUno(bool v) { instanciarRodillosUnoPorUno = v; }

  bool lanzarRollidos = true;
  bool instanciarRodillosUnoPorUno = true;
  engine::Ref<engine::GameObject> rodillazo;
  int lanzados = 0;  // rollers made since the scene started

 private:
  engine::Sequence lanzar();
};
