// class_nave: the turbo (its sound, the turbine flames and the turbo count).
#include "ship/class_nave.hpp"

#include "ship/class_nave_apoyo.hpp"

using engine::GameObject;
using engine::Time;
using namespace nave_apoyo;

bool class_nave::turboEncendido() const { return fxTurbo && fxTurbo->isPlaying(); }

void class_nave::sonarTurbo(bool on) {
  if (!fxTurbo) return;
  if (on)
    fxTurbo->play();
  else
    fxTurbo->stop();
}

void class_nave::cambiarTurbo() {
  if (turboEncendido()) {
    sonarTurbo(false);
    inabilitarTurbo = false;
    desestirarTurbo();
  } else {
    estirarTurbo();
    sonarTurbo(true);
    inabilitarTurbo = true;
  }
}

void class_nave::contarTurboPaso() {
  nave_rules::EstadoTurbo t{conteoTurbo, inabilitarTurbo, turboEncendido(), segundero};
  auto r = nave_rules::contarTurbo(t, Time::isMultipleOf(1.0), Time::isMultipleOf(0.5), MAXTURBO, segunderoTurbo);
  conteoTurbo = t.conteoTurbo;
  inabilitarTurbo = t.inabilitarTurbo;
  segundero = t.segundero;
  if (r.apagar) {
    sonarTurbo(false);
    desestirarTurbo();
  }
  if (segunderoTexto) ponerTexto(segunderoTexto, "Dis: " + std::to_string(segundero));
}

void class_nave::estirarTurbo() {
  for (auto& m : motoresTurbina)
    if (m)
      for (engine::Transform* ch : m->transform().children()) ch->gameObject().setActive(true);
  activar(velocidadTurboAire, true);
}

void class_nave::desestirarTurbo() {
  for (auto& m : motoresTurbina)
    if (m)
      for (engine::Transform* ch : m->transform().children()) ch->gameObject().setActive(false);
  activar(velocidadTurboAire, false);
}
