#pragma once
// A blade of Enigma's blade form: flies straight up the screen (+z) at 35 units
// per second, runs the Enigma trigger and is spent on the first contact the
// trigger handles; it leaves the field outside its bounds.
#include "core/cuadrado.hpp"
#include "weapons/disparadorEspecial.hpp"

class moverHojillaSpecialEnigma : public disparadorEspecial {
 public:
  moverHojillaSpecialEnigma();
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& c) override { alTocar(c.gameObject()); }
  void onTriggerStay(engine::Collider& c) override { alTocar(c.gameObject()); }
  void onTriggerExit(engine::Collider& c) override { alTocar(c.gameObject()); }

  // The trigger for one object; a handled contact destroys the blade.
  ContactoEspecial alTocar(engine::GameObject& otro);
  void validarDisparoJugador();

  static constexpr float kVelocidad = 35.0f;

  cuadrado obj_limite;
};
