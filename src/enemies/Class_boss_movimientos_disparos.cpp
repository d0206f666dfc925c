/*
 * Runs a boss along two paths. The fixed step changes its animation state when the current hold
 * time ends, and keeps the stingers of type 6 turned towards the ship. The attacks, registered as
 * named operations, find a pivot in the boss's hierarchy by name, measure the angle to the ship
 * and create a shot there. Both paths depend on objnave, set in awake or start, and on the pivot
 * names matching those of the boss's model.
 */
#include "enemies/Class_boss_movimientos_disparos.hpp"

#include <cmath>
#include <set>

#include "core/escena.hpp"
#include "engine/animation.hpp"
#include "engine/registry.hpp"
#include "enemies/boss_rules.hpp"
#include "enemies/proyectilBoss.hpp"
#include "ship/class_nave.hpp"
#include "enemies/ajustesEnemigos.hpp"

using engine::GameObject;

namespace {
// Degrees per radian, since atan2 answers in radians.
constexpr float kGrados = 57.29578f;

// Searches depth first and returns the first match; the starting transform itself is not compared.
// With duplicate names, a match deep under an earlier child wins over a later direct child.
GameObject* buscarHijo(engine::Transform& t, const std::string& nombre) {
  for (engine::Transform* c : t.children()) {
    if (c->gameObject().name() == nombre) return &c->gameObject();
    if (GameObject* g = buscarHijo(*c, nombre)) return g;
  }
  return nullptr;
}
}  // namespace

void Class_boss_movimientos_disparos::awake() { objnave = class_nave::deEscena(); }

void Class_boss_movimientos_disparos::start() {
  // A second try for the case where awake found no ship.
  if (!objnave) objnave = class_nave::deEscena();
  anim = gameObject().getComponentInChildren<engine::Animator>();
  if (anim) anim->setInteger("estadoActual", 0);
  fxGolpeCola = gameObject().getComponentInChildren<engine::AudioSource>();
  for (GameObject* lago : escena::buscarTodosTag("charcoHijo", escena::soloActivos)) lago->sendMessage("oscurecerLago");
}

void Class_boss_movimientos_disparos::fixedUpdate() {
  float ahora = engine::Time::timef();
  // Everything below runs at most once per PASO_MOVIMIENTO_BOSS, so state changes and aiming can
  // lag by up to that interval plus one fixed step.
  if (ahora < deltatiempo) return;
  deltatiempo = ahora + ajustesEnemigos::PASO_MOVIMIENTO_BOSS;
  if (tipoBoss >= 1 && tipoBoss <= 6 && ahora >= tiempoMovimientos) variarMovimientosBoss();
  if (tipoBoss == 6) {
    if (ahora >= deltaDisparos) deltaDisparos = ahora + tiempoCadaDisparo;
    apuntarSinDisparar();
  }
}

void Class_boss_movimientos_disparos::variarMovimientosBoss() {
  valorAnterior1 = valorAleatorio;
  // valorAnterior1 takes the outgoing state at every change, valorAnterior2 only when the count is
  // even. Both must be saved before the new state is drawn.
  if (conteoValores % 2 == 0) valorAnterior2 = valorAleatorio;
  valorAleatorio = boss_rules::siguienteEstado(valorAleatorio, [] { return engine::Random::range(0, 3); });
  conteoValores += 1;
  if (anim) anim->setInteger("estadoActual", valorAleatorio);
  engine::logInfo("estadoActual: ", valorAleatorio);
  ajustarTiempoASiguienteAnimacion = boss_rules::holdEstado(valorAleatorio);
  // The hold time belongs to the state just chosen, so it has to be looked up after the draw.
  tiempoMovimientos = engine::Time::timef() + ajustarTiempoASiguienteAnimacion;
}

GameObject* Class_boss_movimientos_disparos::pivote(const std::string& nombre) {
  GameObject* g = buscarHijo(transform(), nombre);
  if (!g) {
    // The set is shared by all bosses, so a missing name is logged once per run and not at every
    // aiming step.
    static std::set<std::string> avisados;
    if (avisados.insert(nombre).second) engine::logWarning("boss: no pivot named ", nombre);
  }
  return g;
}

// The angle lies on the x-z plane, counted from +x towards +z; height is ignored. A ship 10 units
// away along -z gives -90, one along +x gives 0. Without a ship the result is 0, so attacks still
// fire in a fixed direction.
float Class_boss_movimientos_disparos::anguloHaciaNave(const GameObject& p) const {
  class_nave* n = objnave.get();
  if (!n) return 0.0f;
  glm::vec3 a = p.transform().position();
  glm::vec3 b = n->transform().position();
  return std::atan2(b.z - a.z, b.x - a.x) * kGrados;
}

