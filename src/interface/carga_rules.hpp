#pragma once
// The loading scene's rules as plain steps: the progress label, the loading
// dots and the decision on the carriers that reach the loading scene.
#include <functional>
#include <string>

namespace carga {

// The progress label: below 0.9 the progress x 100 with no decimals and "%"
// (0.45 -> "45%"); from 0.9 on (the held load is complete) "100%". NaN and
// negative progress read as 0.
std::string textoPorcentaje(float progreso);

// The loading dots: 3 -> ".", 2 -> "..", 1 -> "..."; the next state cycles
// 3, 2, 1, 3. Any other state starts the cycle again.
std::string puntos(int conteo);
int siguienteConteo(int conteo);

// What the loading scene does with the carriers it finds. `escenaMapa` is the
// next-scene rule's answer of the stage carrier (only read when it exists);
// `reglaMenu` runs the title carrier's rule, and only when that carrier
// decides the scene (no stage carrier, or one that led to the title).
struct Decision {
  int sceneToLoad = -1;
  bool destruirPlaneta = false;       // the chosen planet object (scene 3)
  bool destruirMapa = false;          // the stage carrier (scene 1: the map brings its own)
  bool guardarCargar = false;         // store 1 under "cargarAntesEntrarPlaneta"
  bool usarMenu = false;              // the title carrier's rule decided the scene
  bool destruirMenu = false;          // the title carrier
  bool destruirFinalNivel = false;    // the stage-end carrier
  bool copiarIdioma = false;          // the title's language into the stage carrier
};
Decision decidir(bool hayMapa, int escenaMapa, bool hayMenu, const std::function<int()>& reglaMenu);

}  // namespace carga
