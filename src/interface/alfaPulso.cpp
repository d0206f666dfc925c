/*
 * Moves conteoAlfa one step per tick and writes it to the graphic; start first takes over the
 * graphic's own colour, so the pulse begins from its present alpha.
 */
#include "interface/alfaPulso.hpp"

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"
#include "interface/efectos_rules.hpp"

void alfaPulso::start() {
  if (auto* g = elemento()) {
    colorModificado = g->color;
    conteoAlfa = g->color.a;
  }
}

void alfaPulso::update() {
  if (!pasaTick(tiempoColor, engine::Time::time(), deltatiempo)) return;
  // The direction is chosen before the step is added, so the alpha can pass a bound by up to one
  // step before it turns.
  alterAlfa = efectos::pasoAlfa(conteoAlfa, alterAlfa, valorAlfaFinal, pasosAlfa);
  conteoAlfa += alterAlfa;
  if (auto* g = elemento()) {
    colorModificado.a = conteoAlfa;
    g->color = colorModificado;
  }
}
