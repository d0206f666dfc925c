#pragma once
// The shot the regular enemies fire: flies along its own up axis and leaves
// the field past its bounds.
#include "engine/engine.hpp"
#include "core/cuadrado.hpp"

class disparo_enemigo : public engine::Behaviour {
 public:
  disparo_enemigo();
  void fixedUpdate() override;

  float velocidad = 0.0f;
  cuadrado obj_limite;
  int quitar_energia = 0;
  engine::Ref<engine::GameObject> fuego;
  int disparoDelMundo = 0;
  int quitarConElementary = 0;
  int quitarConRelampago = 0;
  int quitarConFuego = 0;
  int quitarConhielo = 0;
  bool protegidoAntiElemental = false;
};
