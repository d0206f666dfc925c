/*
 * Picks a label's text by language at start and again on each `traducir` call. A dropdown is
 * handled first and uses only the `en`/`es` pair, even if a key is set; a text label with a key
 * reads the scene's table instead. For the pair, any code other than "es" selects English, and an
 * empty text leaves the widget unchanged.
 */
#include "interface/etiquetaIdioma.hpp"

#include "core/escena.hpp"
#include "core/idiomaJuego.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"

namespace {

const class_idiomas* tablaDeEscena() {
  engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos);
  return o ? o->getComponent<class_idiomas>() : nullptr;
}

}  // namespace

std::string etiquetaIdioma::idiomaActual() {
  if (const class_idiomas* tabla = tablaDeEscena(); tabla && !tabla->IDIOMA.empty()) return tabla->IDIOMA;
  if (auto code = idiomaTraido()) return *code;
  return idiomaJuego::elegido();
}

void etiquetaIdioma::start() { traducir(); }

void etiquetaIdioma::traducir() {
  if (auto* lista = gameObject().getComponent<engine::ui::Dropdown>()) {
    traducirOpciones(*lista);
    return;
  }
  auto* label = gameObject().getComponent<engine::ui::Text>();
  if (!label) return;
  if (!clave.empty()) {
    const class_idiomas* tabla = tablaDeEscena();
    const std::string* texto = tabla ? tabla->campo(clave) : nullptr;
    if (!texto) {
      engine::logWarning("etiquetaIdioma on \"", gameObject().name(), "\": ",
                         tabla ? "unknown text key \"" + clave + "\"" : std::string("no text table in the scene"),
                         "; the label keeps its text");
      return;
    }
    if (!texto->empty()) label->setText(*texto);
    return;
  }
  const std::string& texto = idiomaActual() == "es" ? es : en;
  if (!texto.empty()) label->setText(texto);
}

void etiquetaIdioma::traducirOpciones(engine::ui::Dropdown& lista) {
  const std::string& texto = idiomaActual() == "es" ? es : en;
  if (texto.empty()) return;
  std::vector<std::string> opciones;
  // Splits on "|" and keeps empty pieces: "A||B" gives "A", "" and "B". The last piece has no
  // separator after it, so the loop ends inside.
  for (size_t desde = 0;;) {
    size_t hasta = texto.find('|', desde);
    opciones.push_back(texto.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde));
    if (hasta == std::string::npos) break;
    desde = hasta + 1;
  }
  // The index is read before the list is cleared, then put back without notifying, so a
  // translation does not count as a user's choice.
  const int elegida = lista.value();
  lista.clearOptions();
  lista.addOptions(opciones);
  lista.setValueWithoutNotify(elegida);
  lista.refreshShownValue();
}

ENGINE_TYPE(etiquetaIdioma) {
  t.field("clave", &etiquetaIdioma::clave);
  t.field("en", &etiquetaIdioma::en);
  t.field("es", &etiquetaIdioma::es);
  t.op("traducir", &etiquetaIdioma::traducir);
}
