/*
 * Flies an enemy shot and settles its one hit on the ship. Start reads the world's element and the
 * ship's protection once; each fixed step moves the shot until it leaves the field; a contact
 * picks the effect and extra with elemental, lets golpe decide the outcome as plain numbers, and
 * then applies it. The outcome is a loss of energy, a returned shot, or no removal at all for an
 * invincible ship. terminado_ is set with each removal, so a finished shot neither moves nor hits
 * again.
 */
#include "enemies/disparo_enemigo.hpp"

#include "core/cuentas.hpp"
#include "engine/physics/collider.hpp"
#include "ship/class_nave.hpp"
#include "weapons/mover_disparoRetorno.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "enemies/ajustesEnemigos.hpp"

using engine::GameObject;

namespace disparoEnemigo {

int elementoDelMundo(int m) {
  if (m >= 20 && m <= 29) return 2;
  if (m >= 30 && m <= 39) return 3;
  if (m >= 60 && m <= 69) return 6;
  return 0;
}

// Protection wins over the element: a cold world then gives the plain "fuego" effect and no extra.
Elemental elemental(int k, bool protegido, int hielo, int fuego, int relampago) {
  if (protegido) return {"fuego", 0};
  switch (k) {
    case 2: return {"fuegoFrio2", hielo};
    case 3: return {"fuegoGrande", fuego};
    case 6: return {"relampago", relampago};
    default: return {"fuego", 0};
  }
}

// The base damage alone decides whether the shield holds; the extra is not charged to it. With
// damage 4 and extra 6, a shield of 10 holds, drops to 6 and shows 10, while a shield of 3 breaks
// to 0 and the full 10 is due, with nothing taken off for the 3 points. A shield equal to the
// damage still holds.
Golpe golpe(int escudo, int dano, bool invencible, const Elemental& e) {
  const int total = cuentas::aInt(cuentas::sumar(dano, e.extra));
  // Widened to 64 bits so that the subtraction cannot overflow.
  if (static_cast<int64_t>(escudo) - dano < 0) {
    if (invencible) return {0, 0, 0, false, false, nullptr};
    return {0, total, total, false, true, e.efecto};
  }
  if (invencible) return {escudo, 0, 0, true, false, nullptr};
  return {escudo - dano, 0, total, true, true, e.efecto};
}

}  // namespace disparoEnemigo

