/*
 * Resolves the label names once at start, skipping those without a text component, then switches
 * its own image on or off after every frame's updates.
 */
#include "interface/fondoTexto.hpp"

#include "core/escena.hpp"

bool fondoTexto::hayLetras(const std::vector<engine::Ref<engine::ui::Text>>& etiquetas) {
  for (const auto& r : etiquetas) {
    const engine::ui::Text* t = r.get();
    if (t && t->enabled() && t->gameObject().activeInHierarchy() &&
        t->text.find_first_not_of(" \t\n") != std::string::npos)
      return true;
  }
  return false;
}

void fondoTexto::start() {
  for (const std::string& nombre : textos) {
    engine::GameObject* o = escena::buscar(nombre);
    if (auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr) etiquetas_.emplace_back(t);
  }
  // Sets the image at once, so its scene state does not last until the first late update.
  lateUpdate();
}

void fondoTexto::lateUpdate() {
  if (auto* img = gameObject().getComponent<engine::ui::Image>()) img->setEnabled(hayLetras(etiquetas_));
}

ENGINE_TYPE(fondoTexto) { t.field("textos", &fondoTexto::textos); }
