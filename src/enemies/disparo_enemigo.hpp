#pragma once
// The shot the regular enemies fire: flies along its own up axis, leaves the
// field past its bounds, and hurts the ship through its shield with the world's
// elemental extra; a shield that holds sends it back as a returned shot.
#include "core/cuadrado.hpp"
#include "engine/engine.hpp"
#include "engine/physics/rigidbody.hpp"

class class_nave;

namespace disparoEnemigo {

// Elemental kind of a world number: 20-29 cold (2), 30-39 fire (3), 60-69 lightning (6), else 0.
int elementoDelMundo(int mundoActual);
// The effect template and the extra of a kind (cold 4, fire 6, lightning 10 by default).
struct Elemental {
  const char* efecto;
  int extra;
};
Elemental elemental(int disparoDelMundo, bool protegido, int hielo, int fuego, int relampago);

// One hit on a ship with shield `escudo`.
struct Golpe {
  int escudo;           // the ship's shield after the hit
  int energiaPerdida;   // taken from the energy (0 when the shield holds)
  int mostrado;         // the number shown (damage plus the extra)
  bool aguanta;         // the shield held: the shot is returned
  bool quitarDisparo;   // the shot is removed (false: an invincible ship lets it fly on)
  const char* efecto;   // the effect template, or null when none is shown
};
Golpe golpe(int escudo, int dano, bool invencible, const Elemental& e);

}  // namespace disparoEnemigo

class disparo_enemigo : public engine::Behaviour {
 public:
  disparo_enemigo();
  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  // The hit on the ship's collider object.
  void alTocar(engine::GameObject& otro);

  engine::Ref<engine::Rigidbody> rb;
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

 private:
  bool terminado_ = false;
};
