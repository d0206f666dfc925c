/*
 * Keeps the on-screen stick's rest position: reads it from the settings, fits it to the screen,
 * hands it to the stick, its Joystick and its background, and writes it back. Instance methods
 * first call buscarObjetos to fill their empty references, while the static ones look objects up
 * by name on each call and so work without an instance. Edit mode ends in devolverCanvasJoystick,
 * which puts the stick back at rest and only then stores its position.
 */
#include "interface/resetPosicionCruceta.hpp"

#include <algorithm>
#include <functional>

#include <glm/common.hpp>

#include "core/escena.hpp"
#include "engine/screen.hpp"
#include "engine/settings.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/Joystick.hpp"

namespace {
engine::GameObject* buscar(const char* nombre) { return escena::buscar(nombre); }
}  // namespace

// Only the Graphic components are switched, so the active flag of the object and its children
// stays as it was.
void mostrarImagenes(engine::GameObject* o, bool on) {
  if (!o) return;
  for (auto* g : o->getComponentsInChildren<engine::ui::Graphic>(true)) g->setEnabled(on);
}

// Only empty references are looked up, so repeated calls are cheap and an object missing at one
// call can still be found at a later one. The stick has to be resolved before joy, which is taken
// from it.
void resetPosicionCruceta::buscarObjetos() {
  if (!MobileJoystickx) MobileJoystickx = buscar("MobileJoystick");
  if (!joy && MobileJoystickx) joy = MobileJoystickx->getComponent<Joystick>();
  if (!MobileJoystick) MobileJoystick = buscar("soporteJoystick");
  if (!resetPosicionCrucetas) resetPosicionCrucetas = buscar("resetPosicionCruceta");
  if (!okControles) okControles = buscar("okControles");
  if (!fondoStick) fondoStick = buscar("fondoStick");
}

void resetPosicionCruceta::awake() {
  buscarObjetos();
  activarControlesEdicion(false);
  if (MobileJoystick) {
    positionInicialFondoMobile = MobileJoystick->transform().position();
    engine::logInfo("MobileJoystick position Inicial: ", joystick::textoVector(positionInicialFondoMobile));
  }
}

void resetPosicionCruceta::start() {
  // The edit mode's two buttons.
  auto alPulsar = [](engine::GameObject* o, std::function<void()> f) {
    // An object that is absent or has no Button is skipped, and its action is simply not
    // connected.
    if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr) b->onClick.addListener(std::move(f));
  };
  alPulsar(resetPosicionCrucetas.get(), [this] { reiniciarPosicion(); });
  // Confirmed in the pause menu, the stick shows again with the game.
  alPulsar(okControles.get(), [] {
    devolverCanvasJoystick();
    // Has to follow devolverCanvasJoystick, which enables the canvas; in the other order the stick
    // would stay visible during the pause.
    if (enPausa && enPausa()) mostrarStick(false);
  });
}

// An absent key reads as 0, so a missing layout and a stored (0, 0, 0) both give the default with
// *guardado false. One NaN or infinite coordinate discards all three, while (300, 0, 0) counts as
// stored.
glm::vec3 resetPosicionCruceta::leerLayout(bool* guardado) {
  auto& s = engine::settings();
  const glm::vec3 v{s.getFloat("PosCrucetaX", 0.0f), s.getFloat("PosCrucetaY", 0.0f), s.getFloat("PosCrucetaZ", 0.0f)};
  const bool hay = std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && v != glm::vec3(0.0f);
  if (guardado) *guardado = hay;
  return hay ? v : kPorDefecto;
}

// Clamps x and y and leaves z alone. On an 800 x 600 screen with a half size of (100, 100), the
// point (750, 50) becomes (700, 100).
glm::vec3 resetPosicionCruceta::dentroDePantalla(glm::vec3 v, glm::vec2 pantalla, glm::vec2 medio) {
  // Written as a negated comparison so that a NaN size is caught along with zero and negative
  // ones.
  if (!(pantalla.x > 0.0f) || !(pantalla.y > 0.0f)) return v;
  // The margin is capped at half the screen because std::clamp needs its lower bound not to exceed
  // the upper one. With a width of 100 and a margin of 80 it becomes 50, and the stick lands in
  // the centre.
  medio = glm::min(glm::max(medio, glm::vec2(0.0f)), pantalla * 0.5f);
  v.x = std::clamp(v.x, medio.x, pantalla.x - medio.x);
  v.y = std::clamp(v.y, medio.y, pantalla.y - medio.y);
  return v;
}

