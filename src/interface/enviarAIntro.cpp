/*
 * Loads the intro scene unless an object named "Intro" exists.
 */
#include "interface/enviarAIntro.hpp"

#include "core/escena.hpp"

void enviarAIntro::start() {
  if (!escena::buscar("Intro")) escena::cargarEscena("intro");
}

ENGINE_TYPE(enviarAIntro) {}
