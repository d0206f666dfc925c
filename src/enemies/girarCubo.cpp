/*
 * Spins a pickup cube and pulses its light until the ship touches it, then runs the end of the
 * level. That touch shows the caption, grants the relic, starts the exit flight, strips the
 * temporary skills, hands the ship's values over and leaves the level, in that order. recogido_
 * stops both the animation and any second grant, and pasos_ records the named steps as they are
 * reached. The ship is reached through nave(), and most steps quietly do nothing without one.
 */
#include "enemies/girarCubo.hpp"

#include "core/escena.hpp"
#include "engine/animation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/registry.hpp"
#include "engine/render/light.hpp"
#include "enemies/boss_rules.hpp"
#include "ship/class_nave.hpp"
#include "interface/quemonazoResistencia.hpp"

using engine::GameObject;

namespace {
// Pairs a skill's getter and flag with the Spanish and English names under which it may be listed.
struct Temporal {
  bool (class_nave::*activa)() const;
  bool class_nave::*bandera;
  const char* es;
  const char* en;
};
}  // namespace

// Looks the ship up again while the reference is empty, so a cube that starts before the ship
// still finds it later.
class_nave* girarCubo::nave() {
  if (!objNave) objNave = class_nave::deEscena();
  return objNave.get();
}

// Spinning adds to the angles the cube was placed with.
void girarCubo::awake() { CoordenadaActual = transform().eulerAngles(); }

void girarCubo::start() {
  luzRadiante = gameObject().getComponentInChildren<engine::Light>();
  if (luzRadiante) rangoluzRadiante = luzRadiante->range;
  fxToque = gameObject().getComponent<engine::AudioSource>();
  if (class_nave* n = nave()) {
    // The ship's exit flight: the animator on its "animacionSalida" child, else on the ship.
    GameObject* salida = nullptr;
    for (auto* t : n->transform().children())
      if (t->gameObject().name() == "animacionSalida") salida = &t->gameObject();
    if (salida) animator = salida->getComponent<engine::Animator>();
    if (!animator) animator = n->gameObject().getComponent<engine::Animator>();
  }
}

void girarCubo::update() {
  if (recogido_) return;
  float ahora = engine::Time::timef();
  // At most one degree per axis is added per update, so 60 frames a second turn the cube about 60
  // degrees a second.
  if (ahora >= deltaTimeGiro) {
    deltaTimeGiro = ahora + 0.001f;
    if (girarX) CoordenadaActual.x += 1.0f;
    if (girarY) CoordenadaActual.y += 1.0f;
    if (girarZ) CoordenadaActual.z += 1.0f;
    // Built from the kept angles, not read back from the transform, because a rotation can return
    // as different but equivalent Euler angles and make the spin jump.
    transform().setRotation(engine::eulerToQuat(CoordenadaActual));
  }
  if (luzRadiante && ahora >= deltaluzRadiante) {
    deltaluzRadiante = ahora + 0.01f;
    // Turns the pulse round before stepping, so the range swings between about 1 and its starting
    // value. From a start of 10 with a step of 0.5, a range of 10.5 turns back to 10.
    if (luzRadiante->range > rangoluzRadiante || luzRadiante->range < 1.0f) alternarluzRadiante = -alternarluzRadiante;
    luzRadiante->range += alternarluzRadiante * 0.5f;
  }
}

bool girarCubo::verReliquia(int n) {
  class_nave* s = nave();
  return s && boss_rules::verReliquia(*s, n);
}

void girarCubo::activarReliquia(int n) {
  if (class_nave* s = nave()) boss_rules::activarReliquia(*s, n);
}

bool girarCubo::desactivarHabilidad(const std::string& skills) {
  class_nave* s = nave();
  return s && boss_rules::desactivarHabilidad(*s, skills);
}

// The English name is tried only when the Spanish one removed nothing.
bool girarCubo::buscarSkills(const std::string& es, const std::string& en) {
  return desactivarHabilidad(es) || desactivarHabilidad(en);
}

