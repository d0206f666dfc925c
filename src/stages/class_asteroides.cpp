/*
 * Drives an asteroid from its random set-up to its death by weapon, by ramming or by running out
 * of passes. awake ties size and resistance to the ship's world, start fixes drift, spin and
 * colour, and fixedUpdate reapplies the drift, wraps the asteroid and polls the devastation
 * special. Weapon handlers add to cont_resist_asteroide and give animarExplotar to
 * resistencia::morirSiAgotada. animarExplotar raises muerto, which blocks later hits and rams,
 * then pays experience and the possible drop.
 */
#include "stages/class_asteroides.hpp"

#include "core/dano.hpp"
#include "core/escena.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderers.hpp"
#include "enemies/class_base_Enemigo.hpp"
#include "lab/rebotarElementoPantalla.hpp"
#include "ship/class_nave.hpp"
#include "core/cuentas.hpp"
#include "core/resistencia.hpp"
#include "core/datosEnEscenas.hpp"
#include "stages/asteroides_rules.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "weapons/espDevastation.hpp"

using engine::GameObject;
using engine::Template;
using engine::Transform;

namespace {
const glm::quat kGiro90 = engine::eulerToQuat({90, 0, 0});
// Colour of ordinary shot numbers; critical hits are captioned in white.
const engine::Color kMagenta{1, 0, 1, 1};
// The spray of sparks where a shot strikes (an effect template: it ends itself).
constexpr const char* kChispasImpacto = "chispasImpacto";

// Shot hit numbers go under the object tagged "canvas" (the numbers canvas when there is none).
Transform* lienzoDeNumeros() {
  GameObject* c = escena::buscarTag("canvas", escena::soloActivos);
  return c ? &c->transform() : nullptr;
}
}  // namespace

void class_asteroides::awake() {
  // A provisional value: animarExplotar turns it into the final prize using the world and the
  // ship's level.
  asteroideExperiencia = engine::Random::range(1, 3);
  GameObject* portador = escena::buscarTag("pasarObjetosParametros", escena::soloActivos);
  objNave = class_nave::deEscena();
  if (!objNave) return;  // keeps the template's scale and a resistance of 3
  // Must come before rangoTamano reads mundoActual, so that the size is chosen after the ship has
  // been told its world.
  if (portador)
    if (auto* d = portador->getComponent<datosEnEscenas>()) objNave->entrarAlMundo(d->MundoActual());
  auto [a, b] = asteroides::rangoTamano(objNave->mundoActual);
  // A single roll sets the scale on all three axes and also the resistance, which keeps toughness
  // tied to the visible size.
  float s = engine::Random::range(a, b);
  transform().setLocalScale(glm::vec3(s));
  resist_asteroide = asteroides::resistencia(s);
}

void class_asteroides::start() {
  // The random point gives both axis and speed, so the spin stays within giro: with giro 40, a
  // point at distance 0.5 from the centre spins at 20.
  velocidadAngular = engine::Random::insideUnitSphere() * giro;
  velocidad = transform().forward() * Velocidad;
  // The drift to return to: fixedUpdate zeroes velocidad while the ship holds the planets still
  // and copies this back afterwards.
  velocidadAntespowerUps5 = velocidad;
  if (auto* rb = gameObject().getComponent<engine::Rigidbody>()) {
    rb->velocity = velocidad;
    rb->angularVelocity = velocidadAngular;
  }
  // A random blend between white and a sandy brown.
  float f = engine::Random::value();
  engine::Color arena(206 / 255.0f, 155 / 255.0f, 62 / 255.0f, 1.0f);
  // f = 0 leaves white and f = 1 gives the full sand colour. At f = 0.5 red is about 0.90 and blue
  // about 0.62.
  engine::Color c = engine::colors::white + (arena - engine::colors::white) * f;
  for (auto* r : gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
    r->material().shader = engine::ShaderKind::Lit;
    r->material().color = c;
  }
}

