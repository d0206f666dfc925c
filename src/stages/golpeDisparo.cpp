/*
 * Rolls one shot against a surface target and shows the result at the hit point, with the caption
 * in the player's language and in capitals. It applies no damage itself: the caller must add the
 * returned number to the target.
 */
#include "stages/golpeDisparo.hpp"

#include <string>

#include "core/dano.hpp"
#include "core/cuentas.hpp"
#include "engine/random.hpp"
#include "engine/text.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "ship/class_nave.hpp"

namespace terreno {

int golpeDeDisparo(class_nave& nave, const glm::vec3& P) {
  // A surface target counts a critical hit as twice the shot power.
  const dano::Golpe g =
      dano::golpe(dano::tirada(), nave.getCritical(), dano::doble(nave.potenciaDisparo), nave.potenciaDisparo);
  if (g.critico)
    mostrarCadenaEn(engine::toUpper(class_nave::textoIdioma("critical")) + " " + std::to_string(g.dano), P,
                    engine::colors::white, 1.0);
  else
    mostrarDanioEn(g.dano, P, engine::Color{1, 0, 1, 1});
  return g.dano;
}

}  // namespace terreno