// Replaces the whole local rotation, so any x or y tilt the pivot had is lost.
void Class_boss_movimientos_disparos::girarZ(GameObject* o, float grados) {
  if (o) o->transform().setLocalRotation(engine::eulerToQuat({0.0f, 0.0f, grados}));
}

void Class_boss_movimientos_disparos::tricetas(const char* montura, float encoger) {
  GameObject* m = pivote(montura);
  if (!m) return;
  GameObject* h = engine::instantiate(engine::Template{"hojillaTripleCircular"}, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  if (!h) return;
  h->transform().setParent(&m->transform(), false);
  h->transform().setLocalPosition(glm::vec3(0.0f));
  // Type 4 subtracts from each scale axis, so a scale of 1 with 0.7 leaves 0.3; it does not
  // multiply. The blade then hangs from the boss itself instead of the mount.
  if (tipoBoss == 4) {
    h->transform().setLocalScale(h->transform().localScale() - glm::vec3(encoger));
    h->transform().setParent(&transform(), true);
  }
}

void Class_boss_movimientos_disparos::dispararTricetasDerecha() { tricetas("tornillo2", 0.7f); }
void Class_boss_movimientos_disparos::dispararTricetasIzquierda() { tricetas("tornillo", 0.6f); }

void Class_boss_movimientos_disparos::golpeCola() {
  if (fxGolpeCola) fxGolpeCola->play();
}

// Each launcher works alone, so a missing one does not stop the other. The shots start at a fixed
// x (-10 and -21) and take only y and z from the launcher. With an angle of -90, the second
// launcher turns to 93 and its missile to 0.
void Class_boss_movimientos_disparos::apuntarConMisiles2() {
  GameObject* l1 = pivote("lanzaMisiles");
  GameObject* l2 = pivote("lanzaMisiles2");
  if (l1) {
    float a1 = anguloHaciaNave(*l1);
    girarZ(l1, a1);
    glm::vec3 p = l1->transform().position();
    lanzarMisiles({-10.0f, p.y, p.z}, a1 + 90.0f);
  }
  if (l2) {
    float a2 = anguloHaciaNave(*l2);
    girarZ(l2, a2 + 183.0f);
    glm::vec3 p = l2->transform().position();
    lanzarMisiles({-21.0f, p.y, p.z}, a2 + 90.0f);
  }
}

void Class_boss_movimientos_disparos::apuntarConMisiles3() {
  // The eyes are not turned; each only supplies a start point and its own angle to the ship.
  for (const char* ojo : {"ojo_der", "ojo_izq"})
    if (GameObject* o = pivote(ojo)) lanzarOjosRojos(o->transform().position(), anguloHaciaNave(*o) + 90.0f);
}

void Class_boss_movimientos_disparos::apuntarConMisilesMedusa() {
  GameObject* l1 = pivote("lanzaMisiles");
  GameObject* l2 = pivote("lanzaMisiles2");
  float a1 = l1 ? anguloHaciaNave(*l1) : 0.0f;
  float a2 = l2 ? anguloHaciaNave(*l2) : 0.0f;
  girarZ(l1, a1 + 90.0f);
  girarZ(l2, a2 - 90.0f);
  // The tip is looked up after the launchers have turned, so a tip hanging from one is taken at
  // its new place. The shot keeps the angle measured at the launcher, not at the tip. Without a
  // launcher, the tip is not searched for and gives no warning.
  if (GameObject* e = l1 ? pivote("lanzaMisilesExtremo") : nullptr)
    lanzarMisilesMedusa(e->transform().position(), a1 + 90.0f);
  if (GameObject* e = l2 ? pivote("lanzaMisiles2Extremo") : nullptr)
    lanzarMisilesMedusa(e->transform().position(), a2 + 90.0f);
}

void Class_boss_movimientos_disparos::apuntarConAguijonesCalamar() {
  // The upper bound is excluded, so the draw is 0 or 1 and either stinger can be chosen.
  GameObject* a = pivote(engine::Random::range(0, 2) == 0 ? "aguijonazo_1" : "aguijon_2");
  if (!a) return;
  float ang = anguloHaciaNave(*a);
  // The pivot and the shot take opposite signs: an angle of -60 turns the pivot to 150 and the
  // shot to -150.
  girarZ(a, 90.0f - ang);
  lanzarAguijonesCalamar(a->transform().position(), ang - 90.0f);
}

void Class_boss_movimientos_disparos::lanzarAguijon() {
  if (GameObject* a = pivote("aguja"))
    engine::instantiate(engine::Template{"enemigos/bosses/aguijonDisparo"}, a->transform().position(),
                        engine::eulerToQuat({90.0f, 0.0f, anguloHaciaNave(*a) + 90.0f}));
}

void Class_boss_movimientos_disparos::lanzarAguijon2() {
  if (GameObject* a = pivote("aguja"))
    engine::instantiate(engine::Template{"enemigos/bosses/aguijonDisparo2"}, a->transform().position(),
                        engine::eulerToQuat({90.0f, 0.0f, anguloHaciaNave(*a)}));
}

void Class_boss_movimientos_disparos::apuntarSinDisparar() {
  // Uses the same formula as apuntarConAguijonesCalamar, so a stinger does not jump to another
  // angle when it fires. Change both together.
  for (const char* n : {"aguijonazo_1", "aguijon_2"})
    if (GameObject* a = pivote(n)) girarZ(a, 90.0f - anguloHaciaNave(*a));
}

GameObject* Class_boss_movimientos_disparos::lanzarMisiles(const glm::vec3& eje, float angle) {
  posicionMisiles = eje;
  glm::vec3 giro{90.0f, 0.0f, angle};
  GameObject* m = engine::instantiate(engine::Template{"enemigos/bosses/misilBoss"}, eje, engine::eulerToQuat(giro));
  // The missile also receives its starting angles as numbers, in the same order as the rotation it
  // was created with.
  if (m)
    if (auto* p = m->getComponent<proyectilBoss>()) p->girarMisil180 = giro;
  return m;
}

GameObject* Class_boss_movimientos_disparos::lanzarRecto(const char* plantilla, const glm::vec3& eje, float angle,
                                                         int dano) {
  // Recorded before the shot is created, so it holds the latest requested start point even when
  // creation fails.
  posicionMisiles = eje;
  GameObject* m = engine::instantiate(engine::Template{plantilla}, eje, engine::eulerToQuat({90.0f, 0.0f, angle}));
  if (!m) return nullptr;
  m->transform().setLocalScale({4.0f, 4.0f, 1.0f});
  // A template without proyectilBoss still appears and is scaled, but gets no damage or origin
  // from here. calibrarAngulo comes last so that it runs with the damage, position and origin
  // already in place.
  if (auto* p = m->getComponent<proyectilBoss>()) {
    p->quitar_energia = dano;
    p->posicionActual = eje;
    p->origenPosicionX = eje.x;
    p->origenPosicionZ = eje.z;
    p->origenDado = true;
    p->calibrarAngulo();
  }
  return m;
}

GameObject* Class_boss_movimientos_disparos::lanzarOjosRojos(const glm::vec3& eje, float angle) {
  return lanzarRecto("enemigos/bosses/laserCalabolla", eje, angle, 20);
}

GameObject* Class_boss_movimientos_disparos::lanzarAguijonesCalamar(const glm::vec3& eje, float angle) {
  return lanzarRecto("enemigos/bosses/aguijonSinGiro", eje, angle, 15);
}

// The attacks are reached through these names, so renaming an entry cuts off whatever asks for the
// old one. The launch helpers that take a position and angle are left out.
ENGINE_TYPE(Class_boss_movimientos_disparos) {
  t.base<engine::Behaviour>();
  t.field("tipoBoss", &Class_boss_movimientos_disparos::tipoBoss);
  t.field("tiempoCadaDisparo", &Class_boss_movimientos_disparos::tiempoCadaDisparo);
  t.op("dispararTricetasDerecha", &Class_boss_movimientos_disparos::dispararTricetasDerecha);
  t.op("dispararTricetasIzquierda", &Class_boss_movimientos_disparos::dispararTricetasIzquierda);
  t.op("golpeCola", &Class_boss_movimientos_disparos::golpeCola);
  t.op("apuntarConCola", &Class_boss_movimientos_disparos::apuntarConCola);
  t.op("apuntarConMisiles2", &Class_boss_movimientos_disparos::apuntarConMisiles2);
  t.op("apuntarConMisiles3", &Class_boss_movimientos_disparos::apuntarConMisiles3);
  t.op("apuntarConMisilesMedusa", &Class_boss_movimientos_disparos::apuntarConMisilesMedusa);
  t.op("apuntarConAguijonesCalamar", &Class_boss_movimientos_disparos::apuntarConAguijonesCalamar);
  t.op("lanzarAguijon", &Class_boss_movimientos_disparos::lanzarAguijon);
  t.op("lanzarAguijon2", &Class_boss_movimientos_disparos::lanzarAguijon2);
}