void class_asteroides::fixedUpdate() {
  auto* rb = gameObject().getComponent<engine::Rigidbody>();
  // With no ship in the scene nothing can hold the asteroid, so it keeps drifting.
  bool detenido = objNave && objNave->detienePlanetasActivo();
  velocidad = detenido ? glm::vec3(0.0f) : velocidadAntespowerUps5;
  if (rb) {
    // Written on every step, so a push from the physics does not last. The spin is not touched,
    // even while the drift is held at zero.
    rb->velocity = velocidad;
  } else {
    // Without a rigidbody the step has to be scaled by the fixed time here.
    transform().setPosition(transform().position() + velocidad * static_cast<float>(engine::Time::fixedDeltaTime()));
  }
  // A held asteroid neither wraps nor is removed, so its passes are not used up.
  if (!detenido) {
    // With maximasPasadas at 3 the field is crossed three times: the first descent and those after
    // wraps one and two. The third wrap just brings the counter to the limit.
    if (contadorPasadas < maximasPasadas) {
      float ys = transform().localScale().y;
      // Waits until the asteroid is a full scale beyond the edge: with zMin -20 and scale 2 it
      // wraps below -22.
      if (transform().position().z < obj_limite.zMin - ys) {
        // Each wrap wipes the damage taken, so the asteroid must be worn down within one pass.
        cont_resist_asteroide = 1;
        // The column is drawn one scale inside both limits, cut to whole numbers: limits of -15
        // and 15 with scale 2.5 give -12 and 12.
        x = engine::Random::range(static_cast<int>(ys + obj_limite.xMin), static_cast<int>(obj_limite.xMax - ys));
        y = 27;
        transform().setPosition({static_cast<float>(x), 0.0f, 27.0f});
        contadorPasadas += 1;
      }
    } else {
      // The step after the last wrap removes it, with no explosion, experience or drop.
      engine::destroy(&gameObject());
      // Leaves before the devastation poll, which would otherwise damage an asteroid already being
      // removed.
      return;
    }
  }
  // Devastation poll: the special object hurts every asteroid while it is on.
  float ahora = engine::Time::timef();
  if (ahora > revisionSpeciales) {
    // The amount is applied once per poll, so this interval sets the damage rate: an amount of 2
    // gives at most about 40 per second.
    revisionSpeciales = ahora + 0.05f;
    GameObject* dev = objNave ? objNave->SpecialDevastation() : nullptr;
    if (dev && dev->activeInHierarchy())
      if (auto* d = dev->getComponentInChildren<espDevastation>())
        if (d->TotalQuitarSpecial() > 0) validarStatusSpecialAsteroides(transform(), d->TotalQuitarSpecial());
  }
}

void class_asteroides::onTriggerEnter(engine::Collider& other) { alTocar(other.gameObject()); }

void class_asteroides::alTocar(GameObject& otro) {
  // muerto and destroyPending make a ram count once, even if several ship colliders touch in the
  // same step.
  if (!otro.compareTag("nave") || muerto || gameObject().destroyPending()) return;
  auto* nave = otro.getComponentInParent<class_nave>();
  // An invincible ship passes through: it takes no damage and the asteroid survives.
  if (!nave || nave->esInvencible()) return;
  nave->recibirEmbestida(asteroides::danoEmbestida(transform().localScale().x));
  animarExplotar();
  engine::destroy(&gameObject());
  // Comes last so that the destroyed asteroid is counted for the ship before the ship itself may
  // die.
  nave->morirSiSinEnergia();
}

// Handlers here receive imp.tocado as the weapon object, where the props and terrain tiles receive
// imp.arma.
void class_asteroides::recibirImpacto(PuntoEntrada e, const Impacto& imp) {
  switch (e) {
    case PuntoEntrada::validarStatusAsteroides:
      validarStatusAsteroides(imp.tocado, explosion, transform(), imp.nave);
      break;
    case PuntoEntrada::validarStatusEnemigoBombazo:
      validarStatusEnemigoBombazo(imp.tocado, explosion, transform(), imp.nave);
      break;
    case PuntoEntrada::validarStatusEnemigoMisilazo:
      validarStatusEnemigoMisilazo(imp.tocado, explosion, transform(), imp.nave);
      break;
    case PuntoEntrada::validarStatusSpecialAsteroides:
      validarStatusSpecialAsteroides(transform(), imp.cantidad);
      break;
    default:
      break;
  }
}

void class_asteroides::sumarDano(int d) { resistencia::sumar(cont_resist_asteroide, d); }

void class_asteroides::validarStatusAsteroides(GameObject* disparo, const Template&, Transform& t, class_nave* nave) {
  if (muerto || !nave) return;
  glm::vec3 p = t.position();
  glm::vec3 P(p.x, 0.0f, p.z);
  // Sparks appear at the shot's real height, while the damage number uses P on the ground plane.
  engine::instantiate(Template{kChispasImpacto}, disparo ? disparo->transform().position() : P, glm::quat(1, 0, 0, 0));
  const dano::Golpe g = nave->golpeDisparo(dano::tirada());
  sumarDano(g.dano);
  if (g.critico)  // the caption keeps the text table's case
    mostrarCadenaEn(class_nave::textoIdioma("critical") + " " + std::to_string(g.dano), P, engine::colors::white, 1.0,
                    lienzoDeNumeros());
  else
    mostrarDanioEn(g.dano, P, kMagenta, std::nullopt, lienzoDeNumeros());
  // Piercing rounds add a second amount that the number shown above does not include. Both are
  // counted before the resistance check, so they can finish the asteroid together.
  if (nave->balasPerforantes) {
    sumarDano(dano::extraPerforante(nave->balasDano()));
    quemonazoFuego();
  }
  resistencia::morirSiAgotada(cont_resist_asteroide, resist_asteroide, disparo, [&] { animarExplotar(); });
}

