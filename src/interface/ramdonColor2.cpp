/*
 * Runs the inherited colour step from calls instead of fixed steps; `timer` carries the count
 * between calls, and the other fields keep their inherited meaning.
 */
#include "interface/ramdonColor2.hpp"

#include "interface/efectos_rules.hpp"

void ramdonColor2::cambiarColores() {
  if (efectos::pasoColorCada20(timer)) pasoColor();
}

ENGINE_TYPE(ramdonColor2) {
  t.field("bancoColores", &ramdonColor2::bancoColores);
  t.field("mesh", &ramdonColor2::mesh);
  t.field("sprite", &ramdonColor2::sprite);
  t.field("linea", &ramdonColor2::linea);
  t.field("Num", &ramdonColor2::Num);
  t.field("timer", &ramdonColor2::timer);
  t.op("cambiarColores", &ramdonColor2::cambiarColores);
}
