/*
 * Gathers damage to the boss in contResistencia until it reaches Resistencia. Projectiles come in
 * through alTocar and validarStatusBoss, specials through recibirImpacto and
 * validarStatusObjetoSpecial, and both routes end in mostrarVida or destruirBoss. The muerto flag
 * closes both routes once the death has begun. start() has to run first, since it scales the life
 * and records the colours that fixedUpdate restores after a blink.
 */
#include "enemies/golpeCabezaBossColores.hpp"

#include "core/dano.hpp"
#include "core/escena.hpp"
#include "core/pintar.hpp"
#include "engine/physics/collider.hpp"
#include "engine/registry.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/widgets.hpp"
#include "enemies/boss_rules.hpp"
#include "enemies/class_base_Enemigo.hpp"
#include "enemies/girarCubo.hpp"
#include "core/cuentas.hpp"
#include "lab/explosionObjetos.hpp"
#include "ship/class_nave.hpp"
#include "interface/quemonazoResistencia.hpp"

using engine::GameObject;

namespace {
const engine::Color kAzul{0, 0, 1, 1};
const engine::Color kAmarillo{1, 1, 0, 1};

// The lakes react to the boss through operations of their own behaviour.
void avisarLago(GameObject& lago, bool oscurecer) {
  // The message goes by name, so this code needs no header of the lake's behaviour.
  lago.sendMessage(oscurecer ? "oscurecerLago" : "aclararLago");
}
}  // namespace

void golpeCabezaBossColores::pintar(engine::Color c) { ::pintar(gameObject(), c); }

namespace {
// A sprite keeps its colour on the component, other renderers in their material; restaurarColores
// makes the same split when writing back.
engine::Color colorDe(engine::Renderer& r) {
  if (auto* s = dynamic_cast<engine::SpriteRenderer*>(&r)) return s->color;
  return r.drawMaterial().color;
}
}  // namespace

void golpeCabezaBossColores::restaurarColores() {
  for (auto& [ref, color] : coloresPropios_) {
    engine::Renderer* r = ref.get();
    // A renderer destroyed since start() leaves an empty reference, which is skipped.
    if (!r) continue;
    if (auto* s = dynamic_cast<engine::SpriteRenderer*>(r))
      s->color = color;
    else
      r->material().color = color;
  }
}

void golpeCabezaBossColores::start() {
  coloresPropios_.clear();
  for (auto* r : gameObject().getComponentsInChildren<engine::Renderer>()) {
    if (coloresPropios_.empty()) colorOriginal = colorDe(*r);
    coloresPropios_.emplace_back(engine::Ref<engine::Renderer>(r), colorDe(*r));
  }
  // Resistencia is overwritten with the scaled life before the coins are worked out, because
  // monedasBoss takes the final value.
  Resistencia = boss_rules::vidaBoss(Resistencia, tipoBoss);
  cantidadMonedasAentregar = boss_rules::monedasBoss(Resistencia);
  engine::logInfo("cantidadMonedasAentregar: ", cantidadMonedasAentregar);
  enemigoEnergy = escena::buscar("enemigoEnergy", escena::soloActivos);
  objNave = class_nave::deEscena();
  // The name must be set before mostrarVida, which prints it in the label.
  nombreboss = getNombreBoss(tipoBoss);
  mostrarVida();
  for (GameObject* lago : escena::buscarTodosTag("charcoHijo", escena::soloActivos)) {
    avisarLago(*lago, true);
    engine::logInfo("se encontraron girarCharcoOlas");
  }
}

std::string golpeCabezaBossColores::getNombreBoss(int n) {
  auto nb = boss_rules::nombreBoss(n);
  // The lookup has a side effect: it stores the power that destruirBoss later hands to the cube. A
  // boss type without one leaves givePowerboss as it was.
  if (nb.poder) givePowerboss = *nb.poder;
  return nb.nombre;
}

std::string golpeCabezaBossColores::textoVida() const {
  std::string e = engine::toUpper(class_nave::textoIdioma("energiaEnemigo"));
  if (e.empty()) e = "BOSS ";
  // The label stops at zero: a life of 96 with 100 damage gives -4 and shows 0. A dead boss shows
  // 0 whatever the counters hold.
  int resta = muerto ? 0 : cuentas::sumarInt(Resistencia, -contResistencia);
  if (resta < 0) resta = 0;
  return e + " " + nombreboss + ": " + std::to_string(resta);
}

void golpeCabezaBossColores::mostrarVida() {
  if (!enemigoEnergy) return;
  if (auto* t = enemigoEnergy->getComponent<engine::ui::Text>()) t->setText(textoVida());
}

void golpeCabezaBossColores::onTriggerEnter(engine::Collider& other) { alTocar(other.gameObject()); }

