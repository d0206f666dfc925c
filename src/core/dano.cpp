/*
 * Turns rolls, chances and skill flags into damage amounts and keeps no state of its own. Only
 * tirada draws a random number, so every other function gives the same result for the same
 * arguments.
 */
#include "core/dano.hpp"

#include "core/cuentas.hpp"
#include "engine/random.hpp"

namespace dano {

int tirada() { return engine::Random::range(0, 100); }

bool esCritico(int t, int probabilidad) { return t < probabilidad; }

// The product is formed in 64 bits and then clamped: 1,500,000,000 gives 2,147,483,647 instead of
// wrapping.
int doble(int v) { return cuentas::aInt(cuentas::multiplicar(2, v)); }

Golpe golpe(int t, int probabilidad, int danoCritico, int danoNormal) {
  if (esCritico(t, probabilidad)) return {true, danoCritico};
  return {false, danoNormal};
}

int bomba(int q) { return cuentas::aInt(cuentas::multiplicar(FACTOR_BOMBA, q)); }

int misil(int q) { return q; }

ExtraBala extraBala(int debilContra, int resistencia, const Balas& b) {
  switch (debilContra) {
    case 0:
      // The order of these tests is the priority: a ship with all three skills gets only the
      // piercing extra.
      if (b.perforantes) return {b.quitarPerforante, "fuego"};
      if (b.frias) return {b.quitarFrio, "fuegoFrio2"};
      if (b.electricas) return {b.quitarElectrica, "relampago"};
      return {};
    case 1:
      // Integer division drops the half: resistance 5 adds 2.
      if (b.perforantes) return {resistencia / 2, "fuego", 7.0f};
      return {};
    case 2:
      if (b.frias) return {resistencia / 2, "fuegoFrio2"};
      return {};
    case 3:
      if (b.electricas) return {resistencia / 2, "relampago"};
      return {};
    default:
      return {};
  }
}

int extraPerforante(const Balas& b) { return b.perforantes ? b.quitarPerforante : 0; }

int especial(int d, int debilContra, int hechoDe) {
  if (debilContra != hechoDe) return d;
  return doble(d);
}

}  // namespace dano
