#pragma once
// Rules of the two stage runs (asteroid field and planet), free of the engine
// so they are tested alone.
#include <cstddef>
#include <string_view>
#include <utility>

#include <glm/vec3.hpp>

namespace etapas {

// ---- Asteroid stage -------------------------------------------------------------------

// The asteroid count of a stage: [minimo, minimo + mundoActual). A world number
// of 0 or less (an unknown planet) gives [minimo, minimo + 1): never an empty range.
std::pair<int, int> rangoAsteroides(int minimo, int mundoActual);
// The landing pad opens on a whole second once every asteroid has been spawned
// and none is left.
bool abrePortal(bool activarPortal, int meteorosVivos, bool segundoEntero);

// ---- Planet stage ---------------------------------------------------------------------

// Seconds between two tile steps: half the base interval with the turbo on, twice it without.
float intervaloTejas(float base, bool turbo);
// Lake scroll step: 0.025 with the turbo on, 0.018 otherwise.
float velocidadCharco(bool turbo);
// A removed tile counts as passed when its name is a whole number below the row count (column 0).
bool cuentaComoPasada(std::string_view nombre, int filas);
// The stop-planets label and release: the count shown at this whole second, and whether
// the power-up ends (count past the set time).
struct PasoDetiene {
  float mostrado;   // ajustar - contador, shown before the count moves
  int contador;     // the count after this second
  bool termina;     // the power-up is over: count back to 0, label emptied
};
PasoDetiene pasoDetienePlanetas(float ajustar, int contador);

// The boss of a world number: mundoActual / 10 rounded to the nearest whole number.
int numeroBoss(int mundoActual);
// Where the boss appears: boss 1 far below, the others at the top.
glm::vec3 posicionBoss(int n);
// Bosses 3 to 6 are turned to (90, 0, 0).
bool bossGirado(int n);
enum class EntradaBoss { Esperar, Cuidado, Crear };
// One poll of the boss entry: the warning at 4 tiles or fewer, the boss at 2 or fewer.
EntradaBoss pasoEntradaBoss(size_t tejasRestantes, bool cuidadoMostrado);

// The landing stops. The stops fire by the slider value v against the thirds of its maximum.
struct EstadoParadas {
  float pasadas = 1.0f;  // pasadasDivisionEstrictaMaximaSuperior
  bool tope = false;
  bool topefinal = false;
};
enum class Parada { Ninguna, Intermedia, Final };
// One test of the stops: `contadasPasadas` column-0 tiles removed, `tejasRestantes` in the list,
// `marcada` whether tejasDescartadas[contadasPasadas] is already set (ignored when out of range).
Parada probarParadas(EstadoParadas& e, float v, float tercio, float maximo, int division, int contadasPasadas,
                     size_t tejasRestantes, bool marcada);

}  // namespace etapas