void resetPosicionCruceta::cargarCruceta() {
  buscarObjetos();
  bool guardado = false;
  glm::vec3 v = leerLayout(&guardado);
  if (guardado)
    engine::logInfo("cargar position: ", joystick::textoVector(v));
  else
    engine::logInfo("no hay valores para la cruceta");
  // The default layout is in canvas units, so the stick keeps its margin from the corner in a
  // larger window; the stored one is in pixels and is kept on the screen.
  const engine::ui::Canvas* canvas = MobileJoystickx ? engine::ui::canvasOf(*MobileJoystickx) : nullptr;
  const float escala = canvas ? canvas->scaleFactor() : 1.0f;
  // leerLayout returns the default unscaled, so it is replaced here; a scale of 2 gives (300, 400,
  // 0).
  if (!guardado) v = kPorDefecto * escala;
  glm::vec2 medio{0.0f};
  // The background's size is in canvas units, so it is scaled to pixels before the comparison with
  // the screen size. Without a background the margin stays 0.
  if (auto* r = fondoStick ? fondoStick->getComponent<engine::ui::RectTransform>() : nullptr) medio = r->size() * escala * 0.5f;
  v = dentroDePantalla(v, {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}, medio);
  if (MobileJoystickx) MobileJoystickx->transform().setPosition(v);
  // reiniciarPosicion and devolverCanvasJoystick read this value back to place the stick.
  if (joy) joy->M_StartPos(v);
  if (fondoStick) fondoStick->transform().setPosition(v);
}

void resetPosicionCruceta::salvarCruceta() {
  buscarObjetos();
  salvarLayoutDe(MobileJoystickx.get());
}

void resetPosicionCruceta::salvarLayoutDe(engine::GameObject* stick) {
  if (!stick) return;
  const glm::vec3 p = stick->transform().position();
  auto& s = engine::settings();
  s.setFloat("PosCrucetaX", p.x);
  s.setFloat("PosCrucetaY", p.y);
  s.setFloat("PosCrucetaZ", p.z);
  engine::logInfo("salvar position: ", joystick::textoVector(p));
  s.save();
}

// The handle keeps its object active and loses only its images, while the reset and OK buttons are
// switched as whole objects.
void resetPosicionCruceta::activarControlesEdicion(bool b) {
  buscarObjetos();
  mostrarImagenes(MobileJoystick.get(), b);
  if (resetPosicionCrucetas) resetPosicionCrucetas->setActive(b);
  if (okControles) okControles->setActive(b);
}

// Moves the objects without writing the settings; the position is stored by a later salvarCruceta
// or devolverCanvasJoystick.
void resetPosicionCruceta::reiniciarPosicion() {
  buscarObjetos();
  if (!joy) return;
  if (MobileJoystick) MobileJoystick->transform().setPosition(joy->resetPosicion);
  // Comes before the M_StartPos() reads below, which place the stick and background at the value
  // it leaves.
  joy->resetearCruceta();
  // The stick and its background follow the rest position at once.
  if (MobileJoystickx) MobileJoystickx->transform().setPosition(joy->M_StartPos());
  if (fondoStick) fondoStick->transform().setPosition(joy->M_StartPos());
}

void resetPosicionCruceta::devolverCanvasJoystick() {
  engine::GameObject* canvas = buscar("MobileSingleStickControl");
  engine::GameObject* stick = buscar("MobileJoystick");
  engine::GameObject* fondo = buscar("fondoStick");
  if (canvas) {
    if (auto* c = canvas->getComponent<engine::ui::Canvas>()) c->setEnabled(true);
    if (fondo) fondo->transform().setParent(&canvas->transform(), true);
    if (stick) stick->transform().setParent(&canvas->transform(), true);
  }
  mostrarImagenes(stick, true);
  mostrarImagenes(fondo, true);
  if (stick) {
    // The stick moves first because the background then copies its position. A stick without a
    // Joystick stays where it is, and that place is what gets stored at the end.
    if (auto* j = stick->getComponent<Joystick>()) stick->transform().setPosition(j->M_StartPos());
    if (fondo) fondo->transform().setPosition(stick->transform().position());
  }
  // The edit handle goes back under the canvas, hidden, with its reset button.
  if (engine::GameObject* h = buscar("soporteJoystick")) {
    // The handle gets the canvas's parent, which makes it a sibling of the canvas; when the canvas
    // has no parent the handle is not moved.
    if (canvas && canvas->transform().parent()) h->transform().setParent(canvas->transform().parent(), true);
    mostrarImagenes(h, false);
  }
  if (engine::GameObject* r = buscar("resetPosicionCruceta")) r->setActive(false);
  if (engine::GameObject* ok = buscar("okControles")) ok->setActive(false);
  panelesLaterales(true);
  // Last, so that the stored position is the rest position set above and not the place the stick
  // had on entry.
  salvarLayoutDe(stick);
}

void resetPosicionCruceta::mostrarStick(bool on) {
  engine::GameObject* mando = escena::buscar("MobileSingleStickControl");
  if (auto* c = mando ? mando->getComponent<engine::ui::Canvas>() : nullptr) c->setEnabled(on);
}

void resetPosicionCruceta::panelesLaterales(bool on) {
  for (const char* nombre : {"opcionesStatus", "fondoCajaElementos", "cajaElementos"})
    if (engine::GameObject* o = escena::buscar(nombre)) o->setActive(on);
}

ENGINE_TYPE(resetPosicionCruceta) {
  t.field("joy", &resetPosicionCruceta::joy, engine::NotStored);
  t.op("cargarCruceta", &resetPosicionCruceta::cargarCruceta);
  t.op("salvarCruceta", &resetPosicionCruceta::salvarCruceta);
  t.op("reiniciarPosicion", &resetPosicionCruceta::reiniciarPosicion);
}
