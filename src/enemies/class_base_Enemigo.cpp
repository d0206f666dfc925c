/*
 * Gathers the damage an enemy takes, decides its death and what it leaves behind, and fires its
 * shots. Each validarStatus entry point adds its kind of damage to contResistencia and lets
 * resistencia::morirSiAgotada compare that with Resistencia; when it is used up, animarExplotar
 * runs the death, which pays the experience and may drop an object. The flag yaEstaMuerto closes
 * all these paths after the first death, so the reward is given once.
 */
#include "enemies/class_base_Enemigo.hpp"

#include "interface/class_idiomas.hpp"
#include "ship/class_nave.hpp"
#include "core/cuentas.hpp"
#include "core/dano.hpp"
#include "core/resistencia.hpp"
#include "core/class_variables.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "enemies/disparo_enemigo.hpp"
#include "lab/rebotarElementoPantalla.hpp"

using engine::GameObject;
using engine::Template;
using engine::Transform;

namespace {
const glm::quat kGiroExplosion = engine::eulerToQuat({90, 0, 0});
// The spray of sparks where a shot strikes (an effect template: it ends itself).
constexpr const char* kChispasImpacto = "chispasImpacto";
const engine::Color kMagenta{1, 0, 1, 1};

// Drops the height to 0, so damage numbers and weakness effects appear on the plane of play.
glm::vec3 enPlano(const Transform& t) {
  glm::vec3 p = t.position();
  return {p.x, 0.0f, p.z};
}

// Sums without overflowing (life and damage only grow).
int sumar(int a, int b) { return cuentas::sumarInt(a, b); }
}  // namespace

// The translated word needs both the ship's language object and its class_idiomas component;
// without either the English word is used.
std::string textoCritico(class_nave* nave) {
  if (nave && nave->objIdioma)
    if (auto* t = nave->objIdioma->getComponent<class_idiomas>()) return engine::toUpper(t->texto("critical"));
  return "CRITICAL";
}

// The three thresholds are compared with a roll below 100 in darObjeto and must keep this order,
// rarest highest.
class_base_Enemigo::class_base_Enemigo()
    : FIRING_FREQUENCY(static_cast<double>(0.01f)),
      valorAleatorio2(98),
      valorAleatorio1(90),
      valorAleatorioMoneda(85),
      objetoAleatorio1("nada1"),
      objetoAleatorio2("nada2") {}

void class_base_Enemigo::awake() {
  variables = gameObject().addComponent<class_variables>();
  // Replaces whatever Resistencia held before with the value of the component just added.
  if (variables) Resistencia = variables->ResistenciaEnemigos();
}

class_variables* class_base_Enemigo::variablesActuales() const {
  // A loose set of variables, when there is one, takes precedence over the component.
  if (variablesSueltas_) return variablesSueltas_.get();
  return variables.get();
}

void class_base_Enemigo::setVelocidad(float vel) {
  if (auto* v = variablesActuales()) v->ENEMIGO_SPEED(vel);
}

// ---- Entry points -------------------------------------------------------------------

void class_base_Enemigo::validarStatusEnemigo(GameObject* disparo, const Template& explosion, Transform& t,
                                              class_nave* objNave) {
  if (yaEstaMuerto || !objNave) return;
  glm::vec3 P = enPlano(t);
  engine::instantiate(Template{kChispasImpacto}, disparo ? disparo->transform().position() : P, glm::quat(1, 0, 0, 0));
  const dano::Golpe g = objNave->golpeDisparo(dano::tirada());
  quitarAEnemigo = g.dano;
  resistencia::sumar(contResistencia, quitarAEnemigo);
  // Must come before the number is shown and death is tested, because it adds the weakness extra
  // to both quitarAEnemigo and contResistencia.
  debilContraDisparo(objNave, P);
  if (g.critico)
    mostrarCadenaEn(textoCritico(objNave) + " " + std::to_string(quitarAEnemigo), P, engine::colors::white, 1.0);
  else
    mostrarDanioEn(quitarAEnemigo, P, engine::colors::red);
  resistencia::morirSiAgotada(contResistencia, Resistencia, disparo, [&] { animarExplotar(explosion, t, objNave); });
}

