/*
 * On a fixed step, checks the ship's switch and shield, then a time gate, before adding points and
 * showing them; `awake` looks for the ship among the parents unless one is already set.
 */
#include "lab/repararEscudo.hpp"

#include <algorithm>

#include "ship/class_nave.hpp"
#include "interface/quemonazoResistencia.hpp"

void repararEscudo::awake() {
  if (!nave) nave = gameObject().getComponentInParent<class_nave>();
}

void repararEscudo::fixedUpdate() {
  class_nave* n = nave.get();
  if (!n || !n->RepararEscudoI() || n->getShield() >= n->MAXSHIELD) return;
  const float ahora = engine::Time::timef();
  if (!(ahora > tiempoRecuperaion)) return;
  // Holds the earliest time for the next repair: one at 10 s allows the next after 13 s.
  tiempoRecuperaion = ahora + 3.0f;
  // Summed in 64 bits to avoid overflow, then capped: 98 + 5 with a maximum of 100 gives 100.
  const int64_t nuevo = std::min<int64_t>(static_cast<int64_t>(n->getShield()) + cantidadReparar, n->MAXSHIELD);
  n->setShield(static_cast<int>(nuevo));
  if (quemonazoResistencia* q = crearQuemonazo(transform().localPosition())) {
    q->setTexto(std::string("+").append(std::to_string(cantidadReparar)));  // GCC 12 -Wrestrict misreads "+" + s
    q->setColor(engine::colors::white);
    terminarQuemonazo(*q, 1.5);
  }
}

ENGINE_TYPE(repararEscudo) {
  t.field("nave", &repararEscudo::nave, engine::NotStored);
  t.field("tiempoRecuperaion", &repararEscudo::tiempoRecuperaion);
  t.field("cantidadReparar", &repararEscudo::cantidadReparar);
}
