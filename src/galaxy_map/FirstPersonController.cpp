/*
 * Turns look and stick input into the flight of a cockpit and poses the cockpit's parts to match.
 * update() only turns: yaw goes to this object, pitch to the camera. fixedUpdate() reads that
 * pitch back through inclinacion(), builds a velocity for each axis, limits it to the box in
 * Limite and moves the object. awake() has to run first, because it records the rest poses and
 * finds the camera both of them use. PausaManual halts both, and presionTurbo carries the turbo
 * state from step to step.
 */
#include "galaxy_map/FirstPersonController.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "galaxy_map/cabina_rules.hpp"
#include "lab/activarTurboConSkill.hpp"

namespace {

void activar(const engine::Ref<engine::GameObject>& o, bool a) {
  if (engine::GameObject* g = o.get()) g->setActive(a);
}
void angulos(const engine::Ref<engine::GameObject>& o, const glm::vec3& e) {
  if (engine::GameObject* g = o.get()) g->transform().setLocalEulerAngles(e);
}

// Pedal rest angles.
constexpr glm::vec3 kPedalIzquierdo{0.0f, 90.0f, 36.0f};
// The 321 here and the 36 above are written out again in fixedUpdate() as the start of the pedal
// travel, so change them together or the pedals jump when flight starts.
constexpr glm::vec3 kPedalDerecho{321.0f, 180.0f, 0.0f};

}  // namespace

std::string textoCabina(float speed, const glm::vec3& p) {
  return engine::toUpper("Veloc.: " + engine::formatNumber(speed, "F1")) +
         engine::toUpper("\nX:" + engine::formatNumber(p.x, "F0") + " Y:" + engine::formatNumber(p.y, "F0") +
                         " Z:" + engine::formatNumber(p.z, "F0"));
}

engine::AudioSource* FirstPersonController::audio() const { return gameObject().getComponent<engine::AudioSource>(); }

// Reads the camera's transform rather than pitch_, so flight follows the angle the camera really
// has.
float FirstPersonController::inclinacion() const {
  engine::GameObject* c = camara.get();
  return c ? c->transform().localEulerAngles().x : 0.0f;
}

bool FirstPersonController::turboDisponible() const {
  // The turbo waits for its control: a map whose turbo button waits for the
  // skill "TURBO I" has no turbo until the skill is owned.
  const engine::GameObject* i = imagenTurbo.get();
  // With no turbo image, or an image without this component, the turbo counts as available; only a
  // control that is present and not activado blocks it.
  const auto* control = i ? i->getComponent<activarTurboConSkill>() : nullptr;
  return !control || control->activado;
}

void FirstPersonController::awake() {
  // Only the lever's y angle survives from this pose: fixedUpdate() overwrites x and z before it
  // writes the lever back.
  if (engine::GameObject* p = palancaCambios.get()) vectorPalancaRotaciones = p->transform().localEulerAngles();
  if (engine::GameObject* b = botonTurbo.get()) {
    botonTurboSoltar = b->transform().localPosition();
    // Pressed, the button dips along z and keeps its own x and y.
    botonTurboPresionar = {botonTurboSoltar.x, botonTurboSoltar.y, 0.9f};
  }
  if (engine::GameObject* i = imagenTurbo.get()) imagenTurboPresionar = i->getComponent<engine::ui::Image>();
  if (!camara) {
    if (engine::Transform* t = transform().find("FirstPersonCharacter")) camara = &t->gameObject();
  }
  yaw_ = transform().localEulerAngles().y;
  if (engine::GameObject* c = camara.get()) {
    // The limit in update() is symmetric around 0, so angles above 180 become negative: 350 is
    // stored as -10, whereas 350 itself would be clamped to 80 on the first look.
    float p = c->transform().localEulerAngles().x;
    pitch_ = p > 180.0f ? p - 360.0f : p;
  }
}

void FirstPersonController::start() {
  activar(entornoGalaxia, true);
  if (auto* e = estrellasMovimiento.get()) e->gameObject().setActive(true);
  if (auto* e = estrellasMovimientoAtras.get()) e->gameObject().setActive(true);
  if (auto* s = paraEquisX.get()) s->setValueWithoutNotify(XSensitivity);
  if (auto* s = paraEquisY.get()) s->setValueWithoutNotify(YSensitivity);
}

