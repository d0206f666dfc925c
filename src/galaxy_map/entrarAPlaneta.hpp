#pragma once
// The stage's land-here button: the ship lands by itself where it is, as if it
// had touched the landing pad (without the pad's landing trigger). The button
// shows while a landing stop of the planet stage holds the ground and the ship
// is still flying; a click on it, or the key L, lands.
#include "engine/engine.hpp"

class class_nave;

class entrarAPlaneta : public engine::Behaviour {
 public:
  engine::Ref<class_nave> objNave;
  engine::Ref<engine::GameObject> botonAterrizar;  // the button shown during a stop (set in the scene)

  void start() override;
  void update() override;
  void mostrarMenuScore();
  // A landing stop holds the ground, the pad is open and the ship still flies.
  bool puedeAterrizar() const;
};