void girarCubo::quitarHabilidadesTemporales() {
  class_nave* s = nave();
  if (!s) return;
  static const Temporal kTemporales[] = {
      {&class_nave::BombExpansivaII, &class_nave::bombExpansivaII, "BOMBA EXPANSIVA II", "EXPANSIVES BOMBS II"},
      {&class_nave::EmisionDaninaII, &class_nave::emisionDaninaII, "EMISION DESTRUCT. II", "HARMFUL EMISSION II"},
      {&class_nave::RepararEscudoI, &class_nave::repararEscudoI, "REPARAR ESCUDO I", "REPAIR SHIELD I"},
  };
  for (const Temporal& t : kTemporales) {
    if (!(s->*t.activa)()) continue;
    if (!desactivarHabilidad(t.es)) desactivarHabilidad(t.en);
    // Cleared even if neither name was found, so the skill's flag does not outlive this step.
    s->*t.bandera = false;
  }
  pasos_.push_back("temporales");
}

void girarCubo::activarAnimacionSalida() {
  // Recorded before the checks, so the step appears even when there is no animator to play.
  pasos_.push_back("salida");
  class_nave* s = nave();
  if (!s || !animator) {
    engine::logWarning("girarCubo: the ship has no exit animator");
    return;
  }
  animator->setEnabled(true);
  // The fly-out starts from where the ship is, facing as it faces.
  animator->transform().setPosition(s->transform().localPosition());
  animator->transform().setRotation(s->transform().rotation());
  animator->applyRootMotion = false;
  animator->setTrigger("salirPlanetaVolando");
  engine::logInfo("salirPlanetaVolando ");
  s->colocarCuerpo(s->transform().localPosition());
}

void girarCubo::pasarVariablesMapaPrincipal() {
  pasos_.push_back("valores");
  // A result of 0 means nothing on the ship took the message; that is just logged and the exit
  // goes on.
  if (class_nave* s = nave())
    if (s->gameObject().sendMessage("pasarValoresNaveAlsiguienteMenuPrincipal") == 0)
      engine::logInfo("girarCubo: no stage-end hand-over on the ship");
}

void girarCubo::onTriggerEnter(engine::Collider& other) { alTocar(other.gameObject()); }

void girarCubo::alTocar(GameObject& otro) {
  // One grant per cube, even when two ship colliders touch it in one step.
  if (recogido_ || otro.tag() != "nave") return;
  recogido_ = true;
  if (fxToque) fxToque->play();
  std::string obtenido = engine::toUpper(class_nave::textoIdioma("givepowerUpsEnemigo"));
  if (obtenido.empty()) obtenido = "YOU HAVE OBTAINED ";
  leyenda_ = obtenido + " \n    " + cadenaPoderBossEntrega + " !";
  glm::vec3 p = transform().position();
  glm::vec3 P{p.x, 0.0f, p.z};
  if (GameObject* q = engine::instantiate(engine::Template{"quemada"}, P, glm::quat(1, 0, 0, 0))) {
    // Without an active canvas the effect stays unparented.
    if (GameObject* canvas = escena::buscar("CanvasNumericos", escena::soloActivos)) q->transform().setParent(&canvas->transform(), false);
    q->transform().setLocalScale(glm::vec3(2.0f));
  }
  // The cube is shifted 12 units aside because the caption takes its position from the cube's
  // transform; afterwards the cube is parked far off at -100. P still holds the touch point.
  transform().setPosition({P.x - 12.0f, 0.0f, P.z});
  const engine::Color color{1.0f - 0.4f, 0.4f, 1.0f, 1.0f};  // 40 % from magenta to cyan
  mostrarCadena(leyenda_, transform(), color, 3.0, 20, true);
  transform().setPosition(glm::vec3(-100.0f));
  pasos_.push_back("reliquia");
  // The relic comes before the hand-over and the temporary skills go before it too, so the values
  // are passed on with both changes already made. Leaving the level must stay last.
  activarReliquia(tipoBoss);
  activarAnimacionSalida();
  quitarHabilidadesTemporales();
  pasarVariablesMapaPrincipal();
  engine::logInfo("salir del nivel");
  if (class_nave* s = nave()) s->salirDelNivel();
}

ENGINE_TYPE(girarCubo) {
  t.base<engine::Behaviour>();
  t.field("girarX", &girarCubo::girarX);
  t.field("girarY", &girarCubo::girarY);
  t.field("girarZ", &girarCubo::girarZ);
  t.field("tipoBoss", &girarCubo::tipoBoss);
  t.field("cadenaPoderBossEntrega", &girarCubo::cadenaPoderBossEntrega);
  t.op("pasarVariablesMapaPrincipal", &girarCubo::pasarVariablesMapaPrincipal);
}
