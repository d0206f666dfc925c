/*
 * Scrolls the pad's texture with game time and passes a ship's first valid touch to the derived
 * pad's aterrizar.
 */
#include "stages/pistaAterrizaje.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "ship/class_nave.hpp"

using engine::GameObject;

void pistaAterrizaje::start() {
  inicioPosZ = transform().position().z;
  moverFueraPantalla = glm::vec3(-100.0f);
  desplazamiento = glm::vec2(-9.0f, inicioPosZ);
  if (class_nave* n = class_nave::deEscena(escena::conInactivos)) refNave() = n;
}

void pistaAterrizaje::fixedUpdate() {
  // Computed from total time, not accumulated: from z 10 at speed 0.5, 4 s give 8.
  desplazamiento.y = inicioPosZ - engine::Time::timef() * velocidadFondo;
  if (auto* mr = gameObject().getComponentInChildren<engine::MeshRenderer>()) mr->material().mainTextureOffset = desplazamiento;
}

void pistaAterrizaje::onTriggerEnter(engine::Collider& other) { alTocar(other.gameObject()); }

void pistaAterrizaje::alTocar(GameObject& otro) {
  if (!otro.compareTag("nave")) return;
  auto* nave = otro.getComponentInParent<class_nave>();
  if (!nave || nave->GameOver() || nave->aterrizarNavePlaneta) return;
  // Counted first, so aterrizar already sees this landing included.
  ++aterrizajes_;
  aterrizar(*nave);
}

