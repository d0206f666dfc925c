/*
 * Finds the text table by the shape of its type rather than by its class, then reads and writes
 * its fields through the engine's type information. A failed lookup ends in null, nullopt, an
 * empty string or false, so the result of buscar can go straight into textoO, while the functions
 * that take a reference need a null check first.
 */
#include "ship/tablaTextos.hpp"

#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"

namespace tablaTextos {

engine::Component* enObjeto(const engine::GameObject& o) {
  for (auto& c : o.components())
    if (c->typeInfo() && c->typeInfo()->field("IDIOMA")) return c.get();
  return nullptr;
}

engine::Component* buscar() {
  if (!engine::World::exists()) return nullptr;
  engine::GameObject* o = engine::find("objetoIdioma");
  return o ? enObjeto(*o) : nullptr;
}

std::optional<std::string> texto(const engine::Component& tabla, std::string_view clave) {
  const engine::TypeInfo* ti = tabla.typeInfo();
  const engine::FieldInfo* f = ti ? ti->field(clave) : nullptr;
  if (!f) return std::nullopt;
  engine::CodecContext ctx;
  engine::Json j = f->get(tabla, ctx);
  // A field of another type counts as a missing key, so a number or a list is not turned into
  // text.
  if (!j.is_string()) return std::nullopt;
  return j.get<std::string>();
}

std::string textoO(const engine::Component* tabla, std::string_view clave) {
  if (!tabla) return {};
  return texto(*tabla, clave).value_or(std::string());
}

std::string idioma(const engine::Component& tabla) { return texto(tabla, "IDIOMA").value_or(std::string()); }

void fijarIdioma(engine::Component& tabla, const std::string& codigo) {
  // Writes the code alone and does not call the table's operation, unlike ajustarIdioma.
  const engine::FieldInfo* f = tabla.typeInfo() ? tabla.typeInfo()->field("IDIOMA") : nullptr;
  if (!f) return;
  engine::CodecContext ctx;
  f->set(tabla, engine::Json(codigo), ctx, true);
}

bool ajustarIdioma(engine::Component& tabla, const std::string& codigo) {
  const engine::Operation* op = tabla.typeInfo() ? tabla.typeInfo()->operation("ajustarIdioma") : nullptr;
  if (!op) return false;
  op->call(tabla, engine::Json(codigo));
  return true;
}

}  // namespace tablaTextos