void FirstPersonController::XsensitivityM() {
  if (auto* s = paraEquisX.get()) XSensitivity = s->value();
}
void FirstPersonController::YsensitivityM() {
  if (auto* s = paraEquisY.get()) YSensitivity = s->value();
}

void FirstPersonController::update() {
  if (PausaManual) return;
  // The mouse looks while its right button is held; a controller's right stick always does.
  float mx = engine::Input::controllerAxis(engine::ControllerAxis::RightX);
  float my = engine::Input::controllerAxis(engine::ControllerAxis::RightY);
  if (engine::Input::getMouseButton(1)) {
    mx = engine::Input::getAxis("Mouse X");
    my = engine::Input::getAxis("Mouse Y");
  }
  if (mx == 0.0f && my == 0.0f) return;
  // The look lives in yaw_ and pitch_, so a turn applied to the transforms elsewhere is lost on
  // the next look input. Pitch grows downward, hence the minus: at 78 degrees with my = -3 and a
  // sensitivity of 2, the sum is 84 and the limit makes it 80.
  yaw_ += mx * XSensitivity;
  pitch_ = std::clamp(pitch_ - my * YSensitivity, -limiteInclinacion, limiteInclinacion);
  // Both angles accumulate, so one non-finite input would spoil the frames after it; falling back
  // to 0 lets the look recover.
  if (!std::isfinite(yaw_)) yaw_ = 0.0f;
  if (!std::isfinite(pitch_)) pitch_ = 0.0f;
  transform().setLocalEulerAngles({0.0f, yaw_, 0.0f});
  if (engine::GameObject* c = camara.get()) c->transform().setLocalEulerAngles({pitch_, 0.0f, 0.0f});
}

void FirstPersonController::PlayTurboSound() {
  engine::AudioSource* a = audio();
  // fixedUpdate() calls this on each turbo step, so a running sound is left alone; otherwise the
  // clip would keep restarting.
  if (!a || a->isPlaying()) return;
  a->clip = turboSound;
  a->play();
}

void FirstPersonController::StopTurboSound() {
  engine::AudioSource* a = audio();
  if (!a) return;
  a->clip = turboSound;
  a->stop();
}

void FirstPersonController::actualizarEtiquetas(float speed) {
  if (engine::ui::Text* t = infoNavePantalla.get()) t->setText(textoCabina(speed, transform().position()));
}

