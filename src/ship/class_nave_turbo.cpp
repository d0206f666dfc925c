// class_nave: the turbo (its sound, the turbine flames and the turbo count).
#include "ship/class_nave.hpp"

#include "engine/render/particles.hpp"
#include "ship/class_nave_apoyo.hpp"

using engine::GameObject;
using engine::Time;
using namespace nave_apoyo;

// The playing sound is itself the turbo's on state, with no separate flag; a ship without fxTurbo
// always reads as off.
bool class_nave::turboEncendido() const { return fxTurbo && fxTurbo->isPlaying(); }

void class_nave::sonarTurbo(bool on) {
  if (!fxTurbo) return;
  if (on)
    fxTurbo->play();
  else
    fxTurbo->stop();
}

// inabilitarTurbo is true while the turbo runs and false once it is switched off, so it follows
// the sound here.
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

// The fields go into a plain state for nave_rules::contarTurbo and come back changed. They are
// stored before apagar is handled, so switching off works on the updated values.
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

void class_nave::estirarTurbo() { lookTurbo(true); }

void class_nave::desestirarTurbo() { lookTurbo(false); }

void class_nave::lookTurbo(bool on) {
  // The turbo: the engines' exhaust stops, the flames and the air streaks show.
  for (auto& m : motoresTurbina)
    if (m) {
      // Exhaust and flames are opposites: emission stops when the turbine's child objects are
      // shown.
      if (auto* ps = m->getComponent<engine::ParticleSystem>()) ps->emissionEnabled = !on;
      for (engine::Transform* ch : m->transform().children()) ch->gameObject().setActive(on);
    }
  activar(velocidadTurboAire, on);
}
