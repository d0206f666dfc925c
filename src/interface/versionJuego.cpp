/*
 * Shows the version text with a run counter kept in the settings, then stores the number for the
 * next run. The first run shows 755 and leaves 756 stored.
 */
#include "interface/versionJuego.hpp"

#include <limits>

#include "engine/ui/widgets.hpp"

std::string versionJuego::texto(int n) { return engine::toUpper("version 1.2.5 build 1332 RUN " + std::to_string(n)); }

void versionJuego::start() {
  engine::Settings& s = engine::settings();
  if (s.hasKey("numeroComp")) {
    numeroCompilacion = s.getInt("numeroComp", primerNumero);
    engine::logInfo("se lee archivo de compilada ");
  } else {
    numeroCompilacion = primerNumero;
    s.setInt("numeroComp", numeroCompilacion);
    engine::logInfo("se crea archivo de compilada primera vez");
  }
  if (auto* label = gameObject().getComponentInChildren<engine::ui::Text>(true)) label->setText(texto(numeroCompilacion));
  // Stops at the largest int, because adding one there would be signed overflow, which C++ leaves
  // undefined.
  int siguiente = numeroCompilacion < std::numeric_limits<int>::max() ? numeroCompilacion + 1 : numeroCompilacion;
  s.setInt("numeroComp", siguiente);
  s.save();
}

ENGINE_TYPE(versionJuego) { t.field("numeroCompilacion", &versionJuego::numeroCompilacion, engine::NotStored); }
