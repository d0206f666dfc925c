#pragma once
// Reading the text table on "objetoIdioma" without depending on its class:
// the table is the component of that object that has the field "IDIOMA"; each
// of its string fields is one player-visible text, named by its text key.
#include <optional>
#include <string>
#include <string_view>

#include "engine/object.hpp"

namespace tablaTextos {

// The text table of the scene (on the object "objetoIdioma"), or null.
engine::Component* buscar();
// The text table among the components of an object, or null.
engine::Component* enObjeto(const engine::GameObject& o);
// The text of a key; none when the table has no such string field.
std::optional<std::string> texto(const engine::Component& tabla, std::string_view clave);
// The text of a key, empty when missing.
std::string textoO(const engine::Component* tabla, std::string_view clave);
// The language code "IDIOMA" of the table.
std::string idioma(const engine::Component& tabla);
void fijarIdioma(engine::Component& tabla, const std::string& codigo);
// Fills every text for the code (the table's operation "ajustarIdioma"); false when it has none.
bool ajustarIdioma(engine::Component& tabla, const std::string& codigo);

}  // namespace tablaTextos
