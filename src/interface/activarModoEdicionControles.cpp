#include "interface/activarModoEdicionControles.hpp"

#include "core/escena.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/Joystick.hpp"
#include "interface/posicionJoystick.hpp"
#include "interface/resetPosicionCruceta.hpp"

void activarModoEdicionControles::start() {
  if (auto* b = gameObject().getComponent<engine::ui::Button>()) b->onClick.addListener([this] { activaredicioncontroles(); });
}

void activarModoEdicionControles::activaredicioncontroles() {
  if (!MobileJoystick) MobileJoystick = escena::buscar("MobileJoystick");
  if (!fondoStick) fondoStick = escena::buscar("fondoStick");
  class resetPosicionCruceta* store = nullptr;
  if (resetPosicionCruceta) store = resetPosicionCruceta->getComponent<class resetPosicionCruceta>();
  if (!store) store = escena::buscarTipo<class resetPosicionCruceta>();
  if (store) store->activarControlesEdicion(true);
  // The joystick canvas holds the reset and OK buttons: shown in the edit mode even while the pause hides the stick.
  if (engine::GameObject* c = escena::buscar("MobileSingleStickControl"))
    if (auto* canvas = c->getComponent<engine::ui::Canvas>()) canvas->setEnabled(true);
  if (engine::GameObject* h = escena::buscar("soporteJoystick")) {
    h->transform().setParent(&transform(), true);
    // The handle shows where the stick rests now (the stick goes to handle + the handle's offset).
    auto* j = MobileJoystick ? MobileJoystick->getComponent<Joystick>() : nullptr;
    if (j) h->transform().setPosition(j->M_StartPos() - posicionJoystick::kDesfase);
  }
  mostrarImagenes(MobileJoystick.get(), false);
  mostrarImagenes(fondoStick.get(), false);
  resetPosicionCruceta::panelesLaterales(false);
}

ENGINE_TYPE(activarModoEdicionControles) {
  t.field("resetPosicionCruceta", &activarModoEdicionControles::resetPosicionCruceta);
  t.op("activaredicioncontroles", &activarModoEdicionControles::activaredicioncontroles);
}
