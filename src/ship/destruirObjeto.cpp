/*
 * Takes its own object out of play, either destroying it or disabling its Animator before
 * switching the whole object off.
 */
#include "ship/destruirObjeto.hpp"

#include "engine/animation.hpp"

void destruirObjeto::desactivarObjetoEnEscena() {
  if (auto* a = gameObject().getComponent<engine::Animator>()) a->setEnabled(false);
  gameObject().setActive(false);
}

ENGINE_TYPE(destruirObjeto) {
  t.op("destruirObjetoEnEscena", &destruirObjeto::destruirObjetoEnEscena);
  t.op("desactivarObjetoEnEscena", &destruirObjeto::desactivarObjetoEnEscena);
}
