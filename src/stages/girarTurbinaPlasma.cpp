/*
 * Turns the turbine and pulses its scale on two independent timers inside the fixed step. The
 * turbo calls only flip a flag and show or hide the flame object; the next scale tick applies the
 * stretch. The pulse keeps its own running scale, which the stretch leaves untouched.
 */
#include "stages/girarTurbinaPlasma.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"

void girarTurbinaPlasma::awake() {
  TR = gameObject().getComponent<engine::TrailRenderer>();
  rotar = gameObject().transform().localEulerAngles();
  // The limits come from the object's scale at awake; later only their x is compared, while all
  // three axes change by the same amount.
  minScala = gameObject().transform().localScale();
  maxScala = minScala + glm::vec3(0.1f);
}

void girarTurbinaPlasma::fixedUpdate() {
  const double ahora = engine::Time::time();
  engine::Transform& tr = gameObject().transform();
  if (pasaTickFijo(deltaTimeGiro, ahora, 0.05)) {
    if (rotarDireccionX) rotar.x += constanteVelocidad;
    if (rotarDireccionY) rotar.y += constanteVelocidad;
    if (rotarDireccionZ) rotar.z += constanteVelocidad;
    tr.setLocalEulerAngles(rotar);
  }
  if (!(ahora > static_cast<double>(conteoScaladaTiempo))) return;
  // The timer is not moved here, so the stretch is set again at every fixed step and ends without
  // delay.
  if (turbazo) {
    tr.setLocalScale(glm::vec3(valorEstirarEn));
    return;
  }
  conteoScaladaTiempo = static_cast<float>(ahora) + conteoScalada;
  // After turbo the scale still reads 3, which for limits of 1 and 1.1 is above the maximum, so
  // the pulse resumes downward from its kept value.
  if (tr.localScale().x >= maxScala.x)
    alternar = -1.0f;
  else if (tr.localScale().x <= minScala.x)
    alternar = 1.0f;
  valScalaActual += glm::vec3(0.05f * alternar);
  tr.setLocalScale(valScalaActual);
}

void girarTurbinaPlasma::estirarTurbo() {
  turbazo = true;
  if (turbinaTurbo) turbinaTurbo->setActive(true);
}

void girarTurbinaPlasma::desestirarTurbo() {
  turbazo = false;
  if (turbinaTurbo) turbinaTurbo->setActive(false);
}

ENGINE_TYPE(girarTurbinaPlasma) {
  using G = girarTurbinaPlasma;
  t.field("rotarDireccionX", &G::rotarDireccionX);
  t.field("rotarDireccionY", &G::rotarDireccionY);
  t.field("rotarDireccionZ", &G::rotarDireccionZ);
  t.field("constanteVelocidad", &G::constanteVelocidad);
  t.field("valorEstirarEn", &G::valorEstirarEn);
  t.field("turbazo", &G::turbazo, engine::NotStored);
  t.field("turbinaTurbo", &G::turbinaTurbo, engine::NotStored);
  t.op("estirarTurbo", &G::estirarTurbo);
  t.op("desestirarTurbo", &G::desestirarTurbo);
}