namespace {
const glm::quat kGiro90 = engine::eulerToQuat({90.0f, 0.0f, 0.0f});
const engine::Color kCian{0.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

disparo_enemigo::disparo_enemigo()
    : quitarConRelampago(ajustesEnemigos::QUITAR_CON_RELAMPAGO),
      quitarConFuego(ajustesEnemigos::QUITAR_CON_FUEGO),
      quitarConhielo(ajustesEnemigos::QUITAR_CON_HIELO) {}

void disparo_enemigo::awake() { rb = gameObject().getComponent<engine::Rigidbody>(); }

// Read once, so a change of the ship's protection does not reach shots already started. Without a
// ship the stored field values stay.
void disparo_enemigo::start() {
  class_nave* nave = class_nave::deEscena();
  if (!nave) return;
  disparoDelMundo = disparoEnemigo::elementoDelMundo(nave->mundoActual);
  protegidoAntiElemental = nave->antielemental();
}

void disparo_enemigo::fixedUpdate() {
  if (terminado_) return;
  engine::Transform& t = transform();
  const glm::vec3 v = t.up() * velocidad;
  // A dynamic body is moved by the physics from its velocity; moving the transform as well would
  // advance it twice. Otherwise the shot is advanced by hand.
  if (rb && !rb->isKinematic) {
    rb->velocity = v;
  } else {
    if (rb) rb->velocity = v;
    t.setPosition(t.position() + v * static_cast<float>(engine::Time::fixedDeltaTime()));
  }
  const float z = t.position().z;
  if (z > obj_limite.zMax || z < -40.0f) {
    terminado_ = true;
    engine::destroy(&gameObject());
  }
}

void disparo_enemigo::onTriggerEnter(engine::Collider& other) { alTocar(other.gameObject()); }

void disparo_enemigo::alTocar(GameObject& otro) {
  if (terminado_ || !otro.compareTag("nave")) return;
  auto* nave = otro.getComponentInParent<class_nave>();
  if (!nave) return;
  if (protegidoAntiElemental) quitarConRelampago = quitarConFuego = quitarConhielo = 0;
  const disparoEnemigo::Elemental e =
      disparoEnemigo::elemental(disparoDelMundo, protegidoAntiElemental, quitarConhielo, quitarConFuego, quitarConRelampago);
  const disparoEnemigo::Golpe g = disparoEnemigo::golpe(nave->getShield(), quitar_energia, nave->esInvencible(), e);
  nave->setShield(g.escudo);
  // The invincible case: the shot stays alive and flies on.
  if (!g.quitarDisparo) return;
  const glm::vec3 p = transform().position();
  const glm::vec3 punto(p.x, 0.0f, p.z);
  quitarConElementary = g.mostrado;
  if (g.efecto && engine::Resources::templateExists(g.efecto)) engine::instantiate(engine::Template{g.efecto}, punto, kGiro90);
  // The ship's getNiveles() is added before the loss: energy 50, levels 3 and a shown damage of 10
  // pass 43 to setEnergia.
  if (!g.aguanta) {
    // The shield could not hold: the whole damage and its extra go to the energy.
    nave->setEnergia(nave->getEnergia() + nave->getNiveles() - quitarConElementary);
    mostrarDanioEn(quitarConElementary, punto, engine::colors::red);
    terminado_ = true;
    engine::destroy(&gameObject());
    // Tested after the shot is marked finished, so a further contact during the death steps
    // returns at once.
    if (nave->getEnergia() <= 0) nave->pasosMuerte();
    return;
  }
  // The shield held: the shot goes back at the enemies.
  const bool haciaAbajo = velocidad < 0.0f;
  // The sign of the speed tells which way the shot came and picks the matching lightning object; a
  // null one is skipped.
  if (haciaAbajo ? nave->toqueRelampago : nave->toqueRelampago2) (haciaAbajo ? nave->toqueRelampago : nave->toqueRelampago2)->setActive(true);
  // The returned shot copies this one's rotation. If this shot flew against its up axis, the
  // template's own speed is kept; if it flew along it, the sign is turned and the ship's shot
  // speed added: 20 and 5 give -25.
  if (GameObject* r = engine::instantiate(engine::Template{"disparoRetorno"}, punto, transform().rotation()))
    if (!haciaAbajo)
      if (auto* m = r->getComponent<mover_disparoRetorno>())
        m->setVelocidad(-(m->getVelocidad() + static_cast<float>(nave->getVelocidadDisparos())));
  mostrarCadenaEn(engine::toUpper(class_nave::textoIdioma("retorno")) + " " + std::to_string(quitarConElementary), punto,
                  kCian);
  terminado_ = true;
  engine::destroy(&gameObject());
}

ENGINE_TYPE(disparo_enemigo) {
  t.field("velocidad", &disparo_enemigo::velocidad);
  t.field("obj_limite", &disparo_enemigo::obj_limite);
  t.field("quitar_energia", &disparo_enemigo::quitar_energia);
  t.field("disparoDelMundo", &disparo_enemigo::disparoDelMundo);
  t.field("quitarConElementary", &disparo_enemigo::quitarConElementary);
  t.field("quitarConRelampago", &disparo_enemigo::quitarConRelampago);
  t.field("quitarConFuego", &disparo_enemigo::quitarConFuego);
  t.field("quitarConhielo", &disparo_enemigo::quitarConhielo);
  t.field("protegidoAntiElemental", &disparo_enemigo::protegidoAntiElemental);
}
