/*
 * Scrolls the arrow's texture on fixed steps and turns the arrow in lateUpdate to follow the cabin
 * camera. start must run first, since it finds the renderer and, unless one is already set, the
 * camera object.
 */
#include "galaxy_map/flechaindicadora3d.hpp"

#include <glm/gtc/quaternion.hpp>

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"
#include "engine/render/material.hpp"

void flechaindicadora3d::start() {
  inicioZ = gameObject().transform().position().z;
  offset = {-9.0f, inicioZ};
  rend = gameObject().getComponentInChildren<engine::Renderer>();
  // Drawn as a glowing blended sprite.
  if (engine::Renderer* r = rend.get()) r->material().shader = engine::ShaderKind::Additive;
  if (!camara) camara = escena::buscar("FirstPersonCharacter");
}

void flechaindicadora3d::fixedUpdate() {
  const double ahora = engine::Time::time();
  if (!pasaTick(deltatiempo, ahora, 0.01)) return;
  offset = {-9.0f, inicioZ + 2.0f * static_cast<float>(ahora)};
  if (engine::Renderer* r = rend.get()) r->material().mainTextureOffset = offset;
}

void flechaindicadora3d::lateUpdate() {
  engine::GameObject* c = camara.get();
  if (!c) return;
  glm::quat q = c->transform().rotation();
  // A camera that is only pitched has y = z = 0 here, so the arrow still faces +z with +y up. The
  // shortened quaternion can also stretch the two vectors, so they serve only as directions.
  q.x = 0.0f;  // not renormalised
  engine::Transform& tr = gameObject().transform();
  tr.lookAt(tr.position() + q * glm::vec3(0, 0, 1), q * glm::vec3(0, 1, 0));
}

ENGINE_TYPE(flechaindicadora3d) { t.field("camara", &flechaindicadora3d::camara, engine::NotStored); }
