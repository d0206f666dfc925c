/*
 * Works out the loading scene's label, its dots and what becomes of each carrier, leaving the
 * caller to act on the answer. In decidir the stage carrier speaks first, and the title carrier's
 * rule runs only when no positive scene came from it.
 */
#include "interface/carga_rules.hpp"

#include <cmath>

namespace carga {

std::string textoPorcentaje(float progreso) {
  // The negated test also catches NaN, which a plain progress <= 0 would let through to lround.
  if (!(progreso > 0.0f)) progreso = 0.0f;
  if (progreso >= 0.9f) return "100%";
  return std::to_string(static_cast<int>(std::lround(progreso * 100.0f))) + "%";
}

std::string puntos(int conteo) {
  if (conteo == 2) return "..";
  if (conteo == 1) return "...";
  return ".";
}

int siguienteConteo(int conteo) {
  if (conteo == 3) return 2;
  if (conteo == 2) return 1;
  return 3;
}

Decision decidir(bool hayMapa, int escenaMapa, bool hayMenu, const std::function<int()>& reglaMenu) {
  Decision d;
  if (hayMapa) {
    d.sceneToLoad = escenaMapa;
    d.destruirPlaneta = escenaMapa == 3;
    d.destruirMapa = escenaMapa == 1;
    d.guardarCargar = escenaMapa == 1;
  }
  if (hayMenu) {
    // Covers both no stage carrier (-1) and one that answered 0; with escenaMapa 3 the title's
    // rule is not called.
    if (d.sceneToLoad <= 0) {
      d.sceneToLoad = reglaMenu ? reglaMenu() : -1;
      d.usarMenu = true;
      d.destruirMenu = true;
      d.destruirFinalNivel = true;
    } else {
      // The language goes to the stage carrier only while it lives on.
      d.copiarIdioma = !d.destruirMapa;
      d.destruirMenu = true;
    }
  }
  return d;
}

}  // namespace carga
