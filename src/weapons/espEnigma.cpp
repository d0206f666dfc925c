/*
 * Gives the field a newly drawn form at each activation after start. start finds the sword and the
 * centre renderer and sets iniciado_; from then on onEnable draws a form and a duration, writes
 * the duration into the nearest timer up the hierarchy and calls aplicarForma for colours, damage
 * and contact. The flag desactivar links the blade stream to onDisable, which ends it and puts the
 * sword away.
 */
#include "weapons/espEnigma.hpp"

#include "core/escena.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "weapons/autoDesactivarSpecial.hpp"
#include "weapons/ajustesArmas.hpp"

ReglasEspecial reglasEnigma() {
  ReglasEspecial r;
  r.esperaReinicio = 0.001f;
  r.danoCabezaBoss = -1;  // the element code
  r.esperaCabezaBoss = 0.5f;
  r.finCuerpo = FinCuerpoEspecial::Ninguno;
  r.aguijonConLanzador = true;
  return r;
}

espEnigma::espEnigma() { reglas = reglasEnigma(); }

void espEnigma::colorear(engine::Renderer* r, const engine::Color& c) {
  if (r) r->material().color = c;
}

void espEnigma::mostrarCampo(bool on) {
  if (auto* r = gameObject().getComponent<engine::Renderer>()) r->enabled = on;
  if (auto* b = gameObject().getComponent<engine::BoxCollider>()) b->setEnabled(on);
}

void espEnigma::start() {
  buscarNave();
  espadaSpecialEnigma = escena::buscar("espadaSpecialEnigma");
  if (espadaSpecialEnigma) espadaSpecialEnigma->setActive(false);
  if (!centroPunto)
    if (engine::GameObject* c = escena::buscarTag("centroPunto"))
      centroPunto = c->getComponent<engine::Renderer>();
  colorear(gameObject().getComponent<engine::Renderer>(), colorFuego);
  colorear(centroPunto.get(), colorFuego);
  totalQuitarSpecial = especialHechoDe + 2;
  iniciado_ = true;
}

void espEnigma::onEnable() {
  if (!iniciado_ || !obj_Nave) return;  // before its first frame nothing is drawn
  // The upper bound is excluded, so this yields 1 to 5, the values of Forma. The same number is
  // the element code that colisiones compares with an enemy's weakness.
  especialHechoDe = engine::Random::range(1, 6);
  int duracion = engine::Random::range(kDuracionMin, kDuracionFin);
  for (engine::Transform* t = &transform(); t; t = t->parent())
    if (auto* timer = t->gameObject().getComponent<autoDesactivarSpecial>()) {
      timer->TiempoDuracion(static_cast<float>(duracion));
      // The drawn duration governs this run, whichever was switched on first.
      timer->totalTime = static_cast<float>(engine::Time::time() + duracion);
      break;
    }
  aplicarForma(especialHechoDe);
}

void espEnigma::aplicarForma(int forma) {
  // The blade and sword forms hide the field, so it is shown again first; otherwise a fire run
  // after a sword run would have neither sprite nor box.
  mostrarCampo(true);
  engine::Renderer* campo = gameObject().getComponent<engine::Renderer>();
  switch (forma) {
    case Fuego:
    case Frio:
    case Relampago: {
      const engine::Color& c = forma == Fuego ? colorFuego : forma == Frio ? colorFrio : colorRelampago;
      colorear(campo, c);
      colorear(centroPunto.get(), c);
      // Fire gives 3, cold 4 and lightning 5. A hit on the boss head replaces this with the bare
      // code until a form is applied again.
      totalQuitarSpecial = forma + 2;
      engine::logInfo(forma == Fuego ? "color fuego" : forma == Frio ? "color frio" : "color relampago");
      break;
    }
    case Hojillas:
      colorear(centroPunto.get(), colorHojilla);
      mostrarCampo(false);
      totalQuitarSpecial = 2;
      // Must be cleared before the sequence starts: the loop tests it on its first pass and would
      // end without a blade.
      desactivar = false;
      startSequence(corrienteHojillas());
      break;
    case Espada:
      if (espadaSpecialEnigma) espadaSpecialEnigma->setActive(true);
      colorear(centroPunto.get(), colorEspada);
      mostrarCampo(false);
      totalQuitarSpecial = ajustesArmas::DANO_ESPADA_ENIGMA;
      desactivar = false;
      break;
    default:
      break;
  }
}

void espEnigma::onDisable() {
  desactivar = true;
  if (espadaSpecialEnigma) espadaSpecialEnigma->setActive(false);
}

engine::Sequence espEnigma::corrienteHojillas() {
  // Game time: the panel's slow motion slows the stream with everything else.
  while (!desactivar) {
    // While the menu pause is on, or with no ship, the blade is skipped but the loop goes on, so
    // the stream resumes by itself.
    if (obj_Nave && !obj_Nave->pausaDelMenu()) {
      engine::instantiate(engine::Template{"hojillaSpecialEnigma"}, obj_Nave->transform().position(),
                          engine::eulerToQuat(kGiroHojilla));
      ++hojillasLanzadas;
    }
    co_await engine::waitSeconds(kCadenciaHojillas);
  }
}

ENGINE_TYPE(espEnigma) {
  t.base<disparadorEspecial>();
  t.field("centroPunto", &espEnigma::centroPunto);
  t.field("colorFuego", &espEnigma::colorFuego);
  t.field("colorFrio", &espEnigma::colorFrio);
  t.field("colorRelampago", &espEnigma::colorRelampago);
  t.field("colorHojilla", &espEnigma::colorHojilla);
  t.field("colorEspada", &espEnigma::colorEspada);
}