void class_base_Enemigo::validarStatusEnemigoRetorno(GameObject* disparo, const Template& explosion, Transform& t,
                                                     class_nave* objNave) {
  if (yaEstaMuerto || !objNave) return;
  // The test runs on the damage gathered by earlier hits, before this one is added. An enemy that
  // dies here shows no yellow number, and the damage added below is first weighed at the next hit.
  if (resistencia::morirSiAgotada(contResistencia, Resistencia, disparo, [&] { animarExplotar(explosion, t, objNave); }))
    return;
  glm::vec3 P = enPlano(t);
  resistencia::sumar(contResistencia, objNave->potenciaDisparo);
  quitarAEnemigo = objNave->potenciaDisparo;
  debilContraDisparo(objNave, P);
  mostrarDanioEn(quitarAEnemigo, P, engine::colors::yellow);
}

void class_base_Enemigo::validarStatusEnemigoBombazo(GameObject* bomba, const Template& explosion, Transform& t,
                                                     class_nave* objNave) {
  if (yaEstaMuerto || !objNave) return;
  // A bomb shows no number, adds no weakness extra and leaves quitarAEnemigo as it was.
  resistencia::sumar(contResistencia, objNave->quitarResistenciaBombazo);
  resistencia::morirSiAgotada(contResistencia, Resistencia, bomba, [&] { animarExplotar(explosion, t, objNave); });
}

void class_base_Enemigo::validarStatusEnemigoSpecial(const Template& explosion, Transform& t, int q) {
  muerteEspecial(explosion, t, q, true);
}

void class_base_Enemigo::validarStatusEnemigoSpecialNoExtinction(const Template& explosion, Transform& t, int q) {
  muerteEspecial(explosion, t, q, false);
}

void class_base_Enemigo::muerteEspecial(const Template& explosion, Transform& t, int q, bool extincion) {
  if (yaEstaMuerto) return;
  quitarAEnemigo = q;
  resistencia::sumar(contResistencia, q);
  mostrarDanioEn(q, enPlano(transform()), engine::colors::red);
  // Set before the death test because animarExplotar reads it to decide whether the enemy drops
  // anything.
  if (extincion) muertoConExtincion = true;
  resistencia::morirSiAgotada(contResistencia, Resistencia, nullptr, [&] {
    // With no ship in the scene the enemy still explodes and is destroyed, but gives no experience
    // and no drop.
    animarExplotar(explosion, t, class_nave::deEscena());
    engine::destroy(&gameObject());
  });
}

// ---- Bullet skills and weakness ---------------------------------------------------------

void class_base_Enemigo::debilContraDisparo(class_nave* nave, const glm::vec3& P) {
  if (!nave) return;
  // The extra is worked out from the full Resistencia, not from what is left of it.
  const dano::ExtraBala e = dano::extraBala(debilContra, Resistencia, nave->balasDano());
  // Without an effect name the hit gets no extra damage either.
  if (!e.efecto) return;
  resistencia::sumar(contResistencia, e.extra);
  quitarAEnemigo = sumar(quitarAEnemigo, e.extra);
  if (GameObject* f = engine::instantiate(Template{e.efecto}, P, transform().rotation())) {
    // A scale of 1 leaves the template's own size untouched.
    if (e.escala != 1.0f) f->transform().setLocalScale(glm::vec3(e.escala));
    fuego = f;
  }
}

// ---- Death and drops ----------------------------------------------------------------------

void class_base_Enemigo::animarExplotar(const Template& ex, Transform& t, class_nave* objNave) {
  if (yaEstaMuerto) return;
  // Set before the explosion, experience and drop, so a repeated call can't pay them again.
  yaEstaMuerto = true;
  if (!ex.empty()) engine::instantiate(ex, t.position(), kGiroExplosion);
  if (objNave) {
    objNave->contarEnemigoDestruido(experiencia);
  }
  if (!muertoConExtincion) darObjeto(t.position());
}

