// class_nave: the physics step (input, movement, shots, turbo, bombs and missiles).
#include "ship/class_nave.hpp"

#include "core/class_variables.hpp"
#include "core/cuentas.hpp"
#include "core/escena.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/settings.hpp"
#include "ship/class_nave_apoyo.hpp"
#include "ship/ajustesNave.hpp"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using namespace nave_apoyo;

// ---- Physics step -------------------------------------------------------------------

void class_nave::leerEntrada() {
  using engine::Input;
  using engine::Key;
  entrada.gun = Input::getButton("gun") || Input::getKey(Key::Space);
  // Turbo takes the press, not the held state: cambiarTurbo is a toggle, and a held key would flip
  // it on every step. Guns, bombs and missiles repeat while held, paced by their own time gates.
  entrada.turbo = Input::getButtonDown("turbo") || Input::getKeyDown(Key::T);
  entrada.bomba = Input::getButton("bomba") || Input::getKey(Key::B);
  entrada.misil = Input::getButton("misil") || Input::getKey(Key::M);
  entrada.flechas = Input::getKey(Key::Up) || Input::getKey(Key::Down) || Input::getKey(Key::Left) ||
                    Input::getKey(Key::Right);
  // Each axis is read only when it steers the step (a look-up by name that
  // walks every binding): the joined axes with one-hand control and no arrow
  // held, the keyboard's own while an arrow is held. The others are 0.
  const bool ejes = esUnaMano && !entrada.flechas;
  entrada.horizontal = ejes ? Input::getAxis("Horizontal") : 0.0f;
  entrada.vertical = ejes ? Input::getAxis("Vertical") : 0.0f;
  entrada.teclaHorizontal = entrada.flechas ? Input::getKeyboardAxis("Horizontal") : 0.0f;
  entrada.teclaVertical = entrada.flechas ? Input::getKeyboardAxis("Vertical") : 0.0f;
}

// Each step reads input, steers and fires, then tilts the ship and moves the body. Tilt,
// invincibility and the final move also run while moverSolo holds the controls.
void class_nave::fixedUpdate() {
  double ahora = Time::time();
  // After a level-up the time scale is set again once nivelAumentadoTime has passed; the flag
  // makes this happen once.
  if (nivelAumentado && nave_rules::puertaAbierta(ahora, nivelAumentadoTime)) {
    nivelAumentado = false;
    Time::setTimeScale(nave_rules::escalaAlTerminarNivel(Time::timeScale(), pausaMenu));
  }
  leerEntrada();
  if (moverSolo) {
    detenerNave();
  } else {
    // (With an arrow held the keyboard's axes below set all of this again.)
    if (esUnaMano) {
      Dirx = entrada.horizontal * glm::vec3(1, 0, 0);
      Dirz = entrada.vertical * glm::vec3(0, 0, 1);
    }
    if (naveSinVelocidad) direccionNave = Dirx + Dirz;
    Velocidad = velocidadDelSlider();
    // Divides a value just read from the slider, so sand or snow slows the ship by the same amount
    // each step instead of building up.
    if (conarena || connieve) Velocidad /= ajustesNave::DIVISOR_VELOCIDAD_CLIMA;
    if (naveSinVelocidad) velocidadCuerpo = Velocidad * direccionNave;
    // Fits the position left by the previous step's final move. With a limit of 8, a ship at 7.9
    // moving at 10 for 0.02 s ends at 8.1 and is brought back here.
    ajustarPosicion();
    // Arrows win over every other steering source, and set the velocity even when naveSinVelocidad
    // is false.
    if (entrada.flechas) {
      Dirx = entrada.teclaHorizontal * glm::vec3(1, 0, 0);
      Dirz = entrada.teclaVertical * glm::vec3(0, 0, 1);
      direccionNave = Dirx + Dirz;
      velocidadCuerpo = Velocidad * direccionNave;
      ajustarPosicion();
    }
    disparar(ahora);
    if (entrada.turbo) cambiarTurbo();
    contarTurboPaso();
    lanzarBombasYMisiles(ahora);
  }
  transform().setRotation(engine::eulerToQuat({0.0f, 0.0f, nave_rules::anguloInclinacion(velocidadCuerpo.x)}));
  if (muerto) shakeCamara(Time::timef());
  if (invencible) contarInvencibilidad();
  tiempoEntreMuertesFinal = Time::timef();
  // The body moves with its velocity after the step.
  colocarCuerpo(posicionCuerpo() + velocidadCuerpo * static_cast<float>(Time::fixedDeltaTime()));
}

void class_nave::ajustarPosicion() {
  glm::vec3 p = nave_rules::ajustarAlLimite(posicionCuerpo(), Limite);
  colocarCuerpo(p);
  // Holds the fitted position, despite the name, not a direction.
  direccionMoverNave = p;
  if (recuperacionInvencibilidad)
    recuperacionInvencibilidad->transform().setPosition({p.x + 1.0f, 0.8f, p.z - 1.3f});
}

