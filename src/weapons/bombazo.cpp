#include "weapons/bombazo.hpp"

#include "core/dano.hpp"
#include "core/escena.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "core/class_variables.hpp"
#include "core/cuentas.hpp"
#include "weapons/fragmentoBomba.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "weapons/tabla_objetivos.hpp"

namespace {
constexpr engine::Color kGris{0.6f, 0.6f, 0.6f, 1.0f};
}

int bombazo::numeroBombazo(int q) { return dano::bomba(q); }

bool bombazo::conFragmentos() const { return obj_Nave && obj_Nave->BombExpansivaI() && obj_Nave->BombExpansivaII(); }

void bombazo::awake() {
  if (engine::GameObject* v = escena::buscar("class_variables", escena::soloActivos)) variables = v->getComponent<class_variables>();
  obj_Nave = class_nave::deEscena();
  if (obj_Nave && obj_Nave->BombExpansivaI())
    transform().setLocalScale(glm::vec3(kEscalaExpansiva));
}

void bombazo::start() {
  if (!conFragmentos()) return;
  glm::vec3 p = transform().position();
  for (const glm::vec2& d : kDirecciones) {
    engine::GameObject* f =
        engine::instantiate(engine::Template{"fragmentoBomba"}, p, engine::eulerToQuat({90.0f, 0.0f, 0.0f}));
    if (!f) break;  // the template is missing (logged): no fragments
    auto* fb = f->getComponent<fragmentoBomba>();
    if (fb) {
      fb->iniciar(d.x, d.y);
      fragmentos.emplace_back(fb);
    }
    f->setActive(false);
  }
}

void bombazo::alTocar(engine::GameObject& otro) {
  // The bomb is spent on its first target: later contacts of the same step hit nothing.
  if (alguienMeToco || gameObject().destroyPending()) return;
  auto r = golpearObjetivo(Arma::Bomba, otro, &gameObject(), obj_Nave.get());
  if (r.tipo == ResultadoImpacto::Golpeado) terminar();
}

void bombazo::terminar() {
  if (alguienMeToco) return;
  alguienMeToco = true;
  glm::vec3 p = transform().position();
  int q = obj_Nave ? obj_Nave->quitarResistenciaBombazo : 0;
  mostrarDanioEn(numeroBombazo(q), {p.x, 0.0f, p.z}, kGris);
  engine::instantiate(engine::Template{"fuego"}, {p.x, 0.0f, p.z}, transform().rotation());
  engine::destroy(&gameObject());
}

void bombazo::soltarFragmentos() {
  for (auto& f : fragmentos)
    if (fragmentoBomba* fb = f.get())
      if (!fb->gameObject().destroyPending()) fb->gameObject().setActive(true);
}

void bombazo::onDestroy() {
  // Only a bomb that ends in play releases its fragments: not one torn down with its scene.
  engine::Scene* s = gameObject().scene();
  if (s && s->isUnloading()) return;
  if (!alguienMeToco && conFragmentos()) {
    soltarFragmentos();
    return;
  }
  // The fragments of a bomb that hit something are never used: they go with it.
  for (auto& f : fragmentos)
    if (fragmentoBomba* fb = f.get()) engine::destroy(&fb->gameObject());
}

ENGINE_TYPE(bombazo) {
  t.base<engine::Behaviour>();
  t.field("alguienMeToco", &bombazo::alguienMeToco);
}
