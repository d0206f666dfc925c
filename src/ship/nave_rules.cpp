/*
 * Computes the ship's rules as free functions that keep no state: the caller owns each struct,
 * passes it in by reference and reads the result back. Integer sums are widened to 64 bits and
 * narrowed again through cuentas::aInt, while fractional growth goes through truncar. A shielded
 * hit falls through to the direct hit when the shield is too small. Level-up and stage start share
 * pasoBase, so both grow the same stats by the same steps.
 */
#include "ship/nave_rules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/cuentas.hpp"
#include "engine/text.hpp"
#include "ship/ajustesNave.hpp"

namespace nave_rules {

namespace {
// Products and quotients in 32-bit floats, truncated toward zero, never UB.
int truncar(float f) {
  // NaN and infinity have no integer value and casting them is undefined, so they give 0.
  if (!std::isfinite(f)) return 0;
  // 2147483520 is the largest float below 2^31; from there up the result is pinned to the int
  // maximum.
  if (f >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}
}  // namespace

int umbralContinue(int score, int paso) {
  if (paso <= 0) return score;
  int64_t s = score;
  int64_t resto = s % paso;
  // In C++ the remainder takes the sign of the score. For -1 with a step of 15000 it is -1,
  // becomes 14999 here, and the result is -1 + 15000 - 14999 = 0.
  if (resto < 0) resto += paso;
  return cuentas::aInt(s + paso - resto);
}

glm::vec3 puntoRespawn(const cuadrado& l) { return {(l.xMin + l.xMax) / 2.0f, 0.0f, l.zMin}; }

glm::vec3 ajustarAlLimite(const glm::vec3& p, const cuadrado& l) {
  // The edges are sorted first because std::clamp is undefined when its low bound exceeds its high
  // one, so a rectangle given with swapped edges still works. A coordinate that is not finite
  // lands on the lower edge.
  float lo = std::min(l.xMin, l.xMax), hi = std::max(l.xMin, l.xMax);
  float zlo = std::min(l.zMin, l.zMax), zhi = std::max(l.zMin, l.zMax);
  float x = std::isfinite(p.x) ? std::clamp(p.x, lo, hi) : lo;
  float z = std::isfinite(p.z) ? std::clamp(p.z, zlo, zhi) : zlo;
  return {x, 0.0f, z};
}

float anguloInclinacion(float vx) { return vx * -3.1f - 180.0f; }

float desplazamientoMisil(bool porDerecha) {
  return porDerecha ? -ajustesNave::DESPLAZAMIENTO_MISIL : ajustesNave::DESPLAZAMIENTO_MISIL;
}

std::string plantillaTexturaPlaneta(int m) {
  static const char* nombres[] = {"texturaCrac", "texturaFrotstz", "texturaSand",
                                  "texturaQueb", "texturaTorm", "texturaIncand"};
  // The range keeps the index below within the six names: world 37 gives 37 / 10 - 1 = 2,
  // "texturaSand".
  if (m < 10 || m > 69) return {};
  return std::string("mundosPlanetas/") + nombres[m / 10 - 1];
}

bool esEtapaAsteroides(int m) { return m % 10 == 0; }

bool puertaAbierta(double ahora, double proximo) { return ahora + 0.005 >= proximo; }

// While the turbo is silent, whole seconds recharge it and the step ends there. While it sounds,
// half seconds advance segundero, and a count under 1 switches it off. The flags belong to the
// caller, which must keep the same EstadoTurbo from step to step.
PasoTurbo contarTurbo(EstadoTurbo& t, bool enSegundo, bool enMedioSegundo, int maxTurbo, float segunderoTurbo) {
  PasoTurbo r;
  if (!t.sonando && enSegundo) {
    ++t.segundero;
    // The last recharge may pass the maximum and the next one brings it back: with a maximum of 10
    // and steps of 3, 9 becomes 12 and then 10.
    if (t.conteoTurbo < static_cast<float>(maxTurbo))
      t.conteoTurbo += segunderoTurbo;
    else
      t.conteoTurbo = static_cast<float>(maxTurbo);
    return r;
  }
  if (t.sonando && enMedioSegundo && t.conteoTurbo > 0.0f) {
    ++t.segundero;
  } else if (t.conteoTurbo < 1.0f) {
    t.inabilitarTurbo = false;
    t.sonando = false;
    r.apagar = true;
  }
  // The drain comes after the switch-off test, so a count of 1 falls to 0 on this second and the
  // turbo goes off in a later step. Once the flag is cleared above, nothing more is drained.
  if (t.inabilitarTurbo && enSegundo) t.conteoTurbo -= 1.0f;
  return r;
}

float escalaAlSubirNivel(float actual) { return std::min(actual, ESCALA_NIVEL_AUMENTADO); }

float escalaAlTerminarNivel(float actual, bool pausaMenu) {
  if (pausaMenu) return actual;
  // The exact comparison works because escalaAlSubirNivel hands out the constant itself; another
  // value means the scale was changed meanwhile and must stay.
  return actual == ESCALA_NIVEL_AUMENTADO ? 1.0f : actual;
}

ResultadoGolpe golpeDirecto(Vitales& v, int d, bool invencible, bool probarInvencible) {
  ResultadoGolpe r;
  if (probarInvencible && invencible) return r;
  // The level is added for the setter's argument and taken off again when stored, so it cancels
  // out: energy 10, level 3 and a hit of 4 give 9, stored as 6.
  int64_t arg = static_cast<int64_t>(v.energia) + v.nivel - d;
  v.energia = cuentas::aInt(arg - v.nivel);
  r.numero = NumeroGolpe::Rojo;
  r.muere = v.energia <= 0;
  return r;
}

ResultadoGolpe golpeConEscudo(Vitales& v, int d, bool invencible) {
  ResultadoGolpe r;
  // A shield equal to the hit absorbs it and ends at 0. With shield 5 and a hit of 8 the shield
  // drops to 0 and the energy loses all 8, not the remaining 3.
  if (static_cast<int64_t>(v.shield) - d < 0) {
    v.shield = 0;
    if (!invencible) r = golpeDirecto(v, d, false);
    return r;
  }
  if (!invencible) {
    v.shield = cuentas::aInt(static_cast<int64_t>(v.shield) - d);
    r.numero = NumeroGolpe::Magenta;
  }
  return r;
}

// A gap of exactly VENTANA_FURIA gives no rage, and muertesTrasGap resets the count at that same
// value.
bool hayFuria(float gap, int muertesSeguidas) { return gap < VENTANA_FURIA && muertesSeguidas > 0; }

int muertesTrasGap(float gap, int muertesSeguidas) { return gap >= VENTANA_FURIA ? 0 : muertesSeguidas; }

void abrirVentana(VentanaInvencible& w) {
  w.topetiempoInvencibilidadTexto = w.tiempoInvencibilidad * ajustesNave::PASOS_VENTANA_POR_SEGUNDO;
  w.conteotiempoInvencibilidadTexto = 1.0f;
}

// Two counts run side by side: whole seconds decide when the window ends, steps drive the
// percentage. From 3 the seconds go 2, 1, 0, -1, so the fourth whole second ends the window and
// refills the count.
bool contarVentana(VentanaInvencible& w, bool enSegundo) {
  bool termina = false;
  if (enSegundo) w.conteotiempoInvencibilidad -= 1.0f;
  if (w.conteotiempoInvencibilidad < 0.0f) {
    w.conteotiempoInvencibilidad = w.tiempoInvencibilidad;
    termina = true;
  }
  float tope = w.topetiempoInvencibilidadTexto;
  // With a length of 178.5 the first step shows 100 - 1 / 178.5 * 100, about 99.4. A length of 0
  // gives 0 instead of a division by zero.
  w.valorTemporal = tope > 0.0f ? 100.0f - w.conteotiempoInvencibilidadTexto / tope * 100.0f : 0.0f;
  if (w.valorTemporal > 0.0f) w.conteotiempoInvencibilidadTexto += 1.0f;
  return termina;
}

std::string textoVentana(float valorTemporal) { return engine::formatNumber(valorTemporal, "F0") + "%"; }

int umbralNivel(int n, int nextLevel) {
  if (n > ajustesNave::NIVEL_UMBRAL_TOPE) return ajustesNave::UMBRAL_TRAS_TOPE;
  return cuentas::aInt(static_cast<int64_t>(n) * n * nextLevel);
}

namespace {
// One level of growth for the stats the profile does not carry. Each proportional part is taken
// from the value before the step and truncated, so it adds nothing until the product reaches 1.
// With the default constants the missile goes from 0 to 2 and the critical chance from 2 to 4, or
// to 6 with the skill.
void pasoBase(StatsNivel& s, const HabilidadesNivel& h, const ConstantesNivel& k) {
  int b = s.quitarResistenciaBombazo;
  s.quitarResistenciaBombazo = cuentas::aInt(static_cast<int64_t>(b) + k.CONST_ATAQUE + truncar(static_cast<float>(b) * ajustesNave::CRECIMIENTO_BOMBA));
  s.potenciaDisparo = cuentas::aInt(static_cast<int64_t>(s.potenciaDisparo) + k.CONST_ATAQUE);
  s.Hit_critical = cuentas::aInt(static_cast<int64_t>(s.Hit_critical) + (h.danoCriticoI ? 2 * k.CONST_CRITICO : k.CONST_CRITICO));
  int m = s.quitarResistenciaMisilazo;
  s.quitarResistenciaMisilazo = cuentas::aInt(static_cast<int64_t>(m) + k.CONST_ATAQUE + truncar(static_cast<float>(m) * ajustesNave::CRECIMIENTO_MISIL));
  s.proporcion_experiencia_alcanzada += ajustesNave::CRECIMIENTO_DIVISOR_EXPERIENCIA;
}
}  // namespace

bool ajustarNivel(StatsNivel& s, const HabilidadesNivel& h, const ConstantesNivel& k) {
  int n = s.nivels;
  // Written even when no level is due, so callers can show it; after a level-up it still holds the
  // old level's threshold until the next call. Experience is not spent.
  s.proximoNivel = umbralNivel(n, s.NEXTLEVEL);
  if (s.experiencia < s.proximoNivel || n >= NIVEL_MAXIMO) return false;
  s.totalDisparos += 1;
  s.suerte = cuentas::aInt(static_cast<int64_t>(s.suerte) + k.CONST_SUERTE);
  // Bomb, shot, critical and missile growth, and the divisor (steps shared with
  // the stage-start rebuild).
  pasoBase(s, h, k);
  s.nivels = n + 1;
  s.MAXVELOCIDAD = static_cast<int16_t>(s.MAXVELOCIDAD + k.CONST_VELOCIDAD);
  int t = s.MAXTURBO;
  // The skill adds a third of the old maximum: 10 becomes 10 + 2 + 3 = 15 with the default
  // constants.
  s.MAXTURBO = cuentas::aInt(static_cast<int64_t>(t) + k.CONST_TURBO + (h.turboII ? t / 3 : 0));
  s.MAXSHIELD = cuentas::aInt(static_cast<int64_t>(s.MAXSHIELD) + static_cast<int64_t>(n + 1) * k.CONST_ARMADURA);
  s.velocidadDisparos = cuentas::aInt(static_cast<int64_t>(s.velocidadDisparos) + k.CONST_VELOCIDAD_DISPARO);
  // Runs after the armour growth above, so the percentage also covers the points just gained.
  if (h.repararEscudoI) s.MAXSHIELD = cuentas::aInt(static_cast<int64_t>(s.MAXSHIELD) + truncar(static_cast<float>(s.MAXSHIELD) * ajustesNave::REPARACION_ESCUDO_POR_NIVEL));
  s.capacidad = cuentas::aInt(static_cast<int64_t>(s.capacidad) + k.CONST_CAPACIDAD);
  // Computed from the initial energy rather than added to the old maximum: reaching level 2 gives
  // 100 + 2 * 20 = 140 by default.
  s.MAXENERGIA = cuentas::aInt(static_cast<int64_t>(s.energiaInicial_) + static_cast<int64_t>(n + 1) * k.CONST_ENERGIA);
  // The refills copy the maxima, so they must follow all the growth above.
  s.Velocidad = s.MAXVELOCIDAD;
  s.conteoShield = s.MAXSHIELD;
  s.conteoTurbo = static_cast<float>(s.MAXTURBO);
  s.energia = s.MAXENERGIA;
  return true;
}

void calibrarNivelBase(StatsNivel& s, const HabilidadesNivel& h, const ConstantesNivel& k) {
  // The steps add to what s already holds, so s must be fresh; a second call would grow it twice.
  // Levels above NIVEL_MAXIMO stop at 19 steps.
  for (int i = 1; i < s.nivels && i < NIVEL_MAXIMO; ++i) pasoBase(s, h, k);
}

int umbralNivelAlEmpezar(int nivels) { return umbralNivel(nivels, StatsNivel{}.NEXTLEVEL); }

int criticoAlEmpezar(int nivels, bool danoCriticoI, const ConstantesNivel& k) {
  StatsNivel s;
  s.nivels = nivels;
  HabilidadesNivel h;
  h.danoCriticoI = danoCriticoI;
  // The skill counts once here and again in each level step: level 3 with it gives 2 + 4 + 2 * 4 =
  // 14, without it 2 + 2 * 2 = 6.
  if (danoCriticoI) s.Hit_critical = cuentas::aInt(static_cast<int64_t>(s.Hit_critical) + 2 * k.CONST_CRITICO);
  calibrarNivelBase(s, h, k);
  return s.Hit_critical;
}

int experienciaPorPremio(float b, float divisor) {
  // The first test catches 0, the second NaN and infinity.
  if (!(divisor != 0.0f) || !std::isfinite(divisor)) return 0;
  return truncar(b / divisor);
}

bool encontrarHabilidad(const std::vector<std::string>& nombres, const std::vector<int>& cantidades,
                        std::string_view nombre) {
  size_t n = std::min({nombres.size(), cantidades.size(), SLOTS_HABILIDADES});
  for (size_t i = 0; i < n; ++i)
    if (nombres[i] == nombre) return cantidades[i] > 0;
  return false;
}

}  // namespace nave_rules