// A shot needs the key, an open time gate and room under totalDisparos, which is checked against
// both the ship's own count and the active shots in the scene.
void class_nave::disparar(double ahora) {
  // The muzzle flash goes out when the gate reopens, so it stays lit for the whole wait between
  // shots.
  if (nave_rules::puertaAbierta(ahora, proximoDisparo)) activar(fuegoAlDisparo, false);
  if (!entrada.gun || !nave_rules::puertaAbierta(ahora, proximoDisparo) || conteoDisparos >= totalDisparos) return;
  activar(fuegoAlDisparo, true);
  if (static_cast<int>(escena::contarTag("disparo", escena::soloActivos)) >= totalDisparos) return;
  // The gate and the count move only when a shot is really created; the returns above leave both
  // as they were.
  proximoDisparo = static_cast<float>(ahora + frecuenciaDisparo);
  ++conteoDisparos;
  glm::vec3 p = cañonDisparo ? cañonDisparo->transform().position() : transform().position();
  // The shot finds this ship and plays its own sound when it is created.
  engine::instantiate(disparo, p, kGiroDisparo);
}

// Gives back one place in conteoDisparos. With totalDisparos at 3 and three shots counted,
// disparar stays blocked until this runs. The guard keeps the count from going below zero, and the
// gate restarts from now, so the freed place still waits frecuenciaDisparo.
void class_nave::liberarDisparo() {
  if (conteoDisparos <= 0) return;
  proximoDisparo = engine::Time::timef() + frecuenciaDisparo;
  conteoDisparos -= 1;
}

void class_nave::sumarPuntaje(int puntos) { setScore(cuentas::sumarInt(score, puntos)); }

// Bombs and missiles have separate gates and stocks, so both can leave in the same step.
void class_nave::lanzarBombasYMisiles(double ahora) {
  glm::vec3 canon = cañonDisparo ? cañonDisparo->transform().position() : transform().position();
  if (entrada.bomba && nave_rules::puertaAbierta(ahora, proximaBomba)) {
    // An empty stock only plays the warning and leaves the gate where it is.
    if (bombas < 1) {
      sonarSinInventario();
    } else {
      proximaBomba = static_cast<float>(ahora + frecuenciaBomba);
      if (GameObject* b = engine::instantiate(engine::Template{"bombas"}, canon, kGiroDisparo))
        engine::destroy(b, tiempoAutoDestrucionBomba + (bombExpansivaI ? ajustesNave::VIDA_EXTRA_BOMBA_EXPANSIVA : 0.0f));
      --bombas;
    }
  }
  if (nave_rules::puertaAbierta(ahora, proximaMisil)) activar(fuegoAlDisparoMisil, false);
  if (entrada.misil && nave_rules::puertaAbierta(ahora, proximaMisil)) {
    if (misiles < 1) {
      sonarSinInventario();
    } else {
      activar(fuegoAlDisparoMisil, true);
      proximaMisil = static_cast<float>(ahora + frecuenciaMisil);
      // The offset uses the flag before it flips, so successive missiles leave from alternating
      // sides.
      direccionMisiles = canon + glm::vec3(nave_rules::desplazamientoMisil(misilPorDerecha), 0.0f, 0.0f);
      misilPorDerecha = !misilPorDerecha;
      GameObject* m = engine::instantiate(engine::Template{"misiles"}, direccionMisiles, kGiroDisparo);
      // The flash is moved to the launch point because that point changes with every missile.
      if (fuegoAlDisparoMisil) fuegoAlDisparoMisil->transform().setPosition(direccionMisiles);
      float vida = variables ? variables->TiempoAutoDestrucionMisil() : ajustesNave::VIDA_MISIL_SIN_AJUSTES;
      if (m) engine::destroy(m, vida);
      --misiles;
    }
  }
}

void class_nave::sonarSinInventario() {
  // Counted even when there is no object to play the sound.
  ++sonidosSinInventario;
  if (sinInventiario)
    if (auto* a = sinInventiario->getComponent<engine::AudioSource>()) a->play();
}

// Carries the toggle's state to the controls and saves it. The joystick parts and the drag canvas
// are never active together; without the toggle nothing changes.
void class_nave::validarJoystick() {
  if (!checkunmano) return;
  bool on = estadoToggle(checkunmano.get());
  activar(resetPosicionCruceta, on);
  activar(soporteJoystick, on);
  esUnaMano = on;
  activar(CanvasControlarNave, !on);
  engine::settings().setInt("checkunmano", on ? 1 : 0);
  engine::settings().save();
}

// The opposite direction: the saved value sets esUnaMano and the toggle. A missing setting reads
// as 0, so one-hand control starts off.
void class_nave::validarLeer() {
  bool on = engine::settings().getInt("checkunmano", 0) == 1;
  esUnaMano = on;
  fijarToggle(checkunmano.get(), on);
}
