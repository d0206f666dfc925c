/*
 * Moves the camera sideways by step parity; guardar must run first, or the return goes to the
 * origin.
 */
#include "core/agitarCamara.hpp"

#include "engine/object.hpp"
#include "engine/world.hpp"

bool AgitarCamara::paso(engine::Transform* camara, bool enMedioSegundo) {
  vectorCamara.x = (conteo % 2 != 0) ? kXImpar : kXPar;
  if (camara) camara->setPosition(vectorCamara);
  conteo = conteo == 2147483647 ? 0 : conteo + 1;  // only its parity matters
  if (!enMedioSegundo) return false;
  // Changes just the stored vector; the camera itself gets the saved position.
  vectorCamara.x = kXVuelta;
  if (camara) camara->setPosition(vectorCamaraAntes);
  return true;
}

bool AgitarCamara::paso(engine::Transform* camara) { return paso(camara, engine::Time::isMultipleOf(0.5)); }
