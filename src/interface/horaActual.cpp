/*
 * Writes the caption alone at start, then caption and time together on whole seconds of game time.
 * The caption is taken in capitals from the scene's text table when it has the entry; otherwise
 * `carrera` stays as it was.
 */
#include "interface/horaActual.hpp"

#include <cstdio>

#include "core/escena.hpp"
#include "engine/text.hpp"
#include "interface/class_idiomas.hpp"

namespace {

std::tm ahoraLocal() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

}  // namespace

std::string horaActual::formato(const std::tm& t) {
  char b[16];
  // The remainders keep each number to two digits, so the text fits the buffer: 9, 5 and 7 give
  // "09:05:07".
  std::snprintf(b, sizeof b, "%02d:%02d:%02d", t.tm_hour % 100, t.tm_min % 100, t.tm_sec % 100);
  return b;
}

void horaActual::start() {
  if (!horaActualMenuPausa) horaActualMenuPausa = &gameObject();
  if (engine::GameObject* o = escena::buscar("objetoIdioma"))
    if (auto* tabla = o->getComponent<class_idiomas>())
      if (const std::string* c = tabla->campo("carrera")) carrera = engine::toUpper(*c);
  escena::ponerTexto(horaActualMenuPausa.get(), carrera);
}

void horaActual::fixedUpdate() {
  if (!engine::Time::isMultipleOf(1.0)) return;
  escena::ponerTexto(horaActualMenuPausa.get(), carrera + formato(reloj ? reloj() : ahoraLocal()));
}

ENGINE_TYPE(horaActual) {
  t.field("horaActualMenuPausa", &horaActual::horaActualMenuPausa);
  t.field("carrera", &horaActual::carrera, engine::NotStored);
}
