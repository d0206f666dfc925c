/*
 * Launches copies of a template one after another from this object's position, as a sequence begun
 * at start. Each copy gets a random horizontal direction and the same speed.
 */
#include "lab/explosionObjetos.hpp"

#include <glm/geometric.hpp>

#include "engine/physics/rigidbody.hpp"

void explosionObjetos::start() { startSequence(lanzar()); }

engine::Sequence explosionObjetos::lanzar() {
  for (int i = 0; i < cantidadAsacar; ++i) {
    engine::GameObject* copia =
        engine::instantiate(objetosAexplotar, transform().position(), glm::quat(1, 0, 0, 0));
    if (copia) {
      ++lanzados;
      // z is drawn from negative numbers only, so the vector cannot have zero length and can be
      // normalized.
      glm::vec3 dir(static_cast<float>(engine::Random::range(-10, 10)), 0.0f,
                    static_cast<float>(engine::Random::range(-10, -1)));
      dir = glm::normalize(dir);
      // A copy without a Rigidbody still counts in `lanzados`, but gets no velocity.
      if (auto* rb = copia->getComponent<engine::Rigidbody>()) rb->velocity = dir * velocidadSalida;
    }
    co_await engine::waitSeconds(0.01);
  }
}

void explosionObjetos::fixedUpdate() { tiempoMovimiento = engine::Time::timef() + 0.01f; }

ENGINE_TYPE(explosionObjetos) {
  t.field("objetosAexplotar", &explosionObjetos::objetosAexplotar);
  t.field("cantidadAsacar", &explosionObjetos::cantidadAsacar);
  t.field("velocidadSalida", &explosionObjetos::velocidadSalida);
}
