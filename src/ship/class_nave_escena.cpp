// class_nave: the stage objects the ship sets up (planet textures, the result carrier, captions).
#include "ship/class_nave.hpp"

#include "core/escena.hpp"
#include "engine/log.hpp"
#include "engine/render/renderers.hpp"
#include "engine/resources.hpp"
#include "engine/text.hpp"
#include "ship/class_nave_apoyo.hpp"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using namespace nave_apoyo;

// Prepares stage objects around the ship: it gives the tagged planets the material of the current
// world, settles which object carries the stage result onward, and fills the on-screen labels in
// the player's language. The three jobs do not depend on each other. The planets and the carrier
// are chosen from mundoActual, while the captions use some references that must already have been
// looked up.
void class_nave::colocarTexturaAPlanetas() {
  GameObject* railgun = buscarTag("planetaRailgun");
  GameObject* constriccion = buscarTag("planetaConstriccion");
  animacionRailsGuns = buscarTag("animacionRailsGuns");
  std::string plantilla = nave_rules::plantillaTexturaPlaneta(mundoActual);
  // A world without a template leaves the planets as they are, and also skips the hiding of
  // animacionRailsGuns at the end.
  if (plantilla.empty()) return;
  // The instance exists only to supply a material and is destroyed again below.
  if (GameObject* o = engine::instantiate(engine::Template{plantilla}, glm::vec3(0.0f), transform().rotation())) {
    if (auto* fuente = o->getComponentInChildren<engine::MeshRenderer>(true)) {
      engine::logInfo("class_nave: planet material from ", plantilla);
      // A copy held by a shared pointer, so both planets share one material that outlives the
      // temporary object.
      auto material = std::make_shared<engine::Material>(fuente->drawMaterial());
      for (GameObject* planeta : {railgun, constriccion})
        if (auto* r = planeta ? planeta->getComponent<engine::MeshRenderer>() : nullptr) r->setMaterial(material);
    } else {
      engine::logWarning("class_nave: the planet template ", plantilla, " has no mesh renderer");
    }
    engine::destroy(o);
  }
  activar(animacionRailsGuns, false);
}

// Decides who carries the result to the next scene. Asteroid stages have no carrier, so a leftover
// is destroyed and the reference cleared. Other stages reuse an active carrier, or create one if
// none is found.
void class_nave::reglaPortadorFinal() {
  GameObject* existente = escena::buscarTag("pasarObjetosParametrosFinalNivel", escena::soloActivos);
  if (nave_rules::esEtapaAsteroides(mundoActual)) {
    // Only active objects were searched, so an inactive carrier would not be found here.
    if (existente) engine::destroy(existente);
    pasarObjetosParametrosFinalNivel = nullptr;
    return;
  }
  if (existente) {
    // Reused: one carrier of the stage's result, never two.
    pasarObjetosParametrosFinalNivel = existente;
    return;
  }
  GameObject* nuevo = nullptr;
  if (engine::Resources::templateExists("pasarObjetosParametrosFinalNivel"))
    nuevo = engine::instantiate(engine::Template{"pasarObjetosParametrosFinalNivel"}, glm::vec3(0.0f),
                                glm::quat(1, 0, 0, 0));
  if (nuevo) {
    // Keeps the carrier alive when the next scene loads; otherwise it would go away with this
    // stage.
    escena::mundo().dontDestroyOnLoad(nuevo);
    pasarObjetosParametrosFinalNivel = nuevo;
  } else {
    engine::logWarning("class_nave: template \"pasarObjetosParametrosFinalNivel\" is missing");
  }
}

// Writes the fixed captions by object name. Labels held in members, such as cuidado, continuar,
// yes and no, must be looked up first, which start does before this call.
void class_nave::ponerCaptions() {
  auto upper = [](const std::string& k) { return engine::toUpper(textoIdioma(k)); };
  auto poner = [](const char* nombre, const std::string& texto) { ponerTexto(buscar(nombre), texto); };
  poner("bombaScreen", upper("bombas"));
  poner("misilesScreen", upper("misiles"));
  poner("turboScreen", upper("turbo"));
  poner("scoreScreen", upper("score"));
  poner("armaduraScreen", upper("armadura"));
  poner("energiaScreen", upper("energia"));
  poner("vidasScreen", upper("vidas"));
  std::string boton = textoIdioma("boton");
  // Only the second word is put in capitals; the word for button keeps the case of its
  // translation.
  poner("botonbomba", boton + " " + upper("bombas"));
  poner("botonmisil", boton + " " + upper("misiles"));
  poner("botonturbo", boton + " " + upper("turbo"));
  poner("botonshot", boton + " " + upper("disparo"));
  poner("botonspecial", boton + " " + upper("special"));
  poner("etiqueta_invencible", upper("modoInvencible"));
  poner("etiqueta_cantidad", upper("cantidad"));
  ponerTexto(cuidado, textoIdioma("cuidado"));
  // The two relic captions are crossed on purpose: each label names the other power-up.
  poner("DetieneClimas", textoIdioma("DetienePlanetas"));
  poner("DetienePlanetas", textoIdioma("DetieneClimas"));
  poner("DestruyeFlora", textoIdioma("DestruyeFlora"));
  poner("nextFoeText", textoIdioma("nextFoes"));
  poner("next", textoIdioma("next"));
  poner("UsarExtincion", textoIdioma("usarExtincion"));
  poner("CONTGOLPES", textoIdioma("CONTGOLPES"));
  poner("especiales", textoIdioma("especiales"));
  poner("salida", textoIdioma("salida"));
  poner("aGalaxia", textoIdioma("aGalaxia"));
  poner("alMenu", textoIdioma("alMenu"));
  poner("salirJuego", textoIdioma("salirJuego"));
  poner("Graficos", textoIdioma("graficos"));
  poner("CantEnBotones", textoIdioma("CantEnBotones"));
  poner("iluminarObjetos", textoIdioma("removeLuminousObjects"));
  // Plain text for now: verficiarGameOver rewrites this label, adding the number of continues
  // while some are left.
  ponerTexto(continuar, textoIdioma("continues"));
  ponerTexto(yes, textoIdioma("si"));
  ponerTexto(no, textoIdioma("no"));
  poner("infoVideo", textoIdioma("infoVideo"));
}
