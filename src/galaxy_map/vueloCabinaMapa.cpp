/*
 * Moves the cabin by the input axes in each fixed step, turning first so that the flight follows
 * the new heading.
 */
#include "galaxy_map/vueloCabinaMapa.hpp"

#include <glm/common.hpp>

#include "engine/input.hpp"

void vueloCabinaMapa::fixedUpdate() {
  using engine::Input;
  float dt = engine::Time::deltaTimef();
  float h = Input::getAxis("Horizontal3"), v = Input::getAxis("Vertical3");
  engine::Transform& t = transform();
  if (h != 0.0f) t.rotate({0.0f, h * giro * dt, 0.0f}, true);
  float rapidez = velocidad * (Input::getButton("acelerar") ? factorAcelerar : 1.0f);
  glm::vec3 adelante = t.forward();
  // The forward vector is flattened but not normalized again, so a tilted cabin flies slower along
  // the ground plane.
  adelante.y = 0.0f;
  glm::vec3 mover = adelante * v * rapidez * dt;
  if (Input::getButton("arriba")) mover.y += rapidez * dt;
  if (Input::getButton("abajo")) mover.y -= rapidez * dt;
  // Each coordinate is clamped separately, so at a wall the cabin still slides along the other
  // axes.
  t.setPosition(glm::clamp(t.position() + mover, cajaMin, cajaMax));
}

ENGINE_TYPE(vueloCabinaMapa) {
  t.field("velocidad", &vueloCabinaMapa::velocidad);
  t.field("factorAcelerar", &vueloCabinaMapa::factorAcelerar);
  t.field("giro", &vueloCabinaMapa::giro);
  t.field("cajaMin", &vueloCabinaMapa::cajaMin);
  t.field("cajaMax", &vueloCabinaMapa::cajaMax);
}
