// class_nave: experience and level ups.
#include "ship/class_nave.hpp"

#include <limits>

#include "core/cuentas.hpp"
#include "engine/log.hpp"
#include "engine/text.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "ship/class_nave_apoyo.hpp"
#include "ship/ajustesNave.hpp"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using namespace nave_apoyo;

// ---- Experience -------------------------------------------------------------------------

nave_rules::HabilidadesNivel class_nave::habilidadesNivel() const { return {danoCriticoI, turboII, repararEscudoI}; }

// The experience goes into the running total and into the count for this level. setExperiencia
// also raises muertos, so each call counts one kill there as well.
void class_nave::contarEnemigoDestruido(int exp) {
  setExperiencia(cuentas::sumarInt(experiencia, exp));
  conteoEnemigosDestruidos = cuentas::sumarInt(conteoEnemigosDestruidos, 1);
  conteoExpNivel = cuentas::sumarInt(conteoExpNivel, exp);
}

void class_nave::contarAsteroideDestruido(int exp) {
  setExperiencia(cuentas::sumarInt(experiencia, exp));
  conteoExpNivel = cuentas::sumarInt(conteoExpNivel, exp);
  conteoAsteroide = cuentas::sumarInt(conteoAsteroide, 1);
}

// Takes the new total, not the gain. Every call adds one to muertos, which stops at the int
// maximum, and may trigger a level up.
void class_nave::setExperiencia(int x) {
  experiencia = x;
  if (muertos < std::numeric_limits<int>::max()) ++muertos;
  if (ajustar_nivel()) {
    mostrarNivelAumentado();
    // Worked out after ajustar_nivel has run, so it is the threshold that follows the new level.
    proximoNivel = nave_rules::umbralNivel(nivels, NEXTLEVEL);
    nivelAumentado = true;
    Time::setTimeScale(nave_rules::escalaAlSubirNivel(Time::timeScale()));
    // Stores the moment the level-up display should end, not its length.
    nivelAumentadoTime = Time::timef() + ajustesNave::DURACION_NIVEL_AUMENTADO;
  }
}

// Returns false and changes nothing more here when the rule grants no level. Otherwise the speed
// is set to its new maximum and the slider follows.
bool class_nave::ajustar_nivel() {
  if (!nave_rules::ajustarNivel(*this, habilidadesNivel(), *this)) return false;
  velocidadActual.maxValue = MAXVELOCIDAD;
  velocidadActual.value = velocidadActual.maxValue;
  reflejarSlider();
  return true;
}

// Brings the ship's values up to a level it already has, without the popup or time scale change of
// a real level up.
void class_nave::calibrarNivelActualBase() {
  nave_rules::calibrarNivelBase(*this, habilidadesNivel(), *this);
}

void class_nave::mostrarNivelAumentado() {
  glm::vec3 offset = nave_rules::esEtapaAsteroides(mundoActual) ? glm::vec3(-150, -50, 0) : glm::vec3(0.0f);
  mostrarLevelUp(engine::toUpper(textoIdioma("nivelAumentado")) + " " + std::to_string(nivels), offset, kColorPopup,
                 35, true);
  engine::logInfo("levelup");
}
