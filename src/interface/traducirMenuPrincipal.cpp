/*
 * Translates the title screen in two stages. start looks up the table and the labels and changes
 * no text; cambiarIdioma then writes the table's current texts, so it depends on start having run.
 * It also rebuilds the difficulty list and has the other fixed labels translate themselves.
 */
#include "interface/traducirMenuPrincipal.hpp"

#include "core/escena.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/etiquetaIdioma.hpp"

namespace {

// The Text may sit on the named object or below it; an absent object gives null, which
// cambiarIdioma later skips.
engine::ui::Text* etiqueta(const char* nombre) {
  engine::GameObject* o = escena::buscar(nombre);
  return o ? o->getComponentInChildren<engine::ui::Text>(true) : nullptr;
}

}  // namespace

void traducirMenuPrincipal::start() {
  if (engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos)) idiomas = o->getComponent<class_idiomas>();
  juegoNuevo = etiqueta("juegoNuevo");
  cargarJuego = etiqueta("cargarJuego");
  opciones = etiqueta("opciones");
  creditos = etiqueta("creditos");
  sonidoFx = etiqueta("sonidoFx");
  sonidoMusica = etiqueta("sonidoMusica");
  atras = etiqueta("atras");
  atras2 = etiqueta("atras2");
  salir = etiqueta("salir");
}

void traducirMenuPrincipal::cambiarIdioma() {
  class_idiomas* tabla = idiomas.get();
  // Returning here also skips the difficulty list and the fixed labels, so the screen does not end
  // up half translated.
  if (!tabla) {
    engine::logWarning("the title screen has no text table on \"objetoIdioma\"; its labels keep their text");
    return;
  }
  // Both back buttons, atras and atras2, take the table's single atras text.
  const std::pair<engine::Ref<engine::ui::Text>*, const std::string*> pares[] = {
      {&juegoNuevo, &tabla->juegoNuevo}, {&cargarJuego, &tabla->CargarJuego},   {&opciones, &tabla->Opciones},
      {&sonidoFx, &tabla->sonidoFx},     {&sonidoMusica, &tabla->sonidoMusica}, {&creditos, &tabla->creditos},
      {&atras, &tabla->atras},           {&atras2, &tabla->atras},              {&salir, &tabla->salir}};
  for (const auto& [ref, texto] : pares)
    if (engine::ui::Text* t = ref->get()) t->setText(*texto);
  // The difficulty entries beside NEW GAME (their order is the difficulty).
  if (engine::GameObject* o = escena::buscar("dificultad"))
    if (auto* lista = o->getComponent<engine::ui::Dropdown>()) {
      lista->options = {tabla->dificultadNormal, tabla->dificultadDificil, tabla->dificultadExtrema};
      // Replacing the options does not touch the selected index, so the shown caption has to be
      // refreshed to pick up the new language.
      lista->refreshShownValue();
    }
  // The title's other fixed labels follow the new language too.
  for (etiquetaIdioma* e : escena::buscarTodosTipo<etiquetaIdioma>(escena::conInactivos)) e->traducir();
}

ENGINE_TYPE(traducirMenuPrincipal) {
  t.field("idiomas", &traducirMenuPrincipal::idiomas, engine::NotStored);
  t.op("cambiarIdioma", &traducirMenuPrincipal::cambiarIdioma);
}
