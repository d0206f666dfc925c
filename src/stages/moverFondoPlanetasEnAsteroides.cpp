/*
 * Creates the destination planet at awake, places it enlarged below and beside the field, then
 * slides it toward a marker in fixed steps. The planet's name comes from the scene's parameter
 * object, with a common planet as the fallback. If awake cannot create a planet, the reference
 * stays empty and the fixed step does nothing. Movement also waits on the ship: it halts at game
 * over and during the stop-planets power-up.
 */
#include "stages/moverFondoPlanetasEnAsteroides.hpp"

#include "core/escena.hpp"
#include "engine/render/light.hpp"
#include "ship/class_nave.hpp"
#include "core/datosEnEscenas.hpp"
#include "ship/portadores.hpp"

using engine::GameObject;

namespace {
// Used when the chosen planet has no template of its own, so the stage still shows a destination.
constexpr const char* kPlanetaComun = "mundosPlanetas/planetaDestino";
constexpr float kRotacionDecimalPlaneta = 0.00009f;
}  // namespace

void moverFondoPlanetasEnAsteroides::awake() {
  if (class_nave* n = class_nave::deEscena(escena::conInactivos)) objNave = n;
  if (!posicionarCentroPantalla) posicionarCentroPantalla = escena::buscar("posicionarCentroPantalla");
  pasarObjetosParametros = escena::buscar(portadores::mapa);
  datosEnEscenas* d = pasarObjetosParametros ? pasarObjetosParametros->getComponent<datosEnEscenas>() : nullptr;
  // Without the stage inputs no planet is made at all; the common one covers only an empty name or
  // a missing template.
  if (!d) {
    engine::logInfo("no es posible encontrar planetaSeleccionado en la escena actual");
    return;
  }
  if (d->nombrePlanetaSeleccionado.empty())
    engine::logInfo("no se  encontro el nombre del planeta seleccionado en la escena actual");
  std::string plantilla = "mundosPlanetas/" + d->nombrePlanetaSeleccionado;
  if (d->nombrePlanetaSeleccionado.empty()) {
    plantilla = kPlanetaComun;
  } else if (!engine::Resources::templateExists(plantilla)) {
    engine::logWarning("moverFondoPlanetasEnAsteroides: no planet template \"", plantilla, "\"; showing ",
                       kPlanetaComun);
    plantilla = kPlanetaComun;
  }
  // This x survives only in posicionInicial; the planet itself is moved to x -10 below.
  const float x = static_cast<float>(engine::Random::range(-20, 5));
  GameObject* p = engine::instantiate(engine::Template{plantilla}, glm::vec3(x, 0.0f, 27.0f), glm::quat(1, 0, 0, 0));
  if (!p) return;
  // The backdrop answers to the chosen planet's name, as the progress slider looks it up.
  if (!d->nombrePlanetaSeleccionado.empty()) p->setName(d->nombrePlanetaSeleccionado + "(Clone)");
  planetaSeleccionado = p;
  // The backdrop's own slow spin (its map-place behaviour scrolls the texture).
  p->sendMessage("setRotacionDecimalPlaneta", engine::Json(kRotacionDecimalPlaneta));
  engine::Transform& t = p->transform();
  posicionInicial = t.localPosition();
  const glm::vec3 e = engine::quatToEuler(t.rotation());
  rotacionActual = glm::vec3(90.0f, e.y, e.z);
  const glm::vec3 s = t.localScale();
  // 5 * s is half the final scale of 10 * s, so bigger planets start lower and further along z.
  // With scale 1 and y 0 the start is (-10, -10, 15). The scale must be read before it is
  // multiplied.
  posicionActual = glm::vec3(-10.0f, posicionInicial.y - 5.0f * s.y - 5.0f, 5.0f * s.z + 10.0f);
  t.setLocalPosition(posicionActual);
  t.setLocalRotation(engine::eulerToQuat({90.0f, 8.0f, 360.0f}));
  t.setLocalScale(s * 10.0f);
  if (auto* luz = p->getComponentInChildren<engine::Light>(true)) {
    luz->range = 150.0f;
    luz->intensity = 1.0f;
  }
}

void moverFondoPlanetasEnAsteroides::fixedUpdate() {
  // The place's start puts its map pace back: the backdrop's slow one again, once.
  if (!giroAjustado_ && planetaSeleccionado) {
    giroAjustado_ = true;
    planetaSeleccionado->sendMessage("setRotacionDecimalPlaneta", engine::Json(kRotacionDecimalPlaneta));
  }
  if (!objNave || objNave->GameOver() || objNave->detienePlanetasActivo() || !planetaSeleccionado) return;
  velocidadTurbo = objNave->fxTurbo && objNave->fxTurbo->isPlaying() ? 2.0f : 1.0f;
  const float ahora = engine::Time::timef();
  if (ahora <= proximoMovimiento) return;
  proximoMovimiento = frecuenciaMovimiento + static_cast<float>(engine::Time::deltaTime());
  // Without a marker the target is the origin.
  const glm::vec3 marca = posicionarCentroPantalla ? posicionarCentroPantalla->transform().localPosition() : glm::vec3(0.0f);
  engine::Transform& t = planetaSeleccionado->transform();
  // The step is negative, so each axis only falls toward the marker and stops at or just past it.
  // From (-10, -10, 15) to the origin, z needs about 600 steps of 0.025, or 300 with turbo, while
  // x is already below 0 and stays.
  if (posicionActual.z > marca.z) {
    posicionActual.z += movimientoEnZ * velocidadTurbo;
    t.setLocalPosition(posicionActual);
  }
  if (posicionActual.x > marca.x) {
    posicionActual.x += movimientoEnZ * velocidadTurbo;
    t.setLocalPosition(posicionActual);
  }
}

ENGINE_TYPE(moverFondoPlanetasEnAsteroides) {
  t.field("posicionarCentroPantalla", &moverFondoPlanetasEnAsteroides::posicionarCentroPantalla);
  t.field("frecuenciaMovimiento", &moverFondoPlanetasEnAsteroides::frecuenciaMovimiento);
  t.field("movimientoEnZ", &moverFondoPlanetasEnAsteroides::movimientoEnZ);
}
