/*
 * Composes a money label from a cached upper-case word and the profile's balance. start looks up
 * the profile and the language object; updateDineros writes nothing until the profile is there.
 */
#include "ship/updateCash.hpp"

#include <cmath>
#include <cstdio>

#include "core/escena.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

std::string updateCash::dosDecimales(float v) {
  // NaN and infinity are shown as 0.00.
  if (!std::isfinite(v)) v = 0.0f;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

void updateCash::start() {
  perfil = portadores::perfilMapa();
  if (engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos)) idiomas = o->getComponent<class_idiomas>();
}

void updateCash::updateDineros() {
  // The word is converted once and then kept, so a later change of idiomas->cash does not reach
  // the label.
  if (creditoIdioma.empty() && idiomas) creditoIdioma = engine::toUpper(idiomas->cash);
  auto* label = gameObject().getComponent<engine::ui::Text>();
  if (!label || !perfil) return;
  label->setText(creditoIdioma + " : " + dosDecimales(perfil->Dinero()));
}

ENGINE_TYPE(updateCash) { t.op("updateDineros", &updateCash::updateDineros); }
