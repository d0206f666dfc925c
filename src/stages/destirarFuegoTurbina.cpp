/*
 * Sets the flame's scale again on each update from `estirar`, so a change shows on the next update
 * and scaling done elsewhere is overwritten.
 */
#include "stages/destirarFuegoTurbina.hpp"

void destirarFuegoTurbina::start() {
  rb = gameObject().getComponent<engine::Rigidbody>();
  gameObject().transform().setLocalScale(vecTra);
}

void destirarFuegoTurbina::update() {
  vecTra = estirar ? glm::vec3(5.0f, 15.0f, 5.0f) : glm::vec3(5.0f);
  gameObject().transform().setLocalScale(vecTra);
}

ENGINE_TYPE(destirarFuegoTurbina) {
  t.field("estirar", &destirarFuegoTurbina::estirar);
  t.field("nave", &destirarFuegoTurbina::nave, engine::NotStored);
}
