/*
 * Flies a boss projectile along a line fixed at start-up and settles its contact with the ship.
 * The clase string picks the branch for origin, spin and damage rule. start() reads the ship's
 * position and calls apuntar, fixedUpdate advances along the stored proportions, and contact goes
 * through alTocarNave, which lets it fly on, destroys it or reflects it. Once destruction is
 * requested, terminado_ stops both movement and further hits.
 */
#include "enemies/proyectilBoss.hpp"

#include <cmath>

#include "core/escena.hpp"
#include "core/pintar.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/registry.hpp"
#include "engine/render/renderers.hpp"
#include "enemies/boss_rules.hpp"
#include "ship/class_nave.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "enemies/ajustesEnemigos.hpp"

namespace {
constexpr float kGrados = 57.29578f;
constexpr engine::Color kMagenta{1, 0, 1, 1};
}  // namespace

proyectilBoss::Clase proyectilBoss::tipo() const {
  if (clase == "aguijon") return Clase::Aguijon;
  if (clase == "aguijonSinGiro") return Clase::AguijonSinGiro;
  if (clase == "laser") return Clase::Laser;
  if (clase == "hojilla") return Clase::Hojilla;
  // Any string not listed above, the default "misilBoss" included, counts as a missile.
  return Clase::Misil;
}

bool proyectilBoss::etiquetaHiere() const {
  // reflejar changes the tag to "disparoRetorno", so a reflected projectile fails this test and
  // cannot hurt the ship.
  const std::string& t = gameObject().tag();
  if (tipo() == Clase::Misil) return t == "misilBoss";
  return t == "aguijon" || t == "hojillaTripleCircular";
}

void proyectilBoss::awake() {
  // A ship assigned by the launcher beforehand is kept.
  if (!objNave) objNave = class_nave::deEscena();
}

void proyectilBoss::apuntar() {
  angle = std::atan2(posicionZ - origenPosicionZ, posicionX - origenPosicionX);
  // The direction has length 57.29578 rather than 1, so the speed factor is small: 0.01 moves the
  // projectile about 0.57 units per step.
  proporcionZ = std::sin(angle) * kGrados;
  proporcionX = std::cos(angle) * kGrados;
}

void proyectilBoss::calibrarAngulo() {
  apuntar();
  velocidadProyectil = ajustesEnemigos::VELOCIDAD_PROYECTIL_BOSS;
}

void proyectilBoss::start() {
  // Second try, in case no ship was found in awake(). Without one, the aim goes to whatever
  // posicionX and posicionZ already hold.
  if (!objNave) objNave = class_nave::deEscena();
  class_nave* nave = objNave.get();
  if (nave) {
    glm::vec3 n = nave->transform().position();
    posicionX = n.x;
    posicionZ = n.z;
  }
  glm::vec3 p = transform().position();
  Clase c = tipo();
  // Missiles and blades start from their own position flattened to y 0; the other classes keep
  // their height.
  if (c == Clase::Misil || c == Clase::Hojilla) {
    origenPosicionX = p.x;
    origenPosicionZ = p.z;
    posicionActual = {p.x, 0.0f, p.z};
  } else {
    posicionActual = p;
    if (!origenDado) {
      origenPosicionX = p.x;
      origenPosicionZ = p.z;
    }
    if (c == Clase::Aguijon || c == Clase::AguijonSinGiro) {
      // For needles an active "aguja" object overrides both the launcher's origin and the
      // projectile's own place, so the shot leaves from its position.
      if (engine::GameObject* aguja = escena::buscar("aguja", escena::soloActivos)) {
        glm::vec3 a = aguja->transform().position();
        origenPosicionX = a.x;
        origenPosicionZ = a.z;
        posicionActual = a;
      }
    }
    giroAguijon = transform().eulerAngles();
  }
  // Must come after the branches above, which settle the origin.
  apuntar();
  // The skill is read once here; gaining or losing it later does not change a projectile already
  // in flight. Either spelling counts.
  tengoProteccion = nave && (nave->encontrarHabilidad("PROTECCION III") || nave->encontrarHabilidad("PROTECTION III"));
}

void proyectilBoss::fixedUpdate() {
  if (terminado_) return;
  float ahora = engine::Time::timef();
  if (ahora < haptikxD) return;
  // The next step is scheduled before the pause check, and each call makes one step at most.
  haptikxD = ahora + 0.01f;
  if (objNave && objNave->pausaDelMenu()) return;
  glm::vec3 p = transform().position();
  if (p.z < -40.0f || p.x > 10.0f || p.x < -45.0f || p.z > 15.0f) {
    terminado_ = true;
    engine::destroy(&gameObject());
    return;
  }
  // posicionActual is the master copy and overwrites the transform, so moving the object from
  // outside has no lasting effect.
  posicionActual.z += velocidadProyectil * proporcionZ;
  posicionActual.x += velocidadProyectil * proporcionX;
  transform().setPosition(posicionActual);
  if (tipo() == Clase::Aguijon) {
    // Tilt and heading stay as at start-up while the roll grows by 10 degrees a step: 1, 11, 21
    // and so on.
    transform().setRotation(engine::eulerToQuat({giroAguijon.x, giroAguijon.y, contadorGiros}));
    contadorGiros += 10.0f;
  }
}