void golpeCabezaBossColores::alTocar(GameObject& otro) {
  if (muerto) return;
  const std::string& tag = otro.tag();
  int extra = 0;
  bool destruir = false;
  if (tag == "disparo" || tag == "disparoDifusion") {
    // Plain shots are not destroyed by this method; validarStatusBoss destroys one when its hit is
    // the fatal one.
    extra = 0;
  } else if (tag == "disparoRetorno" || tag == "bomba") {
    extra = 5;
    destruir = true;
  } else if (tag == "misil") {
    extra = 3;
    destruir = true;
  } else {
    return;
  }
  // A projectile the head already used up in this step hits nothing more.
  if (destruir && otro.destroyPending()) return;
  // This only raises a flag; the blink itself is started and timed by fixedUpdate.
  validarColor = true;
  validarStatusBoss(&otro, otro.transform(), objNave ? objNave.get() : class_nave::deEscena(), extra);
  // The fatal hit has already destroyed the projectile inside validarStatusBoss, hence the second
  // check.
  if (destruir && !otro.destroyPending()) engine::destroy(&otro);
}

void golpeCabezaBossColores::validarStatusBoss(GameObject* disparo, engine::Transform& t, class_nave* nave, int extra) {
  // Without a ship there is no hit, since critical chance and shot power are read from it.
  if (muerto || !nave) return;
  glm::vec3 p = t.position();
  glm::vec3 P{p.x, 0.0f, p.z};
  // Every hit rolls; only a plain shot (no extra) can be critical, not a returned shot, a bomb or a missile.
  const int r = dano::tirada();
  const int critico = nave->getCritical();
  // The extra is added to the ship's power before the roll: a bomb (5) from a ship with
  // potenciaDisparo 10 enters as 15, with a critical chance of 0.
  const dano::Golpe g = dano::golpe(r, extra == 0 ? critico : 0, dano::doble(critico),
                                    cuentas::sumarInt(extra, nave->potenciaDisparo));
  if (g.critico) {
    contResistencia = cuentas::sumarInt(contResistencia, g.dano);
    mostrarCadenaEn(textoCritico(nave) + " " + std::to_string(g.dano), P, engine::colors::white, 1.0);
  } else {
    const int q = g.dano;
    contResistencia = cuentas::sumarInt(contResistencia, q);
    // Piercing damage is a second addition to the counter; the red number below shows q without
    // it.
    if (nave->BalasPerforantes()) {
      contResistencia = cuentas::sumarInt(contResistencia, dano::extraPerforante(nave->balasDano()));
      engine::instantiate(engine::Template{"fuego"}, P, engine::eulerToQuat({90, 0, 0}));
    }
    mostrarDanioEn(q, P, engine::colors::red);
  }
  // Reaching the limit exactly is enough: 96 damage against a life of 96 destroys the boss.
  if (contResistencia < Resistencia) {
    mostrarVida();
  } else {
    destruirBoss(P);
    if (disparo && !disparo->destroyPending()) engine::destroy(disparo);
  }
}

// The special's amount is applied as given, with no roll and no critical. The transform argument
// is unused, and the number appears at the head's own position.
void golpeCabezaBossColores::validarStatusObjetoSpecial(engine::Transform&, int q) {
  if (muerto) return;
  contResistencia = cuentas::sumarInt(contResistencia, q);
  glm::vec3 p = transform().position();
  glm::vec3 P{p.x, 0.0f, p.z};
  mostrarDanioEn(q, P, engine::colors::red);
  if (contResistencia < Resistencia)
    mostrarVida();
  else
    destruirBoss(P);
}

void golpeCabezaBossColores::recibirImpacto(PuntoEntrada entrada, const Impacto& imp) {
  // Impacts for other entry points are ignored by the head.
  if (entrada == PuntoEntrada::validarStatusObjetoSpecial || entrada == PuntoEntrada::validarStatusObjetoSpecialNoExtincion)
    validarStatusObjetoSpecial(transform(), imp.cantidad);
}

void golpeCabezaBossColores::fixedUpdate() {
  float ahora = engine::Time::timef();
  // A new hit during a blink restarts it: the end moves to one second from now and the cycle goes
  // back to red.
  if (validarColor) {
    validarColor = false;
    tiempoAlumbrando = ahora + 1.0f;
    golpeToque = true;
    colorTexto = 1;
  }
  if (!golpeToque) return;
  if (ahora < tiempoAlumbrando) {
    // At most one colour change happens per physics step, in the order red, white, blue, yellow.
    if (ahora >= tiempoBlink) {
      tiempoBlink = ahora + 0.005f;
      switch (colorTexto) {
        case 1: pintar(engine::colors::red); colorTexto = 2; break;
        case 2: pintar(engine::colors::white); colorTexto = 3; break;
        case 3: pintar(kAzul); colorTexto = 4; break;
        default: pintar(kAmarillo); colorTexto = 1; break;
      }
    }
  } else {
    // The colours are put back once; clearing golpeToque makes later steps return early until the
    // next hit.
    restaurarColores();
    golpeToque = false;
  }
}

