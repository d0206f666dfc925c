#pragma once
// The flight paths of the ten enemy kinds, one physics step at a time, free of
// the engine so each path is tested alone.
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

// The start values of kind `tipo` (1..10). `aleatorio(lo, hi)` draws a float in [lo, hi].
void iniciarTrayectoria(int tipo, Trayectoria& t, float limiteZMax, const std::function<float(float, float)>& aleatorio);

// One path step at speed S with pass limit P; the ship's position steers kind 10.
ResultadoPaso pasoTrayectoria(int tipo, Trayectoria& t, float S, int P, float limiteZMax, float naveX, float naveZ,
                              const std::function<float(float, float)>& aleatorio);

// Ram damage: golpeDuro x quitar_energia.
inline int danoEmbestida(int golpeDuro, int quitarEnergia) { return golpeDuro * quitarEnergia; }

// Per-kind start values of the base.
struct ValoresTipo {
  int quitar_energia;
  int debilContra;
  int experienciaBase;
  const char* objetoAleatorio1;
  const char* objetoAleatorio2;
};
const ValoresTipo& valoresTipo(int tipo);  // tipo outside 1..10 gives kind 1's

}  // namespace enemigos
