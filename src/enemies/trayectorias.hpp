#pragma once
// The regular enemy kinds as data: one table row per kind holds its start
// values, its path (two small functions: the start and one physics step) and
// its leaving rule. Free of the engine so each path is tested alone.
#include <functional>

namespace enemigos {

// The path state every kind keeps (fields of the kinds, same names).
struct Trayectoria {
  float tiempo = 0.01f;  // path parameter t
  float x = 0, y = 0;    // current point (y is the z of the play plane)
  float x1 = 0, y1 = 0;  // base point
  int alternar = 1;      // direction sign (kinds 1 and 7)
  float aux_X = -20;     // kind 1: base x of the current pass
  float r = 0;           // kind 4: arc radius
  int move = 0;          // kind 4: stage of the cycle
  int contPasadas = 0;   // passes ended so far
};

struct ResultadoPaso {
  float x = 0, z = 0;       // where the enemy's body goes this step
  bool pasadaTerminada = false;
  bool eliminar = false;    // removed after this step by the pass limit
};

// Degrees to radians with the value of pi the paths use.
inline float gradosARadianes(float g) { return g * 3.1415f / 180.0f; }

// Ram damage: golpeDuro x quitar_energia.
inline int danoEmbestida(int golpeDuro, int quitarEnergia) { return golpeDuro * quitarEnergia; }

// Per-kind start values of the base.
struct ValoresTipo {
  int quitar_energia;
  int debilContra;
  int experienciaBase;
  const char* objetoAleatorio1;
  const char* objetoAleatorio2;
  int resistencia = 0;           // its own resistance (0: the tuning's)
  float velocidadPropia = 0;     // speed set on its tuning object at start (0: none)
  float velocidadSuelta = -1;    // 0 or more: a plain tuning object of its own with this speed
  bool dispara = true;           // fires "disparo_enemigo"
  bool conId = false;            // its idEnemigo is its kind number
  float inicioy = -30;
};

// How a kind leaves when a pass ends, by its count of passes before that one
// against the pass limit P.
enum class Salida {
  AlLimite,        // at or above P
  PasadoElLimite,  // above P
  Nunca,
};

// What a path function sees: the speed S, the top of the flight rectangle, the
// ship's point and the random draw `aleatorio(lo, hi)` (a float in [lo, hi]).
// In a step, terminar() ends the pass and says whether the enemy stays.
struct Contexto {
  float S = 0, zMax = 0, naveX = 0, naveZ = 0;
  const std::function<float(float, float)>& aleatorio;
  // The step's result and path state a pass end writes, the kind's way of
  // leaving and the pass limit (a path's start has none: it ends no pass).
  ResultadoPaso* resultado = nullptr;
  Trayectoria* trayectoria = nullptr;
  Salida salida = Salida::Nunca;
  int P = 0;
  bool terminar();
};

// One row of the kinds' table.
struct TipoEnemigo {
  ValoresTipo valores;
  void (*iniciar)(Trayectoria&, const Contexto&);
  void (*paso)(Trayectoria&, Contexto&);
  Salida salida;
  bool sigueNave = false;  // its step reads the ship's point
};

// The number of kinds, and the row of kind `tipo` (1..cantidadTipos(); null outside).
int cantidadTipos();
const TipoEnemigo* tipoEnemigo(int tipo);
const ValoresTipo& valoresTipo(int tipo);  // a kind outside the table gives kind 1's

// The start values of the path of kind `tipo` (a kind outside the table keeps `t`).
void iniciarTrayectoria(int tipo, Trayectoria& t, float limiteZMax, const std::function<float(float, float)>& aleatorio);

// One path step at speed S with pass limit P; the ship's position steers kind 10.
ResultadoPaso pasoTrayectoria(int tipo, Trayectoria& t, float S, int P, float limiteZMax, float naveX, float naveZ,
                              const std::function<float(float, float)>& aleatorio);

}  // namespace enemigos
