/*
 * Fills the map menu's labels from one table of object names and text keys, then sets which panel
 * is open. The behaviour's start finds the text table and passes it to traducirEtiquetasMapa, a
 * free function so that other map scripts can run the same pass. That function goes through the
 * rows of etiquetasMenuPlanetas, and a row whose object or text is absent costs nothing but its
 * own label.
 */
#include "galaxy_map/traducirMenuPlanetas.hpp"

#include "core/escena.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid. A new label needs only a new row; the object name and the text key may differ, as in
// "Lives" and "vidas".
const std::vector<EtiquetaMapa>& etiquetasMenuPlanetas() {
  static const std::vector<EtiquetaMapa> kEtiquetas = {
      {"continuar", "continuar", true},     {"status", "status", true},
      {"elements", "elementos", true},      {"controles", "controles", true},
      {"graficos", "graficos", true},       {"salir", "salir", true},
      {"irMenuMain", "irMenuMain", true},   {"cajaElementos", "cajaElementos", false},
      {"Lives", "vidas", false},            {"Energy", "energia", false},
      {"Shield", "armadura", false},        {"cantidadDisparos", "maxDisparos", false},
      {"loadcapacity", "capacidad", false}, {"Cash", "cash", false},
      {"Missiles", "misiles", false},       {"Bombs", "bombas", false},
      {"Turbo", "maxTurbo", false},         {"NextLevel", "nextNivel", false},
      {"luck", "suerte", false},            {"CriticalHit", "critical", false},
      {"Level", "nivel", false},            {"Kills", "kills", false},
      {"Velocity", "velocidad", false},     {"Attack", "Ataque", false},
      {"Exp", "ExperienciaGanada", false},  {"SpecialsPowers", "SpecialsPowers", false},
      {"torrent", "Torrente", false},       {"cosmic", "Cosmico", false},
      {"diffusion", "Difusion", false},     {"enigma", "Enigma", false},
      {"rex", "Rex", false},                {"constriction", "Constriccion", false},
      {"stellar", "Estellar", false},       {"dispersal", "Dispersion", false},
      {"devastation", "Devastacion", false}, {"extinction", "Extincion", false},
      {"info", "details", false},           {"moverx", "moverx", false},
      {"movery", "movery", false},          {"cheats", "cheats", false},
      {"stars", "stars", false},            {"cockpit", "cockpit", false},
      {"lights", "lights", false},          {"polvo_cosmic", "polvo_cosmic", false},
      {"fog", "fog", false},                {"pointer", "pointer", false},
      {"limpiarRutaTexto", "limpiar", false},
  };
  return kEtiquetas;
}

void traducirEtiquetasMapa(const class_idiomas& tabla) {
  for (const EtiquetaMapa& e : etiquetasMenuPlanetas()) {
    engine::GameObject* o = escena::buscar(e.objeto);
    engine::ui::Text* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    if (!t) continue;
    const std::string& texto = tabla.texto(e.clave);
    // Only the first seven rows, the menu's button-like entries from "continuar" to "irMenuMain",
    // ask for upper case; the others show the table's text as it is.
    t->setText(e.mayusculas ? engine::toUpper(texto) : texto);
  }
  // The other panels are closed before the status panel is opened, so one pass leaves the menu in
  // the same state whichever panels were active before.
  for (const char* nombre : {"opcionesGraficas", "opcionesControl", "opcionesCombinaciones", "DualTouchControls_Planeta",
                             "menuOpcionesGraficas"})
    if (engine::GameObject* o = escena::buscar(nombre)) o->setActive(false);
  if (engine::GameObject* o = escena::buscar("opcionesStatus")) o->setActive(true);
}

void traducirMenuPlanetas::start() {
  engine::GameObject* o = escena::buscar("objetoIdioma");
  const class_idiomas* tabla = o ? o->getComponent<class_idiomas>() : nullptr;
  // Leaving here also skips the panel switching, so without a table the panels stay as the scene
  // laid them out.
  if (!tabla) {
    engine::logWarning("traducirMenuPlanetas: no text table on \"objetoIdioma\"; the map menu keeps its labels");
    return;
  }
  traducirEtiquetasMapa(*tabla);
}

ENGINE_TYPE(traducirMenuPlanetas) {}
