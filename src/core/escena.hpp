#pragma once
// How game code reaches the objects of its scene: by name or tag in the current
// world (inactive objects included), and the text of a label. Every look-up is
// null when there is no world or no such object.
#include <string>
#include <string_view>

#include "engine/object.hpp"

namespace escena {

// The object named (or at the path) `nombre` in the current world, inactive ones included.
engine::GameObject* buscar(std::string_view nombre);
// The first object tagged `tag` in the current world, inactive ones included.
engine::GameObject* buscarTag(std::string_view tag);

// Writes the text of a label (its text widget; nothing when it has none).
void ponerTexto(engine::GameObject* o, const std::string& texto);
void ponerTexto(const engine::Ref<engine::GameObject>& o, const std::string& texto);
// A switch's state: its toggle's when it has one, else whether the object is
// active itself (false for no object).
bool encendido(const engine::GameObject* o);

// The text of a label ("" when it has no text widget).
std::string leerTexto(const engine::GameObject* o);

}  // namespace escena
