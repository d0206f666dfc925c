/*
 * Holds the tutorial's rules as a constant table and two functions that take a state by value and
 * return the next one, so the caller must store the result and pass it back on the next run.
 */
#include "galaxy_map/tutorial_rules.hpp"

namespace tutorial {

// The row index is the step number: row 0 shows "tutorial1", and row 31 has no text.
const std::array<Paso, pasos>& tabla() {
  using enum Ok;
  static const std::array<Paso, pasos> t = {{
      {"tutorial1", Igual},     {"tutorial2", Oculto},    {"tutorial3", Mostrado},  {"tutorial4", Oculto},
      {"tutorial5", Oculto},    {"tutorial6", Oculto},    {"tutorial7", Mostrado},  {"tutorial8", Oculto},
      {"tutorial9", Oculto},    {"tutorial10", Oculto},   {"tutorial11", Oculto},   {"tutorial12", Oculto},
      {"tutorial13", Oculto},   {"tutorial14", Oculto},   {"tutorial15", Mostrado}, {"tutorial16", Mostrado},
      {"tutorial17", Mostrado}, {"tutorial18", Mostrado}, {"tutorial19", Mostrado}, {"tutorial20", Mostrado},
      {"tutorial21", Mostrado}, {"tutorial22", Mostrado}, {"tutorial23", Mostrado}, {"tutorial24", Mostrado},
      {"tutorial25", Mostrado}, {"tutorial26", Mostrado}, {"tutorial27", Mostrado}, {"tutorial28", Mostrado},
      {"tutorial29", Mostrado}, {"tutorial30", Mostrado}, {"tutorial31", Mostrado}, {"", Igual},
  }};
  return t;
}

Direcciones verDirecciones(Direcciones d, glm::vec2 mango) {
  // The difference is reference minus handle, so a falling x sets derecha. From reference 100, a
  // handle at 95 gives 5 and changes nothing; at 94 it gives 6, sets derecha and moves the
  // reference to 94.
  const float dx = d.referencia.x - mango.x;
  if (dx > 5.0f) {
    d.derecha = true;
    d.referencia.x = mango.x;
  } else if (dx < -5.0f) {
    d.izquierda = true;
    d.referencia.x = mango.x;
  }
  const float dy = d.referencia.y - mango.y;
  if (dy > 5.0f) {
    d.arriba = true;
    d.referencia.y = mango.y;
  } else if (dy < -5.0f) {
    d.abajo = true;
    d.referencia.y = mango.y;
  }
  return d;
}

Pulso pulsoAlfa(Pulso p) {
  // Between the two limits the direction is kept, which is why it has to travel with the alpha.
  if (p.alfa <= 0.0f)
    p.direccion = 1;
  else if (p.alfa >= 0.2f)
    p.direccion = -1;
  p.alfa += 0.01f * static_cast<float>(p.direccion);
  return p;
}

}  // namespace tutorial
