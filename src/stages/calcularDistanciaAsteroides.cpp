/*
 * Drives the slider from the gap along z between the selected planet and a screen-centre marker.
 * The start-up step takes the planet's name from the scene-crossing data object, and the first gap
 * becomes the slider's maximum. Each fixed step then measures the gap again and shows how much of
 * it has closed. When the planet or the marker is missing, the slider is left alone.
 */
#include "stages/calcularDistanciaAsteroides.hpp"

#include "core/escena.hpp"
#include "ship/class_nave.hpp"
#include "core/datosEnEscenas.hpp"

using engine::GameObject;

void calcularDistanciaAsteroides::start() {
  if (class_nave* n = class_nave::deEscena(escena::conInactivos)) objNave = n;
  if (!objRecorrido)
    if (GameObject* s = escena::buscar("Slider")) objRecorrido = s->getComponent<engine::ui::Slider>();
  pasarObjetosParametros = escena::buscarTag("pasarObjetosParametros");
  datosEnEscenas* d = pasarObjetosParametros ? pasarObjetosParametros->getComponent<datosEnEscenas>() : nullptr;
  if (d) {
    planetaSeleccionado = escena::buscar(d->nombrePlanetaSeleccionado + "(Clone)", escena::soloActivos);
    planetaAentrar = planetaSeleccionado;
    posicionarCentroPantalla = escena::buscar("posicionarCentroPantalla");
    if (posicionarCentroPantalla && planetaSeleccionado) {
      const glm::vec3 m = posicionarCentroPantalla->transform().position();
      // Only the marker's height changes, to match the planet's; its x and z stay.
      posicionarCentroPantalla->transform().setPosition({m.x, planetaSeleccionado->transform().position().y, m.z});
    }
  }
  if (!planetaSeleccionado || !posicionarCentroPantalla) return;
  distancia = planetaSeleccionado->transform().position().z - posicionarCentroPantalla->transform().position().z;
  engine::logInfo("distancia inicial:", distancia);
  inicializarSliderValor(distancia);
}

void calcularDistanciaAsteroides::inicializarSliderValor(float d) {
  if (objRecorrido) objRecorrido->setMaxValue(d);
}

void calcularDistanciaAsteroides::fixedUpdate() {
  if (!objNave || objNave->GameOver() || objNave->detienePlanetasActivo()) return;
  if (!planetaSeleccionado || !posicionarCentroPantalla || !objRecorrido) return;
  distancia = planetaSeleccionado->transform().position().z - posicionarCentroPantalla->transform().position().z;
  // With a first gap of 100, a planet now 25 away gives 100 - 25 = 75.
  objRecorrido->setValue(objRecorrido->maxValue() - distancia);
}

ENGINE_TYPE(calcularDistanciaAsteroides) {
  t.field("distancia", &calcularDistanciaAsteroides::distancia, engine::NotStored);
  t.op("inicializarSliderValor", &calcularDistanciaAsteroides::inicializarSliderValor);
}