void FirstPersonController::fixedUpdate() {
  if (PausaManual) return;
  const float ahora = engine::Time::timef();
  // deltaTiempo holds the earliest time for the next step, not a duration: a step at 2.000 sets it
  // to 2.010, and one arriving at 2.005 is dropped.
  if (ahora < deltaTiempo) return;
  deltaTiempo = ahora + 0.01f;

  // 1. Stick and turbo. The turbo toggles once per press, never while held.
  m_Input = {engine::Input::getAxis("Horizontal3"), engine::Input::getAxis("Vertical3")};
  // Only shortens: a diagonal (1, 1) becomes about (0.71, 0.71), no stronger than a straight push,
  // while (0.5, 0) keeps its half strength.
  if (glm::length(m_Input) > 1.0f) m_Input = glm::normalize(m_Input);
  bool apagadoAhora = false;
  if (engine::Input::getButtonDown("acelerar") && turboDisponible()) {
    presionTurbo = !presionTurbo;
    // Marks the step that switches the turbo off: the speed below stays at m_RunSpeed for this
    // step and drops to m_WalkSpeed on the next.
    apagadoAhora = !presionTurbo;
    if (engine::ui::Image* img = imagenTurboPresionar.get())
      img->sprite = engine::Sprite::load(presionTurbo ? "imagenes/buttonAcceleratorHundido2" : "imagenes/buttonAccelerator2");
    activar(luzPalancaTurboTurbo, presionTurbo);
  }
  if (engine::GameObject* b = botonTurbo.get())
    b->transform().setLocalPosition(presionTurbo ? botonTurboPresionar : botonTurboSoltar);
  for (auto* e : {estrellasMovimiento.get(), estrellasMovimientoAtras.get()})
    if (e) e->simulationSpeed = presionTurbo ? 2.0f : 1.0f;
  if (presionTurbo) PlayTurboSound();
  else StopTurboSound();
  const float speed = presionTurbo || apagadoAhora ? m_RunSpeed : m_WalkSpeed;

  // 2. The wanted direction along the camera's pitch.
  const float p = inclinacion();
  const float s = cabina::senoInclinacion(p);
  const engine::Transform& tr = transform();
  const glm::vec3 deseada = cabina::direccionDeseada(p, m_Input, tr.forward(), tr.right(), tr.up());

  // 3. Buttons.
  if (engine::Input::getButtonDown("entrarMundo"))
    if (engine::AudioSource* a = audio()) a->volume = 0.0f;
  if (engine::Input::getButtonDown("menuPausa")) {
    activar(menuPausaPlanetas, true);
    activar(DualTouchControls_nuevos, false);  // the menu's resume switches it back on
    activar(canvasPlanetario, false);
    // The rest of this step still runs; from the next one update() and fixedUpdate() return at
    // once until the flag is cleared.
    PausaManual = true;
  }
  if (engine::Input::getButtonDown("SeleccionarCamara"))
    if (engine::Camera* c = camTop.get()) c->enabled = !c->enabled;

  // 4. Vertical speed at rest unless climbing or diving.
  float vy = 0.0f;
  // Both pedals return to rest first, so that at most one of them is displaced in a step.
  angulos(zapatoIzquierdo, kPedalIzquierdo);
  angulos(zapatoDerecho, kPedalDerecho);

  // 5. Forward and back.
  float profundidad = 0.0f;
  if (m_Input.y > 0.0f) {
    profundidad = deseada.z;
    angulos(avionRadar, {0, 0, 0});
    vectorPalancaRotaciones.x = -10.0f * m_Input.y;
    if (auto* e = estrellasMovimiento.get()) e->gameObject().setActive(true);
    if (auto* e = estrellasMovimientoAtras.get()) e->gameObject().setActive(false);
    vy = deseada.y * speed;
    // The pedal travel grows with |s|: at 0.5 the right pedal stands at 335.5 degrees, or the left
    // at 18, and at 1 they reach 350 and 0.
    if (p <= 90.0f) angulos(zapatoDerecho, {321.0f + 29.0f * std::fabs(s), 180.0f, 0.0f});
    else angulos(zapatoIzquierdo, {0.0f, 90.0f, 36.0f - 36.0f * std::fabs(s)});
  } else if (m_Input.y < 0.0f) {
    profundidad = deseada.z;
    angulos(avionRadar, {180, 0, 0});
    vectorPalancaRotaciones.x = -10.0f * m_Input.y;
    if (auto* e = estrellasMovimientoAtras.get()) e->gameObject().setActive(true);
    if (auto* e = estrellasMovimiento.get()) e->gameObject().setActive(false);
    activar(luzcabina, true);
    vy = -(deseada.y * speed);
  } else {
    activar(luzcabina, false);
    vectorPalancaRotaciones.x = 0.0f;
    if (auto* e = estrellasMovimiento.get()) e->gameObject().setActive(false);
    if (auto* e = estrellasMovimientoAtras.get()) e->gameObject().setActive(false);
  }
  // These replace the climb that came from the pitch instead of adding to it, and they work with
  // the stick at rest. Held together, "arriba" wins.
  if (engine::Input::getButton("arriba")) vy = speed;
  else if (engine::Input::getButton("abajo")) vy = -speed;

  // 6. Sideways.
  float lado = 0.0f;
  // Runs after the forward and back step, so in diagonal flight the radar plane shows the sideways
  // pose. With the stick at rest it keeps its last pose.
  if (m_Input.x > 0.0f) {
    lado = deseada.x;
    angulos(avionRadar, {0, 0, -90});
    vectorPalancaRotaciones.z = 10.0f * m_Input.x;
  } else if (m_Input.x < 0.0f) {
    lado = deseada.x;
    angulos(avionRadar, {0, 0, 90});
    vectorPalancaRotaciones.z = 10.0f * m_Input.x;
  } else {
    vectorPalancaRotaciones.z = 0.0f;
  }
  angulos(palancaCambios, vectorPalancaRotaciones);

  // 7. The flight box, on every side.
  engine::Transform& t = transform();
  glm::vec3 pos = t.localPosition();
  // Each axis is checked against its own limits together with the velocity it wants. One corrected
  // axis is enough to write back all three positions.
  const cabina::Eje ex = cabina::ejeCaja(pos.x, Limite.xMin, Limite.xMax, lado * speed);
  const cabina::Eje ey = cabina::ejeCaja(pos.y, Limite.yMin, Limite.yMax, vy);
  const cabina::Eje ez = cabina::ejeCaja(pos.z, Limite.zMin, Limite.zMax, profundidad * speed);
  if (ex.corregida || ey.corregida || ez.corregida) t.setLocalPosition({ex.posicion, ey.posicion, ez.posicion});
  velocidad = {ex.velocidad, ey.velocidad, ez.velocidad};

  // 8. Readout, 9. move.
  actualizarEtiquetas(velocidad.z);
  const glm::vec3 delta = velocidad * engine::Time::deltaTimef();
  // The velocity is per second, hence the scaling by the step time. Without a character controller
  // the position is set directly.
  if (auto* cc = gameObject().getComponent<engine::CharacterController>()) cc->move(delta);
  else t.setLocalPosition(t.localPosition() + delta);
}