void proyectilBoss::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() == "nave") alTocarNave();
}

void proyectilBoss::golpeEnergia() {
  // The ship's own hit: shield already dealt with by the caller.
  class_nave* nave = objNave.get();
  // objNave is used unchecked; alTocarNave has made sure it is set.
  glm::vec3 n = nave->transform().position();
  engine::instantiate(engine::Template{"fuego"}, {n.x, n.y + 2.0f, n.z},
                      tipo() == Clase::Hojilla ? transform().rotation() : engine::eulerToQuat({90, 0, 0}));
  glm::vec3 p = transform().position();
  mostrarDanioEn(quitar_energia, p, engine::colors::red);
  terminado_ = true;
  engine::destroy(&gameObject());
}

proyectilBoss::Resultado proyectilBoss::alTocarNave() {
  class_nave* nave = objNave.get();
  if (terminado_ || !nave || !etiquetaHiere() || gameObject().destroyPending()) return Resultado::SigueVolando;
  const int d = quitar_energia;
  glm::vec3 p = transform().position();
  glm::vec3 plano{p.x, 0.0f, p.z};
  if (tipo() != Clase::Hojilla) {
    // Rojo means the energy was hit, Ninguno that the hit did not count and the projectile flies
    // on; what remains gets the magenta number.
    auto r = nave->recibirGolpeConEscudo(d);
    if (r.numero == nave_rules::NumeroGolpe::Rojo) {
      golpeEnergia();
      return Resultado::Destruido;
    }
    if (r.numero == nave_rules::NumeroGolpe::Ninguno) return Resultado::SigueVolando;
    mostrarDanioEn(d, plano, kMagenta);
    // The shield is read after the hit, so a shield emptied by this very hit reflects nothing.
    if (nave->getShield() > 0 && tengoProteccion) {
      reflejar();
      return Resultado::Reflejado;
    }
    terminado_ = true;
    engine::destroy(&gameObject());
    return Resultado::Destruido;
  }
  // The triple blade.
  if (static_cast<long long>(nave->getShield()) - d < 0) {
    auto r = nave->recibirGolpeConEscudo(d);
    if (r.numero != nave_rules::NumeroGolpe::Rojo) return Resultado::SigueVolando;
    golpeEnergia();
    return Resultado::Destruido;
  }
  if (!nave->esInvencible() && tengoProteccion) {
    // With the skill the shield pays here: 50 less 20 leaves 30, and the blade is reflected.
    nave->setShield(nave->getShield() - d);
    if (nave->getShield() > 0) {
      reflejar();
      return Resultado::Reflejado;
    }
  } else if (nave->esInvencible()) {
    return Resultado::SigueVolando;
  }
  // A ship without the skill gets here even with enough shield, and takes the blade as a direct
  // hit.
  auto r = nave->recibirGolpeDirecto(d);
  if (r.numero != nave_rules::NumeroGolpe::Rojo) return Resultado::SigueVolando;
  golpeEnergia();
  return Resultado::Destruido;
}

void proyectilBoss::validarDisparoJugador(engine::GameObject* disparo) {
  if (disparo) boss_rules::tragarDisparo(objNave ? objNave.get() : class_nave::deEscena(), *disparo);
}

void proyectilBoss::validarStatusEnemigoSpecial(const engine::Template&, engine::Transform&, int) {}

void proyectilBoss::reflejar() {
  class_nave* nave = objNave.get();
  if (nave) {
    // The flash is chosen by the incoming direction, so this must run before proporcionZ is turned
    // round.
    engine::GameObject* flash = proporcionZ < 0 ? nave->toqueRelampago.get() : nave->toqueRelampago2.get();
    if (flash) flash->setActive(true);
  }
  pintar(gameObject(), engine::colors::green);
  gameObject().setTag("disparoRetorno");
  // Only z is mirrored and x is kept, so the shot bounces instead of retracing its path.
  // terminado_ stays false, and fixedUpdate carries it on.
  proporcionZ = -std::sin(angle) * kGrados;
  reflejado_ = true;
  if (tipo() == Clase::Misil) {
    // Kinematic, because fixedUpdate writes the position itself.
    if (!gameObject().getComponent<engine::Rigidbody>()) gameObject().addComponent<engine::Rigidbody>()->isKinematic = true;
    girarMisil180.z = boss_rules::espejoGiroMisil(girarMisil180.z);
    transform().setRotation(engine::eulerToQuat(girarMisil180));
  }
}

ENGINE_TYPE(proyectilBoss) {
  t.base<engine::Behaviour>();
  t.field("clase", &proyectilBoss::clase);
  t.field("quitar_energia", &proyectilBoss::quitar_energia);
  t.field("velocidadProyectil", &proyectilBoss::velocidadProyectil);
  t.field("girarMisil180", &proyectilBoss::girarMisil180);
  t.field("contadorGiros", &proyectilBoss::contadorGiros);
}
