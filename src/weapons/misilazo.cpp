#include "weapons/misilazo.hpp"

#include "core/dano.hpp"
#include "core/escena.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "core/class_variables.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "weapons/tabla_objetivos.hpp"

void misilazo::awake() {
  rb = gameObject().getComponent<engine::Rigidbody>();
  if (engine::GameObject* v = escena::buscar("class_variables", escena::soloActivos)) variables = v->getComponent<class_variables>();
  obj_Nave = class_nave::deEscena();
  if (rb) rb->velocity = transform().up() * velocidadVuelo();
}

float velocidadMisil(const class_variables* variables, const class_nave* nave) {
  float base = variables ? variables->VelocidadMisil() : 0.0f;
  float extra = nave ? static_cast<float>(nave->velocidadDisparos) : 0.0f;
  return base + extra;
}

bool misilazo::fueraDeLimite(const glm::vec3& p, const cuadrado& l) {
  return p.z > l.zMax || p.z < l.zMin || p.x < l.xMin || p.x > l.xMax;
}

void misilazo::fixedUpdate() {
  if (terminado_) return;
  if (fueraDeLimite(transform().position(), obj_limite)) {
    terminado_ = true;
    engine::destroy(&gameObject());
  }
}

void misilazo::alTocar(engine::GameObject& otro) {
  // A missile is spent on its first target: later contacts of the same step hit nothing.
  if (terminado_ || gameObject().destroyPending()) return;
  class_nave* nave = obj_Nave.get();
  auto r = golpearObjetivo(Arma::Misil, otro, &gameObject(), nave);
  switch (r.tipo) {
    case ResultadoImpacto::Golpeado:
      impacto();
      break;
    case ResultadoImpacto::SinObjetivo:
      // A flora hit without the prop behaviour scored (the table did it); the missile flies on.
      break;
    case ResultadoImpacto::PorSuCuenta:
      // The boss's body, tail and armour end it quietly; the head counts it by its own contact.
      if (r.fila.clase == ClaseObjetivo::CuerpoBoss) finSilencioso();
      break;
    default:
      break;
  }
}

void misilazo::efectoFuego() {
  glm::vec3 p = transform().position();
  engine::instantiate(engine::Template{"fuego"}, {p.x, 0.0f, p.z}, transform().rotation());
}

void misilazo::impacto() {
  if (terminado_) return;
  terminado_ = true;
  glm::vec3 p = transform().position();
  const int d = obj_Nave ? dano::misil(obj_Nave->quitarResistenciaMisilazo) : 0;
  mostrarDanioEn(d, {p.x, 0.0f, p.z}, engine::colors::white);
  efectoFuego();
  engine::destroy(&gameObject());
}

void misilazo::finSilencioso() {
  if (terminado_) return;
  terminado_ = true;
  efectoFuego();
  engine::destroy(&gameObject());
}

ENGINE_TYPE(misilazo) {
  t.base<engine::Behaviour>();
  t.field("obj_limite", &misilazo::obj_limite);
  t.field("obj_Nave", &misilazo::obj_Nave, engine::NotStored);
}
