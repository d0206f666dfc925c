/*
 * Carries a bomb fragment from launch to its single end. The body reference is filled in
 * iniciar(), and while it is empty both the step and the contact code return at once. After
 * launch, leaving the bounds or hitting a target sets terminado_ and destroys the object; only the
 * hit also shows a number and a fire effect.
 */
#include "weapons/fragmentoBomba.hpp"

#include "core/escena.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "core/class_variables.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "weapons/tabla_objetivos.hpp"
#include "weapons/ajustesArmas.hpp"

void fragmentoBomba::iniciar(float x, float z) {
  rb = gameObject().getComponent<engine::Rigidbody>();
  // x and z scale the object's own right and up axes, so (1, 0) flies at 20 and a diagonal (1, 1)
  // at about 28.3.
  velocidadCuerpo = transform().up() * (kVelocidad * z) + transform().right() * (kVelocidad * x);
  if (rb) rb->velocity = velocidadCuerpo;
}

void fragmentoBomba::start() {
  obj_Nave = class_nave::deEscena();
  if (engine::GameObject* v = escena::buscar("class_variables", escena::soloActivos)) variables = v->getComponent<class_variables>();
}

bool fragmentoBomba::fueraDeLimite(const glm::vec3& p, const cuadrado& l) {
  return p.z > l.zMax || p.z < ajustesArmas::FACTOR_LIMITE_TRASERO * l.zMin || p.x < l.xMin || p.x > l.xMax;
}

void fragmentoBomba::fixedUpdate() {
  if (!rb || terminado_) return;
  if (fueraDeLimite(transform().position(), obj_limite)) {
    terminado_ = true;
    engine::destroy(&gameObject());
  }
}

void fragmentoBomba::alTocar(engine::GameObject& otro) {
  // Spent on its first target: later contacts of the same step hit nothing.
  if (!rb || terminado_ || gameObject().destroyPending()) return;
  auto r = golpearObjetivo(Arma::Fragmento, otro, &gameObject(), obj_Nave.get());
  // Any other result leaves the fragment in flight, still able to hit something later.
  if (r.tipo != ResultadoImpacto::Golpeado) return;
  terminado_ = true;
  glm::vec3 p = transform().position();
  mostrarDanioEn(obj_Nave ? obj_Nave->quitarResistenciaBombazo : 0, {p.x, 0.0f, p.z}, engine::colors::yellow);
  engine::instantiate(engine::Template{"fuego"}, {p.x, 0.0f, p.z}, transform().rotation());
  engine::destroy(&gameObject());
}

ENGINE_TYPE(fragmentoBomba) {
  t.base<engine::Behaviour>();
  t.field("obj_limite", &fragmentoBomba::obj_limite);
}