void class_base_Enemigo::darObjeto(const glm::vec3& posicion) {
  class_nave* nave = class_nave::deEscena();
  if (!nave) return;
  // Luck of 100 or more leaves an empty range: the roll is the luck itself.
  int r = engine::Random::range(nave->suerte, 100);
  // Tested from the highest threshold down, since a high roll passes the lower ones too. With luck
  // 0 and the constructor's values, 98 and 99 give the second object, 90 to 97 the first, 85 to 89
  // a coin and less gives nothing. Luck raises the lowest roll: at 90 an object is certain and
  // coins no longer appear.
  if (r >= valorAleatorio2)
    regresarObjeto(objetoAleatorio2, posicion);
  else if (r >= valorAleatorio1)
    regresarObjeto(objetoAleatorio1, posicion);
  else if (r >= valorAleatorioMoneda)
    engine::instantiate(Template{"elementosCombinarTransparentes/moneda"}, posicion, glm::quat(1, 0, 0, 0));
}

void class_base_Enemigo::regresarObjeto(const std::string& nombre, const glm::vec3& p) {
  soltarElemento(nombre, p);
}

// ---- Firing ----------------------------------------------------------------------------------

void class_base_Enemigo::disparar(Transform& t, float posicionZ) {
  // The chance applies to each call, so the rate of fire follows how often the caller asks: 0.01
  // fires about once in a hundred calls, and 0 never does.
  if (!(FIRING_FREQUENCY > engine::Random::value())) return;
  glm::vec3 p = t.position();
  GameObject* d = engine::instantiate(Template{"disparo_enemigo"}, {p.x, 0.0f, p.z - 2.5f}, t.rotation());
  if (!d) return;
  disparoEne = d;
  if (auto* s = d->getComponent<disparo_enemigo>()) {
    s->quitar_energia = quitar_energia;
    // Reverses the shot when posicionZ lies below the enemy: with the enemy at z 10, a posicionZ
    // of 4 flips the sign and 15 keeps it. The starting point stays 2.5 below the enemy in z
    // either way.
    if (posicionZ < p.z) s->velocidad = -s->velocidad;
  }
}

// ---- Registration ---------------------------------------------------------------------------

ENGINE_TYPE(class_base_Enemigo) {
  t.field("moverEnemigo", &class_base_Enemigo::moverEnemigo);
  t.field("targetApuntado", &class_base_Enemigo::targetApuntado);
  t.field("contResistencia", &class_base_Enemigo::contResistencia);
  t.field("Resistencia", &class_base_Enemigo::Resistencia);
  t.field("quitar_energia", &class_base_Enemigo::quitar_energia);
  t.field("Debuger", &class_base_Enemigo::Debuger);
  t.field("muertoConExtincion", &class_base_Enemigo::muertoConExtincion);
  t.field("FIRING_FREQUENCY", &class_base_Enemigo::FIRING_FREQUENCY);
  t.field("Inabilitado", &class_base_Enemigo::Inabilitado);
  t.field("experiencia", &class_base_Enemigo::experiencia);
  t.field("idEnemigo", &class_base_Enemigo::idEnemigo);
  t.field("quitarAEnemigo", &class_base_Enemigo::quitarAEnemigo);
  t.field("valorAleatorio2", &class_base_Enemigo::valorAleatorio2);
  t.field("valorAleatorio1", &class_base_Enemigo::valorAleatorio1);
  t.field("valorAleatorioMoneda", &class_base_Enemigo::valorAleatorioMoneda);
  t.field("objetoAleatorio1", &class_base_Enemigo::objetoAleatorio1);
  t.field("objetoAleatorio2", &class_base_Enemigo::objetoAleatorio2);
  t.field("yaEstaMuerto", &class_base_Enemigo::yaEstaMuerto);
  t.field("debilContra", &class_base_Enemigo::debilContra);
}
