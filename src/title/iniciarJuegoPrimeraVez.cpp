/*
 * Turns the menu buttons into two things the loading scene can use: a stored flag, 0 for a new
 * game and 1 for reading the save, and a carrier object that outlives the scene change. start
 * looks up the scene objects by name, and the button methods then read them through references
 * that may be empty. New game and both loads end in irAlCargando, the loads only after
 * empezarCarga has accepted the save. The tutorial takes no carrier along, and saving stays in the
 * current scene.
 */
#include "title/iniciarJuegoPrimeraVez.hpp"

#include "core/datosEnEscenas.hpp"
#include "core/escena.hpp"
#include "core/idiomaJuego.hpp"
#include "core/nombresPortadores.hpp"
#include "engine/audio.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "interface/idiomaPantallaPrincipal.hpp"
#include "lab/habilidades_rules.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/snapshot.hpp"

namespace {

engine::Ref<engine::GameObject> buscar(const char* nombre) {
  return engine::Ref<engine::GameObject>(escena::buscar(nombre));
}

// A missing object or label is passed over, so an incomplete dialog still opens.
void textoEn(const engine::Ref<engine::GameObject>& o, const std::string& t) {
  if (engine::GameObject* g = o.get())
    if (auto* label = g->getComponentInChildren<engine::ui::Text>(true)) label->setText(t);
}

// Carries a carrier into the loading scene, which leads to the galaxy map.
void irAlCargando(engine::GameObject* portador) {
  // The carrier must be marked to persist before the scene change, or it would go with the old
  // scene. Without a carrier the loading scene is still entered.
  engine::World& w = escena::mundo();
  if (portador) {
    w.dontDestroyOnLoad(portador);
    if (auto* d = portador->getComponent<datosEnEscenas>()) d->numeroScenaAir = 0;
  }
  escena::cargarEscena("escenaCargando");
}

}  // namespace

bool iniciarJuegoPrimeraVez::hayJuegoGuardado() {
  if (!engine::settings().hasKey(snapshot::claveCargar)) return false;
  // Restoring into a throwaway profile proves that the snapshot reads back without touching the
  // profile in play.
  itemsNave prueba;
  return snapshot::restaurar(prueba, &habilidades::nombresConocidos()) == snapshot::Resultado::Restaurado;
}

void iniciarJuegoPrimeraVez::start() {
  pasarObjetosParametrosMenuPrincipal = buscar(portadores::menuPrincipal);
  idiomaElegido = buscar("idiomaElegido");
  dificultad = buscar("dificultad");
  objIdioma = buscar("objetoIdioma");
  DisplayDialog = buscar("DisplayDialog");
  Dialogmensaje = buscar("Dialogmensaje");
  DialogNo = buscar("DialogNo");
  DialogYes = buscar("DialogYes");
}

// The title's selector comes first; the game-wide choice is used only when the selector or its
// component is absent.
std::string iniciarJuegoPrimeraVez::idiomaDelSelector() const {
  if (engine::GameObject* o = idiomaElegido.get())
    if (auto* p = o->getComponent<idiomaPantallaPrincipal>()) return p->IdiomaElegido;
  return idiomaJuego::elegido();
}

void iniciarJuegoPrimeraVez::rechazar() {
  engine::logInfo("no saved game to continue");
  // Without an audio source the refusal is only logged.
  if (auto* a = gameObject().getComponent<engine::AudioSource>()) a->play();
}

void iniciarJuegoPrimeraVez::prepararSalida() {
  // The time scale is shared by the whole engine, so a pause or slow motion left on would carry
  // over into the loading scene.
  engine::Time::setTimeScale(1.0f);
  if (engine::GameObject* f = escena::buscarTag("planetaAsteroideFondo", escena::soloActivos)) engine::destroy(f);
}

// The start of either load: without a saved game it beeps and stays (false);
// else the next loading scene is told to read the save, and the title is left.
bool iniciarJuegoPrimeraVez::empezarCarga() {
  if (!hayJuegoGuardado()) {
    rechazar();
    return false;
  }
  // Saved before leaving, because the loading side learns from this setting that it must read the
  // snapshot.
  engine::settings().setInt(snapshot::claveCargar, 1);
  engine::settings().save();
  prepararSalida();
  return true;
}

