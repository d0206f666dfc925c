#pragma once
// Rules of the player ship that need no scene: thresholds, clamping, banking,
// cool-down gates, the turbo counter, the damage protocol's arithmetic, the
// invincibility window, the rage rule, the level-up growth and the skill look-up.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/cuadrado.hpp"
#include "ship/estadisticasNave.hpp"

namespace nave_rules {

// --- Stage start -------------------------------------------------------------

// The smallest multiple of `paso` above `score` (0 -> 15000, 14999 -> 15000,
// 15000 -> 30000 with a step of 15000). Saturates instead of overflowing; a step
// of 0 or less gives the score itself.
int umbralContinue(int score, int paso);

// ((xMin + xMax) / 2, 0, zMin).
glm::vec3 puntoRespawn(const cuadrado& limite);

// x and z clamped into the rectangle, y flattened to 0.
glm::vec3 ajustarAlLimite(const glm::vec3& p, const cuadrado& limite);

// Bank about z in degrees for a sideways speed vx: vx * -3.1 - 180.
float anguloInclinacion(float vx);

// Missile spawn offset along x: 2 units to -x on the right-hand turn, +x otherwise.
float desplazamientoMisil(bool porDerecha);

// Template under "mundosPlanetas/" for a world number (empty outside 10..69).
std::string plantillaTexturaPlaneta(int mundoActual);

// An asteroid stage has a world number that is a multiple of 10.
bool esEtapaAsteroides(int mundoActual);

// --- Gates -------------------------------------------------------------------

// Next-tick gate: open once the game time has reached the next-allowed time
// (a quarter tick of tolerance, so a 0.1 s period is exactly five 0.02 s steps).
bool puertaAbierta(double ahora, double proximo);

// --- Turbo -------------------------------------------------------------------

struct EstadoTurbo {
  float conteoTurbo = 10.0f;
  bool inabilitarTurbo = false;  // true while the turbo is on
  bool sonando = false;          // the turbo sound plays: the turbo is on
  int segundero = 0;
};

struct PasoTurbo {
  bool apagar = false;  // the turbo switched itself off in this step
};

// One physics step of the turbo counter. `enSegundo` / `enMedioSegundo`: the
// step's game time is an exact whole / half second.
PasoTurbo contarTurbo(EstadoTurbo& t, bool enSegundo, bool enMedioSegundo, int maxTurbo, float segunderoTurbo);

// --- Time scale around the level-up slow motion ------------------------------

inline constexpr float ESCALA_NIVEL_AUMENTADO = 0.3f;
// Time scale to set when a level-up starts: the slow motion never speeds up a
// paused game (0) or the specials panel's slower time.
float escalaAlSubirNivel(float actual);
// Time scale to set when the slow motion ends: back to 1 only when the time
// still runs at the slow motion's scale and the pause menu is closed;
// otherwise the pause menu or the specials panel keep theirs.
float escalaAlTerminarNivel(float actual, bool pausaMenu);

// --- Damage protocol ---------------------------------------------------------

enum class NumeroGolpe { Ninguno, Rojo, Magenta };

struct Vitales {
  int shield = 0;   // conteoShield
  int energia = 0;  // energia
  int nivel = 0;    // nivels (the offset of the energy setter)
};

struct ResultadoGolpe {
  NumeroGolpe numero = NumeroGolpe::Ninguno;  // the floating number the source shows (minus d)
  bool muere = false;                          // energy at or below 0 after a direct hit
};

// The energy setter stores its argument minus the level.
inline int energiaGuardada(int argumento, int nivel) { return argumento - nivel; }
// Direct hit of d: skipped while invincible when the source tests it.
ResultadoGolpe golpeDirecto(Vitales& v, int d, bool invencible, bool probarInvencible = true);
// Shielded hit of d: the shield takes it, or falls to 0 and the energy takes all of d.
ResultadoGolpe golpeConEscudo(Vitales& v, int d, bool invencible);

// --- Rage rule and invincibility window --------------------------------------

inline constexpr float VENTANA_FURIA = 10.0f;
// A death `gap` seconds after the previous one, with `muertesSeguidas` deaths
// counted: rage when the gap is under 10 s and a death was counted.
bool hayFuria(float gap, int muertesSeguidas);
// Deaths in a row once the gap is known (before this death is counted).
int muertesTrasGap(float gap, int muertesSeguidas);

struct VentanaInvencible {
  float tiempoInvencibilidad = 3.0f;
  float conteotiempoInvencibilidad = 3.0f;       // whole seconds left
  float topetiempoInvencibilidadTexto = 178.5f;  // length of the label count in steps
  float conteotiempoInvencibilidadTexto = 1.0f;  // steps counted
  float valorTemporal = 0.0f;                    // percentage shown
};
// Starts a window's label count (the seconds left are not reset).
void abrirVentana(VentanaInvencible& w);
// One physics step while invincible; true when the window ends at this step.
bool contarVentana(VentanaInvencible& w, bool enSegundo);
// The label text: the percentage with no decimals and "%".
std::string textoVentana(float valorTemporal);

// --- Experience and the level-up rule ----------------------------------------

inline constexpr int NIVEL_MAXIMO = 20;
// Threshold of level n: n * n * factor up to level 8, then 999999.
int umbralNivel(int n, int nextLevel);

struct ConstantesNivel {
  int16_t CONST_ATAQUE = 2;
  int16_t CONST_ARMADURA = 10;
  int16_t CONST_CRITICO = 2;
  int16_t CONST_SUERTE = 9;
  int16_t CONST_TURBO = 2;
  int16_t CONST_VELOCIDAD = 2;
  int16_t CONST_VELOCIDAD_DISPARO = 3;
  int16_t CONST_CAPACIDAD = 200;
  int16_t CONST_ENERGIA = 20;
};

// The ship's profile stats with the values a flight rebuilds from the level
// (shot power, critical chance, the experience divisor, the refills).
struct StatsNivel : estadisticasNave {
  StatsNivel() : estadisticasNave(estadisticasNave::deNave()) {}
  int proximoNivel = 0;
  int quitarResistenciaBombazo = -1;
  int potenciaDisparo = 0;
  int Hit_critical = 2;
  int quitarResistenciaMisilazo = 0;
  float proporcion_experiencia_alcanzada = 1.0f;
  float Velocidad = 0.0f;
  int velocidadDisparos = 0;
  int energiaInicial_ = 100;
  // Refills.
  int conteoShield = 100;
  float conteoTurbo = 10.0f;
};

struct HabilidadesNivel {
  bool danoCriticoI = false;
  bool turboII = false;
  bool repararEscudoI = false;
};

// One level-up if due (at most one per call); true when a level was gained.
bool ajustarNivel(StatsNivel& s, const HabilidadesNivel& h, const ConstantesNivel& k = {});
// The values the profile does not carry, rebuilt for a stage started at level
// `nivels`: nivels - 1 steps of shot, critical, bomb, missile and divisor growth.
void calibrarNivelBase(StatsNivel& s, const HabilidadesNivel& h, const ConstantesNivel& k = {});

// What a ship of level `nivels` starts a stage with, for the panels that show a
// profile outside the stages: the experience its next level needs and its
// critical chance (the skill CRITICAL DAMAGE I counted as the ship counts it).
int umbralNivelAlEmpezar(int nivels);
int criticoAlEmpezar(int nivels, bool danoCriticoI, const ConstantesNivel& k = {});

// An experience award worth b with the divisor: int(b / divisor), 0 on a bad divisor.
int experienciaPorPremio(float b, float divisor);

// --- Skills --------------------------------------------------------------------

inline constexpr size_t SLOTS_HABILIDADES = 40;
// Owned when the first slot bearing the name has a count above 0. Only slots
// present in both lists and within the 40 slots are read; a missing or short
// table owns nothing beyond its end.
bool encontrarHabilidad(const std::vector<std::string>& nombres, const std::vector<int>& cantidades,
                        std::string_view nombre);

}  // namespace nave_rules
