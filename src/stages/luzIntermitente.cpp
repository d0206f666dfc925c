/*
 * Two clocks share the light: the longer flips between steady and blinking windows and always
 * relights it, the shorter toggles it inside a blinking window.
 */
#include "stages/luzIntermitente.hpp"

#include "core/escena.hpp"

void luzIntermitente::start() {
  if (!luz) luz = gameObject().getComponent<engine::Light>();
}

void luzIntermitente::update() {
  engine::Light* l = luz.get();
  if (!l) return;
  const float t = static_cast<float>(engine::Time::time());
  if (t > tiempoLuz2) {
    tiempoLuz2 = t + 5.0f;
    titilarLuz = !titilarLuz;
    l->enabled = true;
    Titilar = true;
  } else if (t > tiempoLuz && titilarLuz && Titilar) {
    tiempoLuz = t + tiempoTitilar;
    l->enabled = !l->enabled;
    // The count carries over between windows; the 21st toggle leaves the light on and ends this
    // window's blinking.
    if (++conteo >= 21) {
      Titilar = false;
      conteo = 0;
      l->enabled = true;
    }
  }
}

ENGINE_TYPE(luzIntermitente) {
  t.field("tiempoTitilar", &luzIntermitente::tiempoTitilar);
  t.field("luz", &luzIntermitente::luz, engine::NotStored);
  t.field("tiempoLuz2", &luzIntermitente::tiempoLuz2);
}
