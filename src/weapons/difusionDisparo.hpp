#pragma once
// Difusion's second gun: while fire is held it fires a Difusion shot every
// `frecuenciaDisparo` seconds, alternately backward and forward, up to the ship's
// `totalDisparos` live Difusion shots (counted here, not by the ship).
#include "engine/object.hpp"

class class_nave;

class difusionDisparo : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;

  // One gun step at the given game time with the fire control held or not
  // (fixedUpdate calls it through its gate); true when a shot was fired.
  bool paso(double ahora, bool fuego);
  // A shot gives its slot back: the next shot waits a period, the count falls (never below 0).
  void devolverRanura();

  float frecuenciaDisparo = 0.1f;
  float proximoDisparo = 0.0f;
  int conteoDisparos = 0;
  bool arriba = false;
  float deltaTiempo = 0.0f;
  engine::Ref<class_nave> objNave;
};
