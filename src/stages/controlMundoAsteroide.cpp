/*
 * Runs the asteroid stage from spawning to leaving. awake hides the landing pad and fixes the
 * asteroid total, so the spawning sequence that start launches already has its target. That
 * sequence raises activarPortal when it has finished, and fixedUpdate then shows the pad once no
 * active meteor is left. fixedUpdate also steps the stop-planets countdown, which holds back
 * spawning while it is active. The two entrar methods load the next scene.
 */
#include "stages/controlMundoAsteroide.hpp"
#include "engine/field_limits.hpp"

#include "core/escena.hpp"
#include "ship/class_nave.hpp"
#include "core/datosEnEscenas.hpp"
#include "ship/portadores.hpp"
#include "stages/etapas_rules.hpp"
#include "stages/ajustesEtapas.hpp"

using engine::GameObject;

void controlMundoAsteroide::awake() {
  if (entradaMundo) entradaMundo->setActive(false);
  if (!objNave)
    if (class_nave* n = class_nave::deEscena(escena::conInactivos)) objNave = n;
  // The world number of the carrier (the ship takes it over at its own set-up).
  datosEnEscenas* d = portadores::datosMapa();
  // The carrier's world number wins over the ship's, and -1 stands in when neither exists;
  // rangoAsteroides treats that like world 1.
  const int mundo = d ? d->MundoActual() : objNave ? objNave->mundoActual : -1;
  // The upper bound is exclusive: a minimum of 100 in world 10 gives the range 100 to 110, so 100
  // to 109 asteroids, and an unknown world gives exactly 100.
  auto [lo, hi] = etapas::rangoAsteroides(cantidadMinAsteroides, mundo);
  totalCantidadAsteroides = engine::Random::range(lo, hi);
}

void controlMundoAsteroide::start() {
  const glm::vec3 p = transform().position();
  posicionCentrar = glm::vec3(p.x, 0.0f, p.z);
  startSequence(generarAsteroides());
  if (GameObject* label = escena::buscar("conteoDetienePlanetas")) {
    conteoDetienePlanetas = label->getComponent<engine::ui::Text>();
    if (GameObject* joystick = escena::buscar("MobileSingleStickControl")) {
      label->transform().setParent(&joystick->transform(), false);
      // The offset is local, so it must follow the change of parent to be measured from the
      // joystick.
      label->transform().setLocalPosition(glm::vec3(-20.0f, 40.0f, 0.0f));
    }
    if (conteoDetienePlanetas) conteoDetienePlanetas->setText("");
  }
  pasarObjetosParametros = escena::buscar(portadores::mapa);
}

// The loop counts spawns rather than seconds, so a paused stage takes longer but still reaches its
// full total.
engine::Sequence controlMundoAsteroide::generarAsteroides() {
  co_await engine::waitSeconds(ajustesEtapas::ESPERA_PRIMER_ASTEROIDE);
  while (creados_ < totalCantidadAsteroides) {
    // While the ship is missing, in game over or stopping planets, the loop keeps waiting its
    // interval without spawning or counting.
    const bool detenido = !objNave || objNave->GameOver() || objNave->detienePlanetasActivo();
    if (!detenido) {
      // The upper bound is exclusive, so the templates run from "astre_0" to "astre_8".
      numeroAsteroide = engine::Random::range(0, 9);
      nombreAsteroide = "astre_" + std::to_string(numeroAsteroide);
      const int x = engine::Random::range(ajustesEtapas::ASTEROIDE_X_MIN, ajustesEtapas::ASTEROIDE_X_MAX);
      asteroide = engine::instantiate(engine::Template{nombreAsteroide}, glm::vec3(static_cast<float>(x), 0.0f, ajustesEtapas::ASTEROIDE_Z_ENTRADA),
                                      transform().rotation());
      ++creados_;
    }
    co_await engine::waitSeconds(ajustesEtapas::INTERVALO_ASTEROIDES);
  }
  // Raised one interval after the last spawn; a field that is briefly empty between spawns
  // therefore cannot open the pad.
  activarPortal = true;
}

void controlMundoAsteroide::fixedUpdate() {
  if (!objNave || objNave->GameOver()) return;
  // Fixed steps come many times a second; this gate lets the countdown and the meteor count run on
  // whole seconds of game time.
  const bool segundoEntero = engine::Time::isMultipleOf(1.0);
  if (objNave->detienePlanetasActivo() && segundoEntero) {
    const etapas::PasoDetiene p =
        etapas::pasoDetienePlanetas(objNave->ajustarContadorDetienePlanetas(), contadorDetienePlanetas);
    if (conteoDetienePlanetas) conteoDetienePlanetas->setText(engine::formatShortest(p.mostrado));
    contadorDetienePlanetas = p.contador;
    // The closing step first writes 0 to the label and then clears it within the same fixed step.
    // The counter is already back at 0 for the next use.
    if (p.termina) {
      objNave->terminarDetienePlanetas();
      // The music object is searched for when first needed and the reference is kept; its pitch
      // goes back to normal along with the planets.
      if (!mundoMusica)
        if (GameObject* m = escena::buscar("musicaAsteroides(Clone)", escena::soloActivos))
          mundoMusica = m->getComponent<engine::AudioSource>();
      if (mundoMusica) mundoMusica->pitch = 1.0f;
      if (conteoDetienePlanetas) conteoDetienePlanetas->setText("");
    }
  }
  // Checking activeSelf first ends the tag search over the scene once the pad is shown.
  if (segundoEntero && entradaMundo && !entradaMundo->activeSelf()) {
    const int vivos = static_cast<int>(escena::contarTag("meteoro", escena::soloActivos));
    if (etapas::abrePortal(activarPortal, vivos, true)) entradaMundo->setActive(true);
  }
  objNave->TotalCantidadAsteroides(totalCantidadAsteroides);
}

void controlMundoAsteroide::entrarAlPlaneta() {
  // The carrier has to be kept before any scene is loaded, since it holds the data that picks the
  // next scene and world.
  if (GameObject* p = escena::buscar(portadores::mapa)) {
    portadores::conservar(p);
    engine::logInfo("no destruir pasarObjetosParametros");
  }
  if (engine::World::sceneExists("escenaCargando")) {
    escena::cargarEscena("escenaCargando");
    return;
  }
  // Without the loading scene the next-scene rule is applied here.
  datosEnEscenas* d = portadores::datosMapa();
  // With no carrier data the planet stage is loaded, and the ship is not told of a new world.
  const int siguiente = d ? d->getEscenaSiguiente() : escenas::etapaPlaneta;
  if (objNave && d) objNave->entrarAlMundo(d->MundoActual());
  escena::cargarEscena(siguiente);
}

void controlMundoAsteroide::entrarAlMenuPlanetas() { escena::cargarEscena("mapa_planetario"); }

ENGINE_TYPE(controlMundoAsteroide) {
  t.field("entradaMundo", &controlMundoAsteroide::entradaMundo);
  t.field("cantidadMinAsteroides", &controlMundoAsteroide::cantidadMinAsteroides);
  engine::limitField("controlMundoAsteroide", "cantidadMinAsteroides", 1, 1000);
  t.field("totalCantidadAsteroides", &controlMundoAsteroide::totalCantidadAsteroides, engine::NotStored);
  t.field("activarPortal", &controlMundoAsteroide::activarPortal, engine::NotStored);
  t.op("entrarAlPlaneta", &controlMundoAsteroide::entrarAlPlaneta);
  t.op("entrarAlMenuPlanetas", &controlMundoAsteroide::entrarAlMenuPlanetas);
}
