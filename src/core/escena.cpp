#include "core/escena.hpp"

#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"

namespace escena {

engine::GameObject* buscar(std::string_view nombre) {
  return engine::World::exists() ? engine::World::current().find(nombre, true) : nullptr;
}

engine::GameObject* buscarTag(std::string_view tag) {
  return engine::World::exists() ? engine::World::current().findWithTag(tag, true) : nullptr;
}

void ponerTexto(engine::GameObject* o, const std::string& texto) {
  if (!o) return;
  if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(texto);
}

void ponerTexto(const engine::Ref<engine::GameObject>& o, const std::string& texto) { ponerTexto(o.get(), texto); }

bool encendido(const engine::GameObject* o) {
  if (auto* t = o ? o->getComponent<engine::ui::Toggle>() : nullptr) return t->isOn();
  return o && o->activeSelf();
}

std::string leerTexto(const engine::GameObject* o) {
  auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
  return t ? t->text : std::string{};
}

}  // namespace escena