void golpeCabezaBossColores::explosionesParticulasBoss(const glm::vec3& P) {
  if (GameObject* e = engine::instantiate(engine::Template{"PS_explosion_suelo"}, P, transform().rotation())) {
    // The effect is created with the head's rotation and then reset to identity, so it does not
    // tilt with the boss.
    e->transform().setRotation(glm::quat(1, 0, 0, 0));
    engine::destroy(e, 5.0);
  }
}

void golpeCabezaBossColores::explosionesBoss(const glm::vec3& P) {
  GameObject* canvas = escena::buscar("CanvasNumericos", escena::soloActivos);
  for (int i = 0; i < 20; ++i) {
    float x = static_cast<float>(engine::Random::range(-300, 100));
    float y = static_cast<float>(engine::Random::range(-100, 300));
    GameObject* e = engine::instantiate(engine::Template{"explosionLogica"}, {x, y, P.z}, transform().rotation());
    // If the template yields no object, the remaining copies are not tried.
    if (!e) return;
    e->transform().setLocalScale(glm::vec3(50.0f));
    e->transform().setRotation(glm::quat(1, 0, 0, 0));
    if (canvas) e->transform().setParent(&canvas->transform(), false);
    engine::destroy(e, 3.0);
  }
}

void golpeCabezaBossColores::destruirBoss(const glm::vec3& P) {
  if (muerto) return;
  // Set before anything else, so a second hit in the same step cannot pay out coins, experience
  // and cube again.
  muerto = true;
  explosionesParticulasBoss(P);
  // Coins and cube appear at this fixed point wherever the boss died; only the ground explosion
  // uses P.
  const glm::vec3 puntoCubo{-7.4f, 0.0f, -4.0f};
  if (GameObject* b = engine::instantiate(engine::Template{"explotarObjetos"}, puntoCubo, transform().rotation()))
    if (auto* eo = b->getComponent<explosionObjetos>()) eo->cantidadAsacar = cantidadMonedasAentregar;
  engine::logInfo("destruir boss", tipoBoss);
  class_nave* nave = objNave ? objNave.get() : class_nave::deEscena();
  expEntregar = boss_rules::experienciaBoss(tipoBoss, baseExpBoss);
  if (nave) nave->setExperiencia(cuentas::sumarInt(nave->getExperiencia(), expEntregar));
  // The whole boss leaves: the object named "boss" + type, or else the root
  // this head belongs to (a boss placed under another name still leaves).
  GameObject* raiz = escena::buscar("boss" + std::to_string(tipoBoss), escena::soloActivos);
  // The name alone is not enough: "boss3" is accepted only if this head hangs from it, otherwise
  // the climb through the parents finds the head's own root.
  if (!raiz || !gameObject().transform().isChildOf(raiz->transform())) {
    raiz = &gameObject();
    while (raiz->transform().parent()) raiz = &raiz->transform().parent()->gameObject();
  }
  // The lines below still use this head's transform and fields, so they rely on the destruction
  // being deferred.
  engine::destroy(raiz);
  if (GameObject* c = engine::instantiate(engine::Template{"enemigos/bosses/cubopoder2"}, puntoCubo, transform().rotation())) {
    cubo_ = c;
    if (auto* g = c->getComponent<girarCubo>()) {
      // When verReliquia holds for the ship, the cube gets the localized "none" text instead of
      // the power's name, but still the boss type.
      bool tiene = nave && boss_rules::verReliquia(*nave, tipoBoss);
      std::string nada = engine::toUpper(class_nave::textoIdioma("none"));
      if (nada.empty()) nada = "NONE";
      g->CadenaPoderBossEntrega(tiene ? nada : givePowerboss);
      g->TipoBoss(tipoBoss);
    }
  }
  // muerto is already true, so this writes the final 0.
  mostrarVida();
  if (GameObject* lago = escena::buscarTag("charcoHijo", escena::soloActivos)) avisarLago(*lago, false);
}

ENGINE_TYPE(golpeCabezaBossColores) {
  t.base<engine::Behaviour>();
  // This is the base life; start() replaces it with the scaled one.
  t.field("Resistencia", &golpeCabezaBossColores::Resistencia);
  t.field("tipoBoss", &golpeCabezaBossColores::tipoBoss);
  t.field("baseExpBoss", &golpeCabezaBossColores::baseExpBoss);
}
