#include "stages/golpeDisparo.hpp"

#include <string>

#include "core/cuentas.hpp"
#include "engine/random.hpp"
#include "engine/text.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "ship/class_nave.hpp"

namespace terreno {

int golpeDeDisparo(class_nave& nave, const glm::vec3& P) {
  if (engine::Random::range(0, 100) < nave.getCritical()) {
    const int d = cuentas::aInt(2LL * nave.potenciaDisparo);
    mostrarCadenaEn(engine::toUpper(class_nave::textoIdioma("critical")) + " " + std::to_string(d), P,
                    engine::colors::white, 1.0);
    return d;
  }
  mostrarDanioEn(nave.potenciaDisparo, P, engine::Color{1, 0, 1, 1});
  return nave.potenciaDisparo;
}

}  // namespace terreno
