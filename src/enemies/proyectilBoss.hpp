#pragma once
// The boss projectiles, one family: the missile, the spinning needle shot, the
// plain stinger, the red-eye laser and the triple blade. Each aims once at
// where the ship is at its start-up, flies straight at a fixed step every
// 0.01 s, leaves the box (z -40 to 15, x -45 to 10), and on touching the ship
// takes shield first; a ship with "PROTECCION III" / "PROTECTION III" that
// keeps some shield sends it back green as a returned shot.
#include <string>

#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class class_nave;

class proyectilBoss : public engine::Behaviour {
 public:
  enum class Clase { Misil, Aguijon, AguijonSinGiro, Laser, Hojilla };
  enum class Resultado { SigueVolando, Destruido, Reflejado };

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

  // Launch set-up (before the start-up): recomputes the aim from the origin
  // toward the target fields as they are and sets the step factor 0.02.
  void calibrarAngulo();
  // The hit on the ship; public for the tests.
  Resultado alTocarNave();
  // The aim from the origin toward (posicionX, posicionZ).
  void apuntar();
  void reflejar();
  bool reflejado() const { return reflejado_; }
  // A player shot taken by the missile or the blade: its slot back to the ship,
  // the shot destroyed (bound to nothing in the game).
  void validarDisparoJugador(engine::GameObject* disparo);
  // The blade's special entry: a special touching it does nothing to it.
  void validarStatusEnemigoSpecial(const engine::Template& explosion, engine::Transform& t, int quitarResistenciaSpecial);

  // The family's rule: missiles, stingers and lasers share one; the blade
  // takes the shield first only from a ship with the reflect skill.
  std::string clase = "misilBoss";  // "misilBoss", "aguijon", "aguijonSinGiro", "laser", "hojilla"
  engine::Ref<class_nave> objNave;
  float origenPosicionX = 0, origenPosicionZ = 0;
  float posicionX = 0, posicionZ = 0;
  glm::vec3 posicionActual{0.0f};
  float angle = 0, proporcionX = 0, proporcionZ = 0;
  float velocidadProyectil = 0.01f;
  int quitar_energia = 20;
  glm::vec3 girarMisil180{90, 0, 0};
  glm::vec3 giroAguijon{0.0f};
  float contadorGiros = 1;
  bool tengoProteccion = false;
  float haptikxD = 0;
  bool origenDado = false;  // the launcher gave the origin (laser, plain stinger)

  Clase tipo() const;
  // The tag a projectile of this class must still hold to hurt the ship.
  bool etiquetaHiere() const;

 private:
  void golpeEnergia();
  bool reflejado_ = false;
  bool terminado_ = false;
};
