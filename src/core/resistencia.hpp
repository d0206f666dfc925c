#pragma once
// The "resistance, then die" rule of every target that has a resistance
// (asteroids, enemies): each hit adds its damage to the damage taken, and once
// the damage taken reaches the resistance the weapon that hit is destroyed and
// the target dies.
#include "core/cuentas.hpp"
#include "engine/world.hpp"

namespace resistencia {

// Adds d to the damage taken (saturating at the int limits).
inline void sumar(int& acumulado, int d) { acumulado = cuentas::sumarInt(acumulado, d); }

// When the damage taken has reached the resistance: destroys the weapon (when
// there is one) and runs the target's death; true when it did.
template <class Morir>
bool morirSiAgotada(int acumulado, int limite, engine::GameObject* arma, Morir&& morir) {
  if (acumulado < limite) return false;
  if (arma) engine::destroy(arma);
  morir();
  return true;
}

}  // namespace resistencia
