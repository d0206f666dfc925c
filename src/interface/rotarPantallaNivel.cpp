/*
 * On awake, logs the chosen orientation and, with the horizontal flag set, moves the scene object
 * "moverJoystick" to the configured position; the orientation itself is not changed here.
 */
#include "interface/rotarPantallaNivel.hpp"

#include "core/escena.hpp"
#include "engine/log.hpp"

void rotarPantallaNivel::awake() {
  if (rotarHorizontalmente) {
    engine::logInfo("rotarPantallaNivel: landscape-left");
    Jy = escena::buscar("moverJoystick");
    if (Jy) Jy->transform().setPosition(moverJoystick);
  }
  if (rotarVerticalmente) engine::logInfo("rotarPantallaNivel: portrait");
}

ENGINE_TYPE(rotarPantallaNivel) {
  t.field("rotarHorizontalmente", &rotarPantallaNivel::rotarHorizontalmente);
  t.field("rotarVerticalmente", &rotarPantallaNivel::rotarVerticalmente);
}
