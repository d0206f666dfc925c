#include "interface/activarModoEdicionControles.hpp"

#include "core/escena.hpp"
#include "engine/ui/widgets.hpp"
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
  if (engine::GameObject* h = escena::buscar("soporteJoystick")) h->transform().setParent(&transform(), true);
  mostrarImagenes(MobileJoystick.get(), false);
  mostrarImagenes(fondoStick.get(), false);
}

ENGINE_TYPE(activarModoEdicionControles) {
  t.field("resetPosicionCruceta", &activarModoEdicionControles::resetPosicionCruceta);
  t.op("activaredicioncontroles", &activarModoEdicionControles::activaredicioncontroles);
}
