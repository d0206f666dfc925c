/*
 * Runs a special's countdown against an absolute end time in game time, totalTime. Enabling or
 * activating the object sets that end, and the gated physics step compares it with the clock,
 * refreshes the label and switches the object off. Landing holds the countdown by pushing the end
 * time forward. The ship and the label are looked up once in the start step, and both may be
 * missing.
 */
#include "weapons/autoDesactivarSpecial.hpp"

#include <cmath>

#include "core/escena.hpp"
#include "engine/registry.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "ship/nave_rules.hpp"

namespace {
engine::ui::Text* textoDe(const char* nombre) {
  engine::GameObject* o = escena::buscar(nombre, escena::soloActivos);
  return o ? o->getComponent<engine::ui::Text>() : nullptr;
}
}  // namespace

void autoDesactivarSpecial::onEnable() { totalTime = static_cast<float>(engine::Time::time() + tiempoDuracion); }

void autoDesactivarSpecial::activar() {
  // Set here as well as on enable, so a special that is already on also gets a full new duration.
  totalTime = static_cast<float>(engine::Time::time() + tiempoDuracion);
  gameObject().setActive(true);
}

void autoDesactivarSpecial::start() {
  objNave = class_nave::deEscena();
  const std::string& nombre = gameObject().name();
  if (nombre == "polvoDiamantes" || nombre == "specialRex") transform().setPosition(kPuntoFijo);
  if (nombre == "specialDifusion") conteoSpecialDifusion = textoDe("conteoSpecialDifusion");
  if (nombre == "specialStellar") conteoSpecialStellar = textoDe("conteoSpecialStellar");
  if (nombre == "specialEnigma") conteoSpecialEnigma = textoDe("conteospecialEnigma");
}

// Picks the label by object name; it is null as well when the lookup at start found no active
// object, so callers test it.
engine::ui::Text* autoDesactivarSpecial::etiqueta() const {
  const std::string& nombre = gameObject().name();
  if (nombre == "specialDifusion") return conteoSpecialDifusion.get();
  if (nombre == "specialStellar") return conteoSpecialStellar.get();
  if (nombre == "specialEnigma") return conteoSpecialEnigma.get();
  return nullptr;
}

// Halves go to even under the default rounding mode: 2.5 gives "2" and 3.5 gives "4". The limits
// are applied before the cast because converting an out-of-range double to int is undefined.
std::string autoDesactivarSpecial::textoSegundos(double segundos) {
  double r = std::nearbyint(segundos);
  if (!std::isfinite(r)) return "";
  if (r > 2147483647.0) r = 2147483647.0;
  if (r < -2147483648.0) r = -2147483648.0;
  return std::to_string(static_cast<int>(r));
}

// The label is a separate object, so it is emptied here or the last number would stay on screen.
void autoDesactivarSpecial::apagar() {
  if (engine::ui::Text* t = etiqueta()) t->setText("");
  gameObject().setActive(false);
}

void autoDesactivarSpecial::fixedUpdate() {
  if (detener) return;
  double ahora = engine::Time::time();
  if (!nave_rules::puertaAbierta(ahora, deltaTiempo)) return;
  deltaTiempo = static_cast<float>(ahora + 0.01);
  paso(ahora);
}

void autoDesactivarSpecial::paso(double ahora) {
  const std::string& nombre = gameObject().name();
  // Strictly later: at the exact end time the special still runs and its label shows "0".
  bool vencido = ahora > static_cast<double>(totalTime);
  if (engine::ui::Text* t = etiqueta(); t && !vencido) t->setText(textoSegundos(totalTime - ahora));
  if (vencido) {
    apagar();
  } else if (nombre == "specialDifusion" && objNave) {
    // The landing freeze: the seconds left are held while the ship lands.
    if (objNave->aterrizarNavePlaneta) {
      if (!lapsado) {
        // Taken once per landing, then reused on each step. With the end at 20 and the time 14, 6
        // s are held; at 17 the end becomes 23.
        tiempoLapsado = static_cast<float>(totalTime - ahora);
        lapsado = true;
      }
      totalTime = static_cast<float>(ahora + tiempoLapsado);
    } else if (lapsado) {
      // The first step after landing rebases the end one last time, so the countdown resumes from
      // the held seconds.
      totalTime = static_cast<float>(ahora + tiempoLapsado);
      lapsado = false;
    }
  }
  if (objNave && objNave->gameOver) apagar();
}

ENGINE_TYPE(autoDesactivarSpecial) {
  t.base<engine::Behaviour>();
  t.field("tiempoDuracion", &autoDesactivarSpecial::tiempoDuracion);
  t.field("totalTime", &autoDesactivarSpecial::totalTime);
  t.field("detener", &autoDesactivarSpecial::detener);
  t.field("tiempoLapsado", &autoDesactivarSpecial::tiempoLapsado);
  t.field("lapsado", &autoDesactivarSpecial::lapsado);
  t.field("objNave", &autoDesactivarSpecial::objNave, engine::NotStored);
  t.op("activar", &autoDesactivarSpecial::activar);
}
