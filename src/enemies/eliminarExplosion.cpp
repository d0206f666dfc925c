#include "enemies/eliminarExplosion.hpp"

void eliminarExplosion::start() { engine::destroy(&gameObject(), tiempo > 0 ? tiempo : 0.0); }

ENGINE_TYPE(eliminarExplosion) { t.field("tiempo", &eliminarExplosion::tiempo); }
