#include "ship/autoDestruir.hpp"

void autoDestruir::start() { fin = engine::Time::time() + totalDuracion; }

void autoDestruir::update() {
  if (engine::Time::time() >= fin) engine::destroy(&gameObject());
}

ENGINE_TYPE(autoDestruir) { t.field("totalDuracion", &autoDestruir::totalDuracion); }
