/*
 * Opens or closes the entrance to the selected world by moving its own object between two
 * positions. entrarAMundoSeleccionado() looks up the links still missing, asks for the world's
 * gate and accepts either the English or the Spanish skill name from the profile. The object is
 * moved rather than switched off, so fixedUpdate() goes on listening for the button.
 */
#include "lab/mostrarBotonSkillsPlaneta.hpp"

#include "core/escena.hpp"
#include "engine/input.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/habilidades_rules.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

void mostrarBotonSkillsPlaneta::awake() {
  // The position is taken once only: after a refusal the object stands at x -4150, and reading it
  // again would lose the place to return to.
  if (posicionTomada_) return;
  posicionTomada_ = true;
  posicionInicial = transform().localPosition();
  posicionFuera = {-4150.0f, posicionInicial.y, posicionInicial.z};
}

void mostrarBotonSkillsPlaneta::buscarEnlaces() {
  if (!objIdioma)
    if (engine::GameObject* o = escena::buscar("objetoIdioma")) objIdioma = o->getComponent<class_idiomas>();
  if (!objitemsNave) objitemsNave = portadores::perfilMapa();
  if (!avisoNoEntrar) avisoNoEntrar = escena::buscar("avisoNoEntrar");
}

void mostrarBotonSkillsPlaneta::start() { buscarEnlaces(); }

void mostrarBotonSkillsPlaneta::onEnable() {
  // Makes sure the start position is known before the gate can move the object; the guard in
  // awake() makes the repeat harmless.
  awake();
  if (conEntrarMundo) entrarAMundoSeleccionado();
}

void mostrarBotonSkillsPlaneta::fixedUpdate() {
  if (conEntrarMundo && engine::Input::getButtonDown("entrarMundo")) entrarAMundoSeleccionado();
}

bool mostrarBotonSkillsPlaneta::encontrarHabilidad(const std::string& skills) {
  const itemsNave* perfil = objitemsNave.get();
  if (!perfil) return false;
  int ranura = -1;
  const bool propia = habilidades::tieneHabilidad(*perfil, skills, &ranura);
  // The text changes whenever a slot is reported, whatever the result returned.
  if (ranura >= 0) cadena = skills;
  return propia;
}

void mostrarBotonSkillsPlaneta::entrarAMundoSeleccionado() {
  buscarEnlaces();
  const itemsNave* perfil = objitemsNave.get();
  // Without a profile the gate is asked about world -1.
  const habilidades::Puerta puerta = habilidades::puertaMundo(perfil ? perfil->mundoSeleccionadoAEntrar : -1);
  engine::GameObject* aviso = avisoNoEntrar.get();
  const bool abierta =
      puerta.abierta || encontrarHabilidad(puerta.habilidadEn) || encontrarHabilidad(puerta.habilidadEs);
  if (abierta) {
    if (aviso) aviso->setActive(false);
    transform().setLocalPosition(posicionInicial);
    return;
  }
  const class_idiomas* tabla = objIdioma.get();
  const std::string idioma = tabla ? tabla->IDIOMA : std::string("en");
  if (idioma == "es") cadena = puerta.habilidadEs;
  else if (idioma == "en") cadena = puerta.habilidadEn;
  if (aviso) {
    aviso->setActive(true);
    if (auto* t = aviso->getComponentInChildren<engine::ui::Text>(true))
      t->setText((tabla ? tabla->avisoNoEntrar : std::string()) + cadena);
  }
  engine::logInfo("no puedo entrar aqui sin la Habilidad ", puerta.habilidadEn);
  transform().setLocalPosition(posicionFuera);
}

ENGINE_TYPE(mostrarBotonSkillsPlaneta) {
  t.field("avisoNoEntrar", &mostrarBotonSkillsPlaneta::avisoNoEntrar, engine::NotStored);
  t.field("conEntrarMundo", &mostrarBotonSkillsPlaneta::conEntrarMundo);
  t.field("cadena", &mostrarBotonSkillsPlaneta::cadena);
  t.op("entrarAMundoSeleccionado", &mostrarBotonSkillsPlaneta::entrarAMundoSeleccionado);
}
