/*
 * Turns a finger drag into the ship's steering direction. A press stores an anchor, each drag
 * event takes the unit vector from it to the finger and writes it into the ship's Dirx and Dirz,
 * and the release sets both to zero. class_nave::fixedUpdate turns them into velocity when neither
 * one-hand control nor an arrow key overwrites them. start must run first, since it finds the ship
 * and measures the flight area.
 */
#include "ship/controlDedo.hpp"

#include <cmath>

#include "core/escena.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "ship/class_nave.hpp"

namespace dedo {

// A drag from (100, 100) to (103, 104) has length 5 and gives (0.6, 0.8).
glm::vec2 direccionUnitaria(glm::vec2 desde, glm::vec2 hasta) {
  const glm::vec2 d = hasta - desde;
  const float l = std::sqrt(d.x * d.x + d.y * d.y);
  if (!std::isfinite(l) || l <= 0.0f) return glm::vec2(0.0f);
  return d / l;
}

std::optional<glm::vec3> puntoEnPlano(glm::vec2 pantalla) {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam || !std::isfinite(pantalla.x) || !std::isfinite(pantalla.y)) return std::nullopt;
  const engine::Ray r = cam->screenPointToRay(glm::vec3(pantalla, 0.0f));
  // A ray almost parallel to the plane would make the division below explode.
  if (std::fabs(r.direction.y) < 1e-6f) return std::nullopt;
  // Solves origin.y + t * direction.y = 0: from height 20 with direction.y -0.5, t is 40.
  const float t = -r.origin.y / r.direction.y;
  // Written as a negation so that NaN fails too; a negative t means the plane lies behind the ray.
  if (!(t >= 0.0f) || !std::isfinite(t)) return std::nullopt;
  glm::vec3 p = r.getPoint(t);
  p.y = 0.0f;
  return p;
}

// For m = 3 and l = (-3.5, 0, -4.2) the result is (5, 14), in whole units. For m = 0, l at the
// origin and totalZ 20 it is (1.6, 11.9), unrounded.
glm::vec2 posicionNave(int m, glm::vec3 l, float totalZ) {
  if (m != 0) return {std::floor(std::fabs(l.x + 9.0f)), std::floor(std::fabs(l.z) + 10.0f)};
  return {std::fabs(l.x + 1.6f), std::fabs(totalZ - std::fabs(l.z - 8.1f))};
}

}  // namespace dedo

void controlDedo::medirPanel() {
  if (!CanvasControlarNave) CanvasControlarNave = escena::buscar("CanvasControlarNave");
  if (engine::GameObject* c = CanvasControlarNave.get())
    if (auto* cv = c->getComponent<engine::ui::Canvas>()) {
      const engine::ui::Rect r = cv->pixelRect();
      panelWidth = r.width;
      panelHeight = r.height;
    }
  engine::logInfo("panelWidth ", panelWidth, " panelHeight ", panelHeight);
  if (!objNave) objNave = class_nave::deEscena();
  if (class_nave* n = objNave.get()) {
    // Adding absolute values gives the width when the limits lie on both sides of zero: -6 and 8
    // make 14.
    totalX = std::fabs(n->Limite.xMax) + std::fabs(n->Limite.xMin);
    totalZ = std::fabs(n->Limite.zMax) + std::fabs(n->Limite.zMin);
  }
  engine::logInfo("totalX ", totalX, " totalZ ", totalZ);
  vectorNave = glm::vec2(0.0f);
}

void controlDedo::start() {
  medirPanel();
  // Runs after medirPanel, which fills objNave. World 20 gives 0, the asteroid case of
  // posicionNave.
  if (class_nave* n = objNave.get()) mundoActual = n->mundoActual % 10;
}

void controlDedo::fixedUpdate() { deltatiempo = engine::Time::timef() + 0.01f; }

void controlDedo::onPointerDown(engine::ui::PointerEvent& e) { presionar(e.position); }
// The start of the drag replaces the press point as anchor.
void controlDedo::onBeginDrag(engine::ui::PointerEvent& e) { presionar(e.position); }
void controlDedo::onDrag(engine::ui::PointerEvent& e) { arrastrar(e.position); }
void controlDedo::onPointerUp(engine::ui::PointerEvent&) { soltar(false); }
void controlDedo::onEndDrag(engine::ui::PointerEvent&) { soltar(true); }

void controlDedo::presionar(glm::vec2 p) { vectorPresionInicial = p; }

void controlDedo::arrastrar(glm::vec2 p) {
  vectorData = p;
  vectorNuevaPosicionDelta = dedo::direccionUnitaria(vectorPresionInicial, vectorData);
  if (class_nave* n = objNave.get()) {
    n->Dirx.x = vectorNuevaPosicionDelta.x;
    // Screen y becomes world z, as the ship flies on the horizontal plane.
    n->Dirz.z = vectorNuevaPosicionDelta.y;
  }
}

// Serves both the pointer's release and the drag's end; running twice leaves the ship equally
// stopped. Only the pointer's release clears euros500.
void controlDedo::soltar(bool finDeArrastre) {
  if (class_nave* n = objNave.get()) {
    n->transform().setRotation(engine::eulerToQuat({0.0f, 0.0f, 180.0f}));
    n->Dirx = glm::vec3(0.0f);
    n->Dirz = glm::vec3(0.0f);
  }
  direccionX = direccionZ = 0;
  alternador = 1;
  if (finDeArrastre)
    engine::logInfo("termina de arrastrar");
  else
    euros500 = false;
}

void controlDedo::calcularPosNave() {
  if (class_nave* n = objNave.get()) vectorNave = dedo::posicionNave(mundoActual, n->transform().localPosition(), totalZ);
}

ENGINE_TYPE(controlDedo) {
  t.field("euros500", &controlDedo::euros500);
  t.op("calcularPosNave", &controlDedo::calcularPosNave);
}
