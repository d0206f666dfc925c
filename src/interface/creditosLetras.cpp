/*
 * Shows and hides the credits panel by moving it alone, so closing it leaves its object's active
 * state untouched.
 */
#include "interface/creditosLetras.hpp"

void creditosLetras::activarMenu() { transform().setLocalPosition({0.0f, 0.0f, 0.0f}); }
void creditosLetras::desactivarMenu() { transform().setLocalPosition({-1500.0f, 0.0f, 0.0f}); }

ENGINE_TYPE(creditosLetras) {
  t.op("activarMenu", &creditosLetras::activarMenu);
  t.op("desactivarMenu", &creditosLetras::desactivarMenu);
}
