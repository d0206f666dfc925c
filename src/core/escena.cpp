/*
 * Wraps the engine's world so that look-ups can be made with no world running: each checks
 * hayMundo first and returns null, an empty list or 0. The scene loads skip that check and go
 * straight to mundo(). The label helpers accept a null object.
 */
#include "core/escena.hpp"

#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"

namespace escena {

bool hayMundo() { return engine::World::exists(); }

engine::World& mundo() { return engine::World::current(); }

engine::GameObject* buscar(std::string_view nombre, Alcance alcance) {
  return hayMundo() ? mundo().find(nombre, alcance == conInactivos) : nullptr;
}

engine::GameObject* buscarTag(std::string_view tag, Alcance alcance) {
  return hayMundo() ? mundo().findWithTag(tag, alcance == conInactivos) : nullptr;
}

std::vector<engine::GameObject*> buscarTodosTag(std::string_view tag, Alcance alcance) {
  if (!hayMundo()) return {};
  return mundo().findAllWithTag(tag, alcance == conInactivos);
}

size_t contarTag(std::string_view tag, Alcance alcance) {
  if (!hayMundo()) return 0;
  // The list is shared by all calls, so this must not run on two threads at once. Its pointers are
  // not read after the size is taken.
  static std::vector<engine::GameObject*> lista;  // keeps its room from call to call
  mundo().findAllWithTag(tag, lista, alcance == conInactivos);
  return lista.size();
}

bool cargarEscena(std::string_view nombre) { return mundo().loadScene(nombre); }

bool cargarEscena(int indice) { return mundo().loadScene(indice); }

void ponerTexto(engine::GameObject* o, const std::string& texto) {
  if (!o) return;
  // An unchanged text is left as it is (no copy made).
  if (auto* t = o->getComponent<engine::ui::Text>(); t && t->text != texto) t->setText(texto);
}

void ponerTexto(const engine::Ref<engine::GameObject>& o, const std::string& texto) { ponerTexto(o.get(), texto); }

bool encendido(const engine::GameObject* o) {
  // A toggle decides even when its object is inactive; the active flag counts only without one.
  if (auto* t = o ? o->getComponent<engine::ui::Toggle>() : nullptr) return t->isOn();
  return o && o->activeSelf();
}

std::string leerTexto(const engine::GameObject* o) {
  auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
  return t ? t->text : std::string{};
}

}  // namespace escena
