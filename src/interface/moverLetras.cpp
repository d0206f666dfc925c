/*
 * Slides an element one step per fixed step, each axis on its own. vectorActual is the running
 * copy of the position and is written back whole, and an axis clears its flag on arrival so that
 * later steps skip it.
 */
#include "interface/moverLetras.hpp"

void moverLetras::awake() {
  moverInicial = transform().localPosition();
  vectorActual = moverInicial;
}

void moverLetras::fixedUpdate() {
  if (activarAnimacion) paso();
}

void moverLetras::paso() {
  if (Horizontal && moverHorizontal) {
    // Going right to 10 from 8.5 by 1 passes through 9.5 and 10.5, and the step after that snaps
    // to 10 and ends the axis.
    bool sigue = izquierdaADerecha ? moverFinal.x > vectorActual.x : !(moverFinal.x > vectorActual.x);
    if (sigue) {
      vectorActual.x += izquierdaADerecha ? pasosx : -pasosx;
    } else {
      vectorActual.x = moverFinal.x;
      moverHorizontal = false;
    }
    transform().setLocalPosition(vectorActual);
  }
  if (Vertical && moverVertical) {
    bool sigue = deArribaAbajo ? !(moverFinal.y > vectorActual.y) : moverFinal.y > vectorActual.y;
    if (sigue) {
      vectorActual.y += deArribaAbajo ? -pasosy : pasosy;
    } else {
      vectorActual.y = moverFinal.y;
      moverVertical = false;
    }
    transform().setLocalPosition(vectorActual);
  }
}

ENGINE_TYPE(moverLetras) {
  using M = moverLetras;
  t.field("activarAnimacion", &M::activarAnimacion);
  t.field("Horizontal", &M::Horizontal);
  t.field("Vertical", &M::Vertical);
  t.field("izquierdaADerecha", &M::izquierdaADerecha);
  t.field("deArribaAbajo", &M::deArribaAbajo);
  t.field("moverFinal", &M::moverFinal);
  t.field("pasosx", &M::pasosx);
  t.field("pasosy", &M::pasosy);
  t.op("activarAnimacionMovimiento", &M::activarAnimacionMovimiento);
}