ENGINE_TYPE(FirstPersonController) {
  t.field("Limite", &FirstPersonController::Limite);
  t.field("turboSound", &FirstPersonController::turboSound);
  t.field("imagenTurbo", &FirstPersonController::imagenTurbo, engine::NotStored);
  t.field("botonTurbo", &FirstPersonController::botonTurbo, engine::NotStored);
  t.field("presionTurbo", &FirstPersonController::presionTurbo);
  t.field("luzPalancaTurboTurbo", &FirstPersonController::luzPalancaTurboTurbo, engine::NotStored);
  t.field("palancaCambios", &FirstPersonController::palancaCambios, engine::NotStored);
  t.field("zapatoDerecho", &FirstPersonController::zapatoDerecho, engine::NotStored);
  t.field("zapatoIzquierdo", &FirstPersonController::zapatoIzquierdo, engine::NotStored);
  t.field("avionRadar", &FirstPersonController::avionRadar, engine::NotStored);
  t.field("luzcabina", &FirstPersonController::luzcabina, engine::NotStored);
  t.field("estrellasMovimiento", &FirstPersonController::estrellasMovimiento, engine::NotStored);
  t.field("estrellasMovimientoAtras", &FirstPersonController::estrellasMovimientoAtras, engine::NotStored);
  t.field("entornoGalaxia", &FirstPersonController::entornoGalaxia, engine::NotStored);
  t.field("camTop", &FirstPersonController::camTop, engine::NotStored);
  t.field("infoNavePantalla", &FirstPersonController::infoNavePantalla, engine::NotStored);
  t.field("menuPausaPlanetas", &FirstPersonController::menuPausaPlanetas, engine::NotStored);
  t.field("DualTouchControls_nuevos", &FirstPersonController::DualTouchControls_nuevos, engine::NotStored);
  t.field("canvasPlanetario", &FirstPersonController::canvasPlanetario, engine::NotStored);
  t.field("paraEquisX", &FirstPersonController::paraEquisX, engine::NotStored);
  t.field("paraEquisY", &FirstPersonController::paraEquisY, engine::NotStored);
  t.field("PausaManual", &FirstPersonController::PausaManual);
  t.field("camara", &FirstPersonController::camara, engine::NotStored);
  t.field("m_WalkSpeed", &FirstPersonController::m_WalkSpeed);
  t.field("m_RunSpeed", &FirstPersonController::m_RunSpeed);
  t.field("XSensitivity", &FirstPersonController::XSensitivity);
  t.field("YSensitivity", &FirstPersonController::YSensitivity);
  t.op("XsensitivityM", &FirstPersonController::XsensitivityM);
  t.op("YsensitivityM", &FirstPersonController::YsensitivityM);
  t.op("setPausaManual", &FirstPersonController::setPausaManual);
  t.op("PlayTurboSound", &FirstPersonController::PlayTurboSound);
  t.op("StopTurboSound", &FirstPersonController::StopTurboSound);
}
