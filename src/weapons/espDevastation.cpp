#include "weapons/espDevastation.hpp"

#include "engine/registry.hpp"
#include "engine/world.hpp"

void espDevastation::start() {
  disparadorEspecial::start();
  guardarCamara();  // the first start in the scene; later runs reuse it
}

void espDevastation::fixedUpdate() { shakeCamara(engine::Time::timef()); }

ENGINE_TYPE(espDevastation) { t.base<disparadorEspecial>(); }
