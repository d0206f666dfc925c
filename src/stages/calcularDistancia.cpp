/*
 * Turns the ship's remaining distance to the landing marker into a slider reading. The start-up
 * step finds the ship, its body, the slider and the marker, and the other methods work on those
 * cached references. The maximum has to be set before a distance is applied, since the value is
 * worked out from it: with a maximum of 200, a ship 50 away reads 150.
 */
#include "stages/calcularDistancia.hpp"

#include "core/escena.hpp"
#include "ship/class_nave.hpp"

void calcularDistancia::start() {
  if (class_nave* n = class_nave::deEscena(escena::conInactivos)) {
    objNave = n;
    if (!rb) rb = n->gameObject().getComponent<engine::Rigidbody>();
  }
  if (!objRecorrido) objRecorrido = gameObject().getComponent<engine::ui::Slider>();
  // Inactive objects are searched too, so a marker that is still hidden at start is found.
  if (!objLlegadaMapa) objLlegadaMapa = escena::buscar("entradaMundo", escena::conInactivos);
}

void calcularDistancia::inicializarSliderValor(float d) {
  if (engine::ui::Slider* s = objRecorrido.get()) s->setMaxValue(d);
}

void calcularDistancia::calcularDistancias(float) {
  engine::ui::Slider* s = objRecorrido.get();
  engine::GameObject* llegada = objLlegadaMapa.get();
  // The ship's body (the ship itself when it flies without a physics body).
  engine::GameObject* cuerpo = rb ? &rb->gameObject() : objNave ? &objNave->gameObject() : nullptr;
  if (!s || !llegada || !cuerpo) return;
  distancia = glm::distance(llegada->transform().position(), cuerpo->transform().position());
  s->setValue(s->maxValue() - distancia);
}

ENGINE_TYPE(calcularDistancia) {
  t.base<engine::Behaviour>();
  t.field("distancia", &calcularDistancia::distancia, engine::NotStored);
  t.field("tasaMovimiento", &calcularDistancia::tasaMovimiento);
  t.field("ALTOSLIDER", &calcularDistancia::ALTOSLIDER);
  t.op("inicializarSliderValor", &calcularDistancia::inicializarSliderValor);
  t.op("calcularDistancias", &calcularDistancia::calcularDistancias);
}
