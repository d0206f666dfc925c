#include "interface/etiquetaIdioma.hpp"

#include "core/escena.hpp"
#include "engine/settings.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"

std::string etiquetaIdioma::idiomaActual() {
  if (engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos))
    if (auto* tabla = o->getComponent<class_idiomas>(); tabla && !tabla->IDIOMA.empty()) return tabla->IDIOMA;
  if (auto code = idiomaTraido()) return *code;
  return engine::settings().getString("IdiomaElegido", "en");
}

void etiquetaIdioma::start() {
  auto* label = gameObject().getComponent<engine::ui::Text>();
  if (!label) return;
  const std::string& texto = idiomaActual() == "es" ? es : en;
  if (!texto.empty()) label->setText(texto);
}

ENGINE_TYPE(etiquetaIdioma) {
  t.field("en", &etiquetaIdioma::en);
  t.field("es", &etiquetaIdioma::es);
}
