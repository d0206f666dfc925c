#include "stages/controlMundoAsteroide.hpp"

#include "ship/class_nave.hpp"
#include "core/datosEnEscenas.hpp"
#include "ship/portadores.hpp"
#include "stages/etapas_rules.hpp"

using engine::GameObject;

void controlMundoAsteroide::awake() {
  if (entradaMundo) entradaMundo->setActive(false);
  if (!objNave)
    if (GameObject* n = engine::World::current().find("nave", true)) objNave = n->getComponent<class_nave>();
  // The world number of the carrier (the ship takes it over at its own set-up).
  datosEnEscenas* d = portadores::datosMapa();
  const int mundo = d ? d->MundoActual() : objNave ? objNave->mundoActual : -1;
  auto [lo, hi] = etapas::rangoAsteroides(cantidadMinAsteroides, mundo);
  totalCantidadAsteroides = engine::Random::range(lo, hi);
}

void controlMundoAsteroide::start() {
  const glm::vec3 p = transform().position();
  posicionCentrar = glm::vec3(p.x, 0.0f, p.z);
  startSequence(generarAsteroides());
  auto& world = engine::World::current();
  if (GameObject* label = world.find("conteoDetienePlanetas", true)) {
    conteoDetienePlanetas = label->getComponent<engine::ui::Text>();
    if (GameObject* joystick = world.find("MobileSingleStickControl", true)) {
      label->transform().setParent(&joystick->transform(), false);
      label->transform().setLocalPosition(glm::vec3(-20.0f, 40.0f, 0.0f));
    }
    if (conteoDetienePlanetas) conteoDetienePlanetas->setText("");
  }
  pasarObjetosParametros = world.find(portadores::mapa, true);
}

engine::Sequence controlMundoAsteroide::generarAsteroides() {
  co_await engine::waitSeconds(5.0);
  while (creados_ < totalCantidadAsteroides) {
    const bool detenido = !objNave || objNave->GameOver() || objNave->powerUps5;
    if (!detenido) {
      numeroAsteroide = engine::Random::range(0, 9);
      nombreAsteroide = "astre_" + std::to_string(numeroAsteroide);
      const int x = engine::Random::range(-20, 5);
      asteroide = engine::instantiate(engine::Template{nombreAsteroide}, glm::vec3(static_cast<float>(x), 0.0f, 27.0f),
                                      transform().rotation());
      ++creados_;
    }
    co_await engine::waitSeconds(1.0);
  }
  activarPortal = true;
}

void controlMundoAsteroide::fixedUpdate() {
  if (!objNave || objNave->GameOver()) return;
  const bool segundoEntero = engine::Time::isMultipleOf(1.0);
  if (objNave->powerUps5 && segundoEntero) {
    const etapas::PasoDetiene p =
        etapas::pasoDetienePlanetas(objNave->ajustarContadorDetienePlanetas(), contadorDetienePlanetas);
    if (conteoDetienePlanetas) conteoDetienePlanetas->setText(engine::formatShortest(p.mostrado));
    contadorDetienePlanetas = p.contador;
    if (p.termina) {
      objNave->powerUps5 = false;
      if (!mundoMusica)
        if (GameObject* m = engine::World::current().find("musicaAsteroides(Clone)"))
          mundoMusica = m->getComponent<engine::AudioSource>();
      if (mundoMusica) mundoMusica->pitch = 1.0f;
      if (conteoDetienePlanetas) conteoDetienePlanetas->setText("");
    }
  }
  if (segundoEntero && entradaMundo && !entradaMundo->activeSelf()) {
    const int vivos = static_cast<int>(engine::World::current().findAllWithTag("meteoro").size());
    if (etapas::abrePortal(activarPortal, vivos, true)) entradaMundo->setActive(true);
  }
  objNave->TotalCantidadAsteroides(totalCantidadAsteroides);
}

void controlMundoAsteroide::entrarAlPlaneta() {
  auto& world = engine::World::current();
  if (GameObject* p = world.find(portadores::mapa, true)) {
    portadores::conservar(p);
    engine::logInfo("no destruir pasarObjetosParametros");
  }
  if (engine::World::sceneExists("escenaCargando")) {
    world.loadScene("escenaCargando");
    return;
  }
  // Without the loading scene the next-scene rule is applied here.
  datosEnEscenas* d = portadores::datosMapa();
  const int siguiente = d ? d->getEscenaSiguiente() : escenas::etapaPlaneta;
  if (objNave && d) objNave->mundoActual = d->MundoActual();
  world.loadScene(siguiente);
}

void controlMundoAsteroide::entrarAlMenuPlanetas() { engine::World::current().loadScene("mapa_planetario"); }

ENGINE_TYPE(controlMundoAsteroide) {
  t.field("entradaMundo", &controlMundoAsteroide::entradaMundo);
  t.field("cantidadMinAsteroides", &controlMundoAsteroide::cantidadMinAsteroides);
  t.field("totalCantidadAsteroides", &controlMundoAsteroide::totalCantidadAsteroides, engine::NotStored);
  t.field("activarPortal", &controlMundoAsteroide::activarPortal, engine::NotStored);
  t.op("entrarAlPlaneta", &controlMundoAsteroide::entrarAlPlaneta);
  t.op("entrarAlMenuPlanetas", &controlMundoAsteroide::entrarAlMenuPlanetas);
}
