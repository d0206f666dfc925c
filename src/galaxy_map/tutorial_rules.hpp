#pragma once
// Pure rules of the map tutorial: which text each step shows and what becomes
// of its OK button, the stick directions seen in step 2 and the look pad's
// alpha pulse.
#include <array>
#include <string_view>

#include <glm/vec2.hpp>

namespace tutorial {

inline constexpr int pasos = 32;  // steps 0 to 31; the counter stops doing anything at 32

// The OK button after a step's script: left as it was, hidden (until a
// watcher or a bound control moves on) or shown.
enum class Ok { Igual, Oculto, Mostrado };
struct Paso {
  std::string_view clave;  // text key shown by the step ("" for none)
  Ok ok;
};
// The step table (text and OK), one row per step 0..31.
const std::array<Paso, pasos>& tabla();

// The four stick directions of step 2. A direction counts once the handle has
// moved more than 5 units from where it last stood still for that axis, so a
// slow drag counts as well as a quick flick.
struct Direcciones {
  bool arriba = false, abajo = false, derecha = false, izquierda = false;
  glm::vec2 referencia{0.0f};  // the handle position each axis is measured from
  bool todas() const { return arriba && abajo && derecha && izquierda; }
};
Direcciones verDirecciones(Direcciones d, glm::vec2 mango);

// The look pad's alpha pulse: at 0 or below it climbs, at 0.2 or above it falls,
// by 0.01 a run.
struct Pulso {
  float alfa = 0.0f;
  int direccion = 1;
};
Pulso pulsoAlfa(Pulso p);

}  // namespace tutorial