void class_asteroides::validarStatusEnemigoBombazo(GameObject* bomba, const Template&, Transform&, class_nave* nave) {
  if (muerto || !nave) return;
  sumarDano(nave->quitarResistenciaBombazo);
  resistencia::morirSiAgotada(cont_resist_asteroide, resist_asteroide, bomba, [&] { animarExplotar(); });
}

void class_asteroides::validarStatusEnemigoMisilazo(GameObject* misil, const Template&, Transform&, class_nave* nave) {
  if (muerto || !nave) return;
  sumarDano(dano::misil(nave->quitarResistenciaMisilazo));
  resistencia::morirSiAgotada(cont_resist_asteroide, resist_asteroide, misil, [&] { animarExplotar(); });
}

// Reached from the poll in fixedUpdate and from recibirImpacto, and needs no ship. The extinction
// mark has to be set before the death routine, which reads it to withhold the drop.
void class_asteroides::validarStatusSpecialAsteroides(Transform& t, int q) {
  if (muerto) return;
  muertoConExtincion = true;
  sumarDano(q);
  mostrarDanioEn(q, t.position(), engine::colors::red);
  resistencia::morirSiAgotada(cont_resist_asteroide, resist_asteroide, nullptr, [&] {
    animarExplotar();
    engine::destroy(&gameObject());
  });
}

void class_asteroides::animarExplotar() {
  if (muerto) return;
  muerto = true;
  // The explosion shows even when there is no ship; experience and drop need one.
  if (!explosion.empty()) engine::instantiate(explosion, transform().position(), kGiro90);
  auto* nave = class_nave::deEscena();
  if (!nave) return;
  // Overwrites the provisional roll with the prize. The muerto guard above keeps this from being
  // applied twice.
  asteroideExperiencia = asteroides::premioExperiencia(asteroideExperiencia, nave->mundoActual, nave->nivels);
  nave->contarAsteroideDestruido(asteroideExperiencia);
  if (!muertoConExtincion) darObjeto();
}

void class_asteroides::darObjeto() {
  auto* nave = class_nave::deEscena();
  if (!nave) return;
  // Luck of 100 or more leaves an empty range: the roll is the luck itself.
  int r = engine::Random::range(nave->suerte, 100);
  // The roll starts at the ship's luck, so more luck removes the low results: with suerte 30, r is
  // at least 30. An element result then takes a second roll to choose which one.
  switch (asteroides::caida(r, valorAleatorio2, valorAleatorio1)) {
    case asteroides::Caida::Elemento:
      regresarObjeto(asteroides::elementoDeCaida(engine::Random::range(0, asteroides::kElementosDeCaida)), transform().position());
      break;
    case asteroides::Caida::Moneda:
      engine::instantiate(Template{"elementosCombinarTransparentes/moneda"}, transform().position(),
                          glm::quat(1, 0, 0, 0));
      break;
    case asteroides::Caida::Nada:
      break;
  }
}

void class_asteroides::regresarObjeto(const std::string& nombre, const glm::vec3& p) { soltarElemento(nombre, p); }

void class_asteroides::quemonazoFuego() {
  GameObject* f = engine::instantiate(Template{"fuego"}, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  if (!f) return;
  glm::vec3 p = transform().position();
  // The world position is written as a local one; the two agree as long as the effect has no
  // parent.
  f->transform().setLocalPosition({p.x, 2.0f, p.z});
  f->transform().setLocalEulerAngles({90, 0, 0});
  quemonazo = f;
}

// The drift and spin vectors are not registered, since start derives them from Velocidad and giro.
ENGINE_TYPE(class_asteroides) {
  t.field("giro", &class_asteroides::giro);
  t.field("resist_asteroide", &class_asteroides::resist_asteroide);
  t.field("cont_resist_asteroide", &class_asteroides::cont_resist_asteroide);
  t.field("asteroideExperiencia", &class_asteroides::asteroideExperiencia);
  t.field("maximasPasadas", &class_asteroides::maximasPasadas);
  t.field("contadorPasadas", &class_asteroides::contadorPasadas);
  t.field("explosion", &class_asteroides::explosion);
  t.field("fuego", &class_asteroides::fuego);
  t.field("Velocidad", &class_asteroides::Velocidad);
  t.field("obj_limite", &class_asteroides::obj_limite);
  t.field("valorAleatorio2", &class_asteroides::valorAleatorio2);
  t.field("valorAleatorio1", &class_asteroides::valorAleatorio1);
  t.field("muerto", &class_asteroides::muerto);
  t.field("TargetApuntado", &class_asteroides::TargetApuntado);
  t.field("muertoConExtincion", &class_asteroides::muertoConExtincion);
}
