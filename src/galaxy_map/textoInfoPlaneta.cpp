/*
 * Runs a map place from three sides: trigger contacts, fixed steps and frame updates. A contact
 * with the cabin selects the place, sets activarTexto and restarts tiempoVisible. The fixed steps
 * then keep the hologram shown, count tiempoVisible up and handle the entry button until the count
 * runs out and activarTexto goes off. The late step adds the place's ID to the cabin readout after
 * the fixed steps are done. The texture scroll in update depends only on rotarPlaneta and its own
 * timer, so it needs no contact.
 */
#include "galaxy_map/textoInfoPlaneta.hpp"

#include "core/escena.hpp"
#include "engine/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "galaxy_map/MoverPlanetasMenu.hpp"
#include "galaxy_map/lugares_rules.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

namespace {
// An unset or dead reference is skipped, so callers can pass optional scene objects without
// testing them first.
void activar(engine::Ref<engine::GameObject>& o, bool a) {
  if (engine::GameObject* g = o.get()) g->setActive(a);
}
}  // namespace

// Without textPlaneta the set-up ends early and the button positions stay zero. That is harmless
// to the button because fixedUpdate also stops on a missing textPlaneta before it moves anything.
void textoInfoPlaneta::awake() {
  if (engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos)) objIdioma = o->getComponent<class_idiomas>();
  if (!textPlaneta) return;
  mostrarHolograma(false);
  if (engine::GameObject* b = botonEntrarMundo.get()) {
    botonEntrarSoltar = b->transform().localPosition();
    // The pressed position keeps the laid-out x and z and replaces only the local height with 0.7.
    botonEntrarPresionar = {botonEntrarSoltar.x, 0.7f, botonEntrarSoltar.z};
  }
  if (engine::GameObject* m = moverCamara2.get()) objMoverPlanetasMenu = m->getComponentInChildren<MoverPlanetasMenu>(true);
}

void textoInfoPlaneta::start() {
  // Replaces whatever value the registered field held before start; a different speed has to be
  // set afterwards through setRotacionDecimalPlaneta.
  rotacionDecimalPlaneta = 0.001f;
  objitemsNave = portadores::perfilMapa();
}

void textoInfoPlaneta::mostrarHolograma(bool mostrar) {
  if (engine::ui::Text* t = textPlaneta.get()) t->gameObject().setActive(mostrar);
  activar(infoPlanetaVentana, mostrar);
  activar(holograma, mostrar);
}

void textoInfoPlaneta::update() {
  if (!rotarPlaneta) return;
  const float ahora = engine::Time::timef();
  if (!(ahora > deltaTimeGiro)) return;
  // The same number is both the wait until the next step and the texture shift of that step. At
  // most one step runs per update: with 0.001, a frame 0.016 after the last still shifts the
  // texture by 0.001, not 0.016.
  deltaTimeGiro = ahora + rotacionDecimalPlaneta;
  if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) {
    engine::Material& m = r->material();
    m.mainTextureOffset.x += rotacionDecimalPlaneta;
    offset = m.mainTextureOffset;
  }
}

void textoInfoPlaneta::fixedUpdate() {
  lugarMapa::fixedUpdate();
  // A press is kept until the frame after it (the fixed steps of one frame
  // run before its late step, where the entry controller reads it).
  if (presionPendiente_ && escena::mundo().frameCount() != fotogramaPresion_) presionPendiente_ = false;
  if (!activarTexto || !textPlaneta) return;
  mostrarHolograma(true);
  // The wormhole's arrow is left alone here, since puertaReliquias decides it from the relics;
  // switching it on in each step would undo that gate.
  if (mundoSeleccionado != lugares::kIdAgujeroGusano) activar(entradaPlanetaSeleccionado, true);
  // The limit is checked before this step's increment. The step that hides the hologram still goes
  // on to the button code below, but with activarTexto already off ofrecidaAhora answers false
  // there.
  if (lugares::hologramaSeOculta(tiempoVisible)) {
    engine::logInfo("tiempoVisible: ", tiempoVisible);
    mostrarHolograma(false);
    activarTexto = false;
    activar(entradaPlanetaSeleccionado, false);
    soltar();
  }
  tiempoVisible += 1.0f;
  engine::GameObject* boton = botonEntrarMundo.get();
  if (engine::Input::getButtonDown("entrarMundo")) {
    // Whether the arrow showed when the press came, before the press hides it
    // (the entry controller reads it later in the frame).
    if (!presionPendiente_) {
      // Only the first step that sees the press records it. A second fixed step in the same frame
      // could see the same press after the arrow was hidden, and would overwrite a true answer
      // with false.
      ofrecidaAlPresionar_ = ofrecidaAhora();
      fotogramaPresion_ = escena::mundo().frameCount();
    }
    presionPendiente_ = true;
    engine::logInfo("mundoSeleccionado: ", mundoSeleccionado, " infoNavePantalla.text ",
                    infoNavePantalla ? infoNavePantalla->text : std::string());
    if (boton) boton->transform().setLocalPosition(botonEntrarPresionar);
    entradaPlanetaSeleccionadoDesactivar = true;
    activar(entradaPlanetaSeleccionado, false);
  } else if (boton) {
    boton->transform().setLocalPosition(botonEntrarSoltar);
  }
}

void textoInfoPlaneta::lateUpdate() {
  // After the cabin's fixed steps have rewritten the readout, whatever the scene order.
  if (!activarTexto || !textPlaneta) return;
  engine::ui::Text* t = infoNavePantalla.get();
  if (!t) return;
  std::string texto = t->text;
  // The earlier ID line is cut off before the new one is added, so repeated frames don't pile them
  // up: "X\n# ID: 3" with place 7 becomes "X\n# ID: 7". Anything after the marker goes with it.
  if (size_t p = texto.find("\n# ID: "); p != std::string::npos) texto.erase(p);
  t->setText(texto + "\n# ID: " + std::to_string(mundoSeleccionado));
}

