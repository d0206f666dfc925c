/*
 * Turns a missile once, at launch, toward an enemy picked by a free function that works on plain
 * positions and marks. The component gathers the living enemies, passes them on as candidates, and
 * applies the resulting heading and velocity. Nothing is corrected afterwards, so an enemy that
 * moves away can be missed.
 */
#include "weapons/balaMagneticas.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/escena.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "core/class_variables.hpp"
#include "weapons/misilazo.hpp"
#include "weapons/tabla_objetivos.hpp"

// A linear scan keeps the smallest distance so far; the strict comparison lets the first of two
// equal candidates win. Distance is measured in 3D, while heading and direction use only x and z.
ApuntadoMagnetico apuntarMagnetico(const glm::vec3& misil, const std::vector<CandidatoMagnetico>& candidatos) {
  ApuntadoMagnetico r;
  float menor = 99999.0f;
  for (size_t i = 0; i < candidatos.size(); ++i) {
    const auto& c = candidatos[i];
    float d = glm::distance(misil, c.posicion);
    if (!c.marcado && d < balaMagneticas::kAlcance && d < menor) {
      menor = d;
      r.indice = static_cast<int>(i);
    }
  }
  if (r.indice < 0) return r;
  glm::vec3 t = candidatos[static_cast<size_t>(r.indice)].posicion;
  float dx = t.x - misil.x, dz = t.z - misil.z;
  // A target straight along +z gives about 90 - 90 = 0 degrees, and one along +x gives -90.
  r.angulo = static_cast<float>(std::atan2(dz, dx) * 180.0 / 3.1415 - 90.0);
  glm::vec3 plano(dx, 0.0f, dz);
  float largo = glm::length(plano);
  // A target straight above or below the missile gives no direction: the plain flight stays.
  if (largo > 1e-6f) r.direccion = plano / largo;
  return r;
}

void balaMagneticas::start() {
  if (engine::GameObject* v = escena::buscar("class_variables", escena::soloActivos)) variables = v->getComponent<class_variables>();
  objNave = class_nave::deEscena();
  // Without a ship or the skill, rotation and velocity stay as they were at launch.
  if (objNave && objNave->BalasMagneticas()) apuntar();
}

void balaMagneticas::apuntar() {
  std::vector<engine::GameObject*> enemigos = enemigosVivos();
  std::vector<CandidatoMagnetico> candidatos;
  candidatos.reserve(enemigos.size());
  for (engine::GameObject* e : enemigos) {
    objetivoDanable* o = objetivoDe(*e);
    // One candidate is pushed for each enemy, in the same order, because the chosen index is used
    // on both lists below. An enemy without a target component counts as unmarked.
    candidatos.push_back({e->transform().position(), o && o->targetMarcado()});
  }
  glm::vec3 p = transform().position();
  ApuntadoMagnetico a = apuntarMagnetico(p, candidatos);
  buscar = a.indice >= 0;
  // With no target the missile is only laid flat; its velocity is not touched.
  if (!buscar) {
    anguloGiro = {90.0f, 0.0f, 0.0f};
    transform().setEulerAngles(anguloGiro);
    return;
  }
  CBE = enemigos[static_cast<size_t>(a.indice)];
  distanciaFinal = candidatos[static_cast<size_t>(a.indice)].posicion;
  distancia = glm::distance(p, distanciaFinal);
  angulo = a.angulo;
  anguloGiro = {90.0f, 0.0f, angulo};
  transform().setEulerAngles(anguloGiro);
  velocidadInicial = a.direccion;
  distanciaMenor = 99999.0f;
  // A zero direction means the target is directly above or below; writing it would stop the
  // missile, so the existing velocity is kept.
  if (velocidadInicial == glm::vec3(0.0f)) return;
  if (auto* rb = gameObject().getComponent<engine::Rigidbody>())
    rb->velocity = velocidadInicial * velocidadMisil(variables.get(), objNave.get());
}

ENGINE_TYPE(balaMagneticas) { t.base<engine::Behaviour>(); }
