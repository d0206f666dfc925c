/*
 * Steers a missile through its rigid body. start() takes the references and the speed and makes a
 * first search if the skill is held; fixedUpdate() then passes a time gate and either turns toward
 * the kept target or searches again once it is gone. The two search rules are plain functions over
 * a candidate list, and buscarObjetivo() builds that list and turns the returned index back into
 * an object. sacarDelMapa is the end state: while it is set, fixedUpdate() neither steers nor
 * searches.
 */
#include "weapons/homingMissiles.hpp"

#include <glm/geometric.hpp>

#include "core/escena.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "core/class_variables.hpp"
#include "ship/nave_rules.hpp"
#include "weapons/tabla_objetivos.hpp"
#include "weapons/ajustesArmas.hpp"

glm::vec3 velocidadAngularHoming(const glm::vec3& misil, const glm::vec3& objetivo, const glm::vec3& arriba,
                                 float rotateSpeed) {
  glm::vec3 d(objetivo.x - misil.x, 0.0f, objetivo.z - misil.z);
  float largo = glm::length(d);
  if (largo < 1e-6f) return glm::vec3(0.0f);  // on top of the target: no turn
  d /= largo;
  // For unit vectors in the plane, c.y is the sine of the angle between them, so the turn slows as
  // the missile lines up. Heading +z with the target toward +x gives c.y = -1 and, at rotateSpeed
  // 200, a y rate of +200. A target straight behind gives 0, the same as one straight ahead.
  glm::vec3 c = glm::cross(d, arriba);
  return {0.0f, -c.y * rotateSpeed, 0.0f};
}

BusquedaHoming buscarEnemigoHoming(const std::vector<CandidatoHoming>& enemigos) {
  BusquedaHoming b;
  // Marked enemies count toward this threshold too. A list that is long enough but wholly marked
  // falls through to giving up, like a short one.
  if (enemigos.size() > ajustesArmas::HOMING_MAS_DE)
    for (size_t i = 0; i < enemigos.size(); ++i)
      if (!enemigos[i].marcado) {
        b.indice = static_cast<int>(i);
        return b;
      }
  b.rendirse = true;
  return b;
}

BusquedaHoming buscarAsteroideHoming(const std::vector<CandidatoHoming>& asteroides) {
  BusquedaHoming b;
  // Only the last entry is looked at: when it is marked, an earlier unmarked asteroid is not
  // tried.
  if (!asteroides.empty() && !asteroides.back().marcado) b.indice = static_cast<int>(asteroides.size()) - 1;
  return b;
}

namespace {
std::vector<CandidatoHoming> candidatos(const std::vector<engine::GameObject*>& objetos) {
  std::vector<CandidatoHoming> out;
  out.reserve(objetos.size());
  for (engine::GameObject* o : objetos) {
    objetivoDanable* t = objetivoDe(*o);
    // The order of the input is kept, because the caller uses the chosen index on its own list. An
    // object without a damage target counts as unmarked and can be chosen.
    out.push_back({o, t && t->targetMarcado()});
  }
  return out;
}
}  // namespace

bool homingMissiles::conHabilidad() const { return objNave && objNave->BalasMagneticas(); }

void homingMissiles::start() {
  rb = gameObject().getComponent<engine::Rigidbody>();
  if (engine::GameObject* v = escena::buscar("class_variables", escena::soloActivos)) variables = v->getComponent<class_variables>();
  objNave = class_nave::deEscena();
  // The speed is taken even without the skill, so a skill gained in flight never stops the missile.
  speed = variables ? variables->VelocidadMisil() : 0.0f;
  if (conHabilidad()) buscarObjetivo();
}

bool homingMissiles::buscarObjetivo() {
  if (!objNave) return false;
  std::vector<engine::GameObject*> objetos;
  BusquedaHoming b;
  if (!nave_rules::esEtapaAsteroides(objNave->mundoActual)) {
    buscar = false;
    objetos = enemigosVivos();
    b = buscarEnemigoHoming(candidatos(objetos));
  } else {
    for (engine::GameObject* o : escena::buscarTodosTag("meteoro", escena::soloActivos))
      if (!o->destroyPending()) objetos.push_back(o);
    b = buscarAsteroideHoming(candidatos(objetos));
  }
  if (b.rendirse) sacarDelMapa = true;
  if (b.indice < 0) return false;
  engine::GameObject* o = objetos[static_cast<size_t>(b.indice)];
  transformadaEnemiga = o;
  // An asteroid target leaves CBE as it was.
  if (o->tag() != "meteoro") CBE = o;
  buscar = true;
  distanciaMenor = glm::distance(transform().position(), o->transform().position());
  return true;
}

void homingMissiles::fixedUpdate() {
  double ahora = engine::Time::time();
  if (!nave_rules::puertaAbierta(ahora, deltatiempo)) return;
  // The next time the gate compares against: a step run at 5.00 stores 5.01.
  deltatiempo = static_cast<float>(ahora + 0.01);
  if (sacarDelMapa || !conHabilidad()) return;
  engine::GameObject* t = transformadaEnemiga.get();
  if (t && !t->destroyPending()) {
    glm::vec3 p = transform().position();
    glm::vec3 q = t->transform().position();
    vectDireccion = glm::vec3(q.x - p.x, 0.0f, q.z - p.z);
    velocidadAngular = velocidadAngularHoming(p, q, transform().up(), rotateSpeed);
    if (rb) {
      rb->angularVelocity = velocidadAngular;
      // Set again on each steering step, since turning the body does not turn its linear velocity
      // with it.
      rb->velocity = transform().up() * speed;
    }
    return;
  }
  if (buscarObjetivo()) return;  // steering resumes at the next step
  // The last turn rate would otherwise stay on the body and keep the missile rotating.
  velocidadAngular = glm::vec3(0.0f);
  if (rb) {
    rb->velocity = transform().up() * speed;
    rb->angularVelocity = velocidadAngular;
  }
  // Covers the asteroid search, which finds nothing without asking to give up. A failed search in
  // start() does not come here, so such a missile gets one more try.
  sacarDelMapa = true;
}

ENGINE_TYPE(homingMissiles) {
  t.base<engine::Behaviour>();
  t.field("rotateSpeed", &homingMissiles::rotateSpeed);
}