// Tests the state of this moment only, without the memory of a press. The wormhole's relics are
// checked here as well as in puertaReliquias, so an active arrow alone is not enough for it.
bool textoInfoPlaneta::ofrecidaAhora() const {
  if (!activarTexto || !textPlaneta) return false;
  if (gameObject().compareTag("agujeroGusano")) {
    const itemsNave* perfil = objitemsNave.get();
    if (!perfil || !lugares::reliquiasCompletas(*perfil)) return false;
  }
  const engine::GameObject* flecha = entradaPlanetaSeleccionado.get();
  if (!flecha || !flecha->activeInHierarchy()) return false;
  // An arrow whose images are switched off (the tutorial does so) does not show.
  const auto imagenes = flecha->getComponentsInChildren<engine::ui::Image>(false);
  // An arrow with no image at all counts as showing; only one whose images are all disabled counts
  // as hidden.
  if (imagenes.empty()) return true;
  for (const engine::ui::Image* i : imagenes)
    if (i->enabled()) return true;
  return false;
}

bool textoInfoPlaneta::entradaOfrecida() const {
  if (ofrecidaAhora()) return true;
  const uint64_t ahora = escena::mundo().frameCount();
  // The frame limit is needed because only a fixed step clears presionPendiente_, and a frame may
  // run none. A press in frame 100 can count in 100 and 101, but no longer in 102.
  return presionPendiente_ && ofrecidaAlPresionar_ && ahora <= fotogramaPresion_ + 1;
}

void textoInfoPlaneta::puertaReliquias() {
  const itemsNave* perfil = objitemsNave.get();
  // A missing profile counts as a closed gate.
  const bool abierta = perfil && lugares::reliquiasCompletas(*perfil);
  engine::logInfo(abierta ? "ya puede entrar al agujero del gusano" : "no puede entrar al agujero del gusano");
  activar(entradaPlanetaSeleccionado, abierta);
}

void textoInfoPlaneta::onTriggerEnter(engine::Collider& otro) { contacto(otro); }
// Staying repeats the whole contact, which keeps setting tiempoVisible back to 1, so the countdown
// gets to run out only after the cabin has left.
void textoInfoPlaneta::onTriggerStay(engine::Collider& otro) { contacto(otro); }

void textoInfoPlaneta::contacto(engine::Collider& otro) {
  if (!otro.gameObject().compareTag("navecapsula")) return;
  // The tag decides the branch. A known place takes the selection and its own ID; with any other
  // tag the stored mundoSeleccionado is handed to the profile instead. Both branches start the
  // hologram.
  if (auto lugar = lugares::lugarDeTag(gameObject().tag())) {
    seleccionar();
    engine::Transform& tr = transform();
    CoordenadaPlanetaActual = tr.position();
    if (engine::ui::Text* t = textPlaneta.get())
      if (const class_idiomas* tabla = objIdioma.get()) t->setText(tabla->texto(lugar->clave));
    mundoSeleccionado = lugar->id;
    if (MoverPlanetasMenu* m = objMoverPlanetasMenu.get()) {
      m->planetaActual = &gameObject();
      m->planetaActualCoordenadasIniciales = tr.localEulerAngles();
    }
    if (lugar->id == lugares::kIdAgujeroGusano) puertaReliquias();
  } else if (itemsNave* perfil = objitemsNave.get()) {
    perfil->mundoSeleccionadoAEntrar = mundoSeleccionado;
  }
  activarTexto = true;
  tiempoVisible = 1.0f;
}

void textoInfoPlaneta::onTriggerExit(engine::Collider&) {
  if (gameObject().compareTag("agujeroGusano")) puertaReliquias();
}

ENGINE_TYPE(textoInfoPlaneta) {
  t.base<lugarMapa>();
  t.field("textPlaneta", &textoInfoPlaneta::textPlaneta, engine::NotStored);
  t.field("infoPlanetaVentana", &textoInfoPlaneta::infoPlanetaVentana, engine::NotStored);
  t.field("holograma", &textoInfoPlaneta::holograma, engine::NotStored);
  t.field("entradaPlanetaSeleccionado", &textoInfoPlaneta::entradaPlanetaSeleccionado, engine::NotStored);
  t.field("botonEntrarMundo", &textoInfoPlaneta::botonEntrarMundo, engine::NotStored);
  t.field("followTargetPlaneta", &textoInfoPlaneta::followTargetPlaneta, engine::NotStored);
  t.field("moverCamara2", &textoInfoPlaneta::moverCamara2, engine::NotStored);
  t.field("infoNavePantalla", &textoInfoPlaneta::infoNavePantalla, engine::NotStored);
  t.field("tiempoVisible", &textoInfoPlaneta::tiempoVisible);
  t.field("mundoSeleccionado", &textoInfoPlaneta::mundoSeleccionado);
  t.field("CoordenadaPlanetaActual", &textoInfoPlaneta::CoordenadaPlanetaActual);
  t.field("rotacionDecimalPlaneta", &textoInfoPlaneta::rotacionDecimalPlaneta);
  t.field("entradaPlanetaSeleccionadoDesactivar", &textoInfoPlaneta::entradaPlanetaSeleccionadoDesactivar);
  t.op("setRotacionDecimalPlaneta", &textoInfoPlaneta::setRotacionDecimalPlaneta);
}