// The new game button. The dialog's texts are filled in first, in the current language. With no
// stored key the game starts at once; otherwise the dialog is shown and nothing starts until
// another method is called.
void iniciarJuegoPrimeraVez::validarCargaPrevia() {
  if (engine::GameObject* o = objIdioma.get())
    if (auto* tabla = o->getComponent<class_idiomas>()) {
      textoEn(Dialogmensaje, tabla->mensajeAlerta);
      textoEn(DialogNo, tabla->no);
      textoEn(DialogYes, tabla->si);
    }
  // Only the key's presence counts here, not whether the snapshot reads back as in
  // hayJuegoGuardado.
  if (!engine::settings().hasKey(snapshot::claveCargar)) {
    entrarPrimeraJuego();
    return;
  }
  if (engine::GameObject* d = DisplayDialog.get()) {
    // Brought to its parent's origin before it is shown.
    d->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    d->setActive(true);
  }
}

void iniciarJuegoPrimeraVez::entrarPrimeraJuego() {
  // This also creates the key, so the next new game goes through the dialog.
  engine::settings().setInt(snapshot::claveCargar, 0);
  engine::settings().save();
  prepararSalida();
  engine::GameObject* portador = pasarObjetosParametrosMenuPrincipal.get();
  // Language and difficulty are copied separately; where an object or component is missing, the
  // carrier keeps the value it had.
  if (portador) {
    if (auto* d = portador->getComponent<datosEnEscenas>()) d->IdiomaElegido = idiomaDelSelector();
    if (engine::GameObject* o = dificultad.get())
      if (auto* dd = o->getComponent<engine::ui::Dropdown>())
        if (auto* perfil = portador->getComponent<itemsNave>()) perfil->dificultad = static_cast<int16_t>(dd->value());
  }
  irAlCargando(portador);
}

// Leaves like entrarPrimeraJuego, but the dropdown's difficulty is not written into the profile.
void iniciarJuegoPrimeraVez::cargarJuego() {
  if (!empezarCarga()) return;
  engine::GameObject* portador = pasarObjetosParametrosMenuPrincipal.get();
  if (portador)
    if (auto* d = portador->getComponent<datosEnEscenas>()) d->IdiomaElegido = idiomaDelSelector();
  irAlCargando(portador);
}

void iniciarJuegoPrimeraVez::irAltutorial() {
  engine::World& w = escena::mundo();
  if (!engine::World::sceneExists("tutorial_mapa_planetario")) {
    // The guided map is not in the game yet: the button beeps and the carriers stay.
    rechazar();
    return;
  }
  // Both carriers are removed first, so neither the title's nor the map's data reaches the
  // tutorial.
  if (engine::GameObject* m = portadores::buscarMenuPrincipal()) w.destroy(m);
  if (engine::GameObject* p = portadores::buscarMapa()) w.destroy(p);
  escena::cargarEscena("tutorial_mapa_planetario");
}

void iniciarJuegoPrimeraVez::salvarJuego() {
  // The profile comes from the map's carrier, so without one there is nothing to save and only a
  // warning is logged.
  itemsNave* perfil = portadores::perfilMapa();
  if (!perfil) {
    engine::logWarning("nothing to save: no ship profile on \"", portadores::mapa, "\"");
    return;
  }
  // This text serves the log only; guardar receives the profile itself.
  std::string texto = snapshot::texto(*perfil);
  engine::logInfo("salvar data del juego serializada", texto);
  snapshot::guardar(*perfil, "salvar data del juego serializada");
}

// The map's version of cargarJuego: it sends the map's carrier instead of the title's and takes
// the language from the text table, since the selector belongs to the title.
void iniciarJuegoPrimeraVez::cargarJuegoDesdeMenuPlanetario() {
  if (!empezarCarga()) return;
  engine::GameObject* portador = portadores::buscarMapa();
  if (portador)
    if (auto* d = portador->getComponent<datosEnEscenas>())
      if (engine::GameObject* o = objIdioma.get())
        if (auto* tabla = o->getComponent<class_idiomas>()) d->IdiomaElegido = tabla->IDIOMA;
  irAlCargando(portador);
}

ENGINE_TYPE(iniciarJuegoPrimeraVez) {
  using I = iniciarJuegoPrimeraVez;
  t.op("validarCargaPrevia", &I::validarCargaPrevia);
  t.op("entrarPrimeraJuego", &I::entrarPrimeraJuego);
  t.op("cargarJuego", &I::cargarJuego);
  t.op("irAltutorial", &I::irAltutorial);
  t.op("salvarJuego", &I::salvarJuego);
  t.op("cargarJuegoDesdeMenuPlanetario", &I::cargarJuegoDesdeMenuPlanetario);
}
