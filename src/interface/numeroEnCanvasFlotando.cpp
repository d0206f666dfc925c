/*
 * Attaches a text to a named canvas and moves it up at a steady rate. `mover` holds the position
 * between steps, and each step writes it to the transform.
 */
#include "interface/numeroEnCanvasFlotando.hpp"

#include "core/escena.hpp"

void numeroEnCanvasFlotando::awake() {
  textoFlotando = gameObject().getComponent<engine::ui::Text>();
  if (!nombreCanvas.empty()) cv = escena::buscar(nombreCanvas);
  if (engine::GameObject* c = cv.get()) transform().setParent(&c->transform(), false);
  transform().setLocalScale(glm::vec3(1.0f));
  // Read after the parent change, so the rise starts from the position within the canvas.
  mover = transform().localPosition();
}

void numeroEnCanvasFlotando::colocar(const glm::vec3& posicionLocal) {
  // `mover` must change too, or the next fixed step would pull the text back.
  mover = posicionLocal;
  transform().setLocalPosition(mover);
}

void numeroEnCanvasFlotando::fixedUpdate() {
  mover.y += 1.0f;
  transform().setLocalPosition(mover);
}

void numeroEnCanvasFlotando::ajustarTexto(const std::string& texto, const engine::Color& color) {
  if (engine::ui::Text* t = textoFlotando.get()) {
    t->setText(texto);
    t->color = color;
  }
}

ENGINE_TYPE(numeroEnCanvasFlotando) { t.field("nombreCanvas", &numeroEnCanvasFlotando::nombreCanvas); }
