/*
 * Turns a map place and, on trigger contact with the cabin, writes its position and object into
 * the entry controller. The controller is looked up on first use and the reference kept; while
 * none is found, selecting does nothing.
 */
#include "galaxy_map/lugarMapa.hpp"

#include "engine/physics/collider.hpp"
#include "galaxy_map/FollowTargetPlaneta.hpp"

bool lugarMapa::esCabina(const engine::GameObject& o) {
  // Walks up the parents, because the collider that touches may belong to a child of the tagged
  // object.
  for (const engine::Transform* t = &o.transform(); t; t = t->parent())
    if (t->gameObject().compareTag("navecapsula")) return true;
  return false;
}

void lugarMapa::fixedUpdate() {
  if (rotarPlaneta) transform().rotate({0.0f, velocidadGiro * engine::Time::deltaTimef(), 0.0f});
}

void lugarMapa::onTriggerEnter(engine::Collider& other) {
  if (esCabina(other.gameObject())) seleccionar();
}

void lugarMapa::onTriggerStay(engine::Collider& other) {
  // Selecting again on every contact step keeps the target position current and retries a
  // controller that was not found on entry.
  if (esCabina(other.gameObject())) seleccionar();
}

void lugarMapa::seleccionar() {
  if (!controlador_) controlador_ = FollowTargetPlaneta::buscar();
  if (!controlador_) return;
  controlador_->targetMundo = transform().position();
  controlador_->planetaSeleccionadoAEntrar = &gameObject();
}

void lugarMapa::soltar() {
  if (!controlador_) controlador_ = FollowTargetPlaneta::buscar();
  // Clears the selection only if it is still this place; otherwise leaving one place would wipe
  // out the choice of another entered meanwhile.
  if (controlador_ && controlador_->planetaSeleccionadoAEntrar.get() == &gameObject())
    controlador_->planetaSeleccionadoAEntrar = nullptr;
}

ENGINE_TYPE(lugarMapa) {
  t.field("entrarDirectoAlPlaneta", &lugarMapa::entrarDirectoAlPlaneta);
  t.field("activarTexto", &lugarMapa::activarTexto);
  t.field("rotarPlaneta", &lugarMapa::rotarPlaneta);
  t.field("velocidadGiro", &lugarMapa::velocidadGiro);
  t.op("seleccionar", &lugarMapa::seleccionar);
}
