#include "interface/activarModoEdicionControles.hpp"

#include "engine/ui/widgets.hpp"
#include "interface/resetPosicionCruceta.hpp"

void activarModoEdicionControles::start() {
  if (auto* b = gameObject().getComponent<engine::ui::Button>()) b->onClick.addListener([this] { activaredicioncontroles(); });
}

void activarModoEdicionControles::activaredicioncontroles() {
  auto& w = engine::World::current();
  if (!MobileJoystick) MobileJoystick = w.find("MobileJoystick", true);
  if (!fondoStick) fondoStick = w.find("fondoStick", true);
  class resetPosicionCruceta* store = nullptr;
  if (resetPosicionCruceta) store = resetPosicionCruceta->getComponent<class resetPosicionCruceta>();
  if (!store) store = w.findObjectOfType<class resetPosicionCruceta>(true);
  if (store) store->activarControlesEdicion(true);
  if (engine::GameObject* h = w.find("soporteJoystick", true)) h->transform().setParent(&transform(), true);
  mostrarImagenes(MobileJoystick.get(), false);
  mostrarImagenes(fondoStick.get(), false);
}

ENGINE_TYPE(activarModoEdicionControles) {
  t.field("resetPosicionCruceta", &activarModoEdicionControles::resetPosicionCruceta);
  t.op("activaredicioncontroles", &activarModoEdicionControles::activaredicioncontroles);
}
