#pragma once
// How game code reaches its world: the world itself, the objects of its scene by
// name, tag or component type (inactive objects included unless asked), scene
// loads, and the text of a label. Every look-up is null (or empty) when there is
// no world or no such object. Only this file's source calls the engine's world
// accessors; game code asks here.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.hpp"
#include "engine/world.hpp"

namespace escena {

// Where a look-up searches: every object of the world, or the active ones only.
enum Alcance { conInactivos, soloActivos };

// True while a world runs.
bool hayMundo();
// The running world (with none running, an empty stand-in: it finds nothing).
engine::World& mundo();

// The object named (or at the path) `nombre`.
engine::GameObject* buscar(std::string_view nombre, Alcance alcance = conInactivos);
// The first object tagged `tag`, in creation order.
engine::GameObject* buscarTag(std::string_view tag, Alcance alcance = conInactivos);
// Every object tagged `tag`, in creation order.
std::vector<engine::GameObject*> buscarTodosTag(std::string_view tag, Alcance alcance = conInactivos);
// How many objects are tagged `tag` (the size of `buscarTodosTag`, without a list made each time).
size_t contarTag(std::string_view tag, Alcance alcance = conInactivos);

// The first component of type T in the world, in creation order.
template <class T>
T* buscarTipo(Alcance alcance = conInactivos) {
  return hayMundo() ? mundo().findObjectOfType<T>(alcance == conInactivos) : nullptr;
}
// Every component of type T in the world, in creation order.
template <class T>
std::vector<T*> buscarTodosTipo(Alcance alcance = conInactivos) {
  return hayMundo() ? mundo().findObjectsOfType<T>(alcance == conInactivos) : std::vector<T*>{};
}

// Loads the scene `nombre` (or at build index `indice`) in place of the current
// one (at the end of the step when asked inside one); false when there is no such scene.
bool cargarEscena(std::string_view nombre);
bool cargarEscena(int indice);

// Writes the text of a label (its text widget; nothing when it has none).
void ponerTexto(engine::GameObject* o, const std::string& texto);
void ponerTexto(const engine::Ref<engine::GameObject>& o, const std::string& texto);
// A switch's state: its toggle's when it has one, else whether the object is
// active itself (false for no object).
bool encendido(const engine::GameObject* o);

// The text of a label ("" when it has no text widget).
std::string leerTexto(const engine::GameObject* o);

}  // namespace escena
