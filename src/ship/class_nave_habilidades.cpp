// class_nave: skills, relics and power-ups.
#include "ship/class_nave.hpp"

#include <algorithm>

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "interface/menuPausa.hpp"
#include "ship/class_nave_apoyo.hpp"
#include "ship/ajustesNave.hpp"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using namespace nave_apoyo;

namespace {

// Skill flags with their Spanish and English names, in look-up order.
struct FilaHabilidad {
  // A pointer to a member, so one loop can set any of the ship's flags from its table row.
  bool class_nave::*flag;
  const char* es;
  const char* en;
};
// The size must match the rows. Too many rows do not compile, while too few leave an empty row
// whose null member pointer habilitarSkillsExternamente would then use.
const std::array<FilaHabilidad, 17> kHabilidades = {{
    {&class_nave::turboII, "TURBO II", "TURBO II"},
    {&class_nave::imantadorI, "IMANTADOR I", "MAGNETIZER I"},
    {&class_nave::imantadorII, "IMANTADOR II", "MAGNETIZER II"},
    {&class_nave::balasPerforantes, "BALAS PERFORANTES", "PERFORATING BULLETS"},
    {&class_nave::balasFrias, "BALAS CONGELADAS", "FROZEN BULLETS"},
    {&class_nave::balasElectricas, "BALAS ELECTRICAS", "ELECTRIC BULLETS"},
    {&class_nave::bombExpansivaI, "BOMBA EXPANSIVA I", "EXPANSIVES BOMBS I"},
    {&class_nave::bombExpansivaII, "BOMBA EXPANSIVA II", "EXPANSIVES BOMBS II"},
    {&class_nave::visionNocturna, "VISION NOCTURNA", "NIGHT VISION"},
    {&class_nave::ralentizarMundo, "RALENTIZAR MUNDO", "SLOW DOWN WORLD"},
    {&class_nave::emisionDaninaI, "EMISION DESTRUCT. I", "HARMFUL EMISSION I"},
    {&class_nave::emisionDaninaII, "EMISION DESTRUCT. II", "HARMFUL EMISSION II"},
    {&class_nave::repararEscudoI, "REPARAR ESCUDO I", "REPAIR SHIELD I"},
    {&class_nave::PROTECCION_V, "PROTECCION V", "PROTECTION V"},
    {&class_nave::danoCriticoI, "AUMENTO CRITICO I", "CRITICAL DAMAGE I"},
    {&class_nave::misilesMagneticas, "MISILES MAGNETICOS", "MAGNETIC MISSILES"},
    {&class_nave::PROTECCION_VI, "PROTECCION VI", "PROTECTION VI"},
}};

}  // namespace

// ---- Skills, relics and power-ups ---------------------------------------------------------

bool class_nave::encontrarHabilidad(const std::string& skill) const {
  return nave_rules::encontrarHabilidad(nombreHabilidades, cantidadHabilidades, skill);
}

// The carried names may be in either language, so a match on one of the two is enough.
bool class_nave::buscarSkills(const std::string& es, const std::string& en) const {
  return encontrarHabilidad(es) || encontrarHabilidad(en);
}

// Sets the skill flags from the carried table and applies their one-time bonuses. Several steps
// add or multiply, so a second call would stack the critical bonus and widen the auras again;
// start calls it once.
void class_nave::habilitarSkillsExternamente() {
  if (nombreHabilidades.size() < nave_rules::SLOTS_HABILIDADES ||
      cantidadHabilidades.size() < nave_rules::SLOTS_HABILIDADES)
    engine::logWarning("class_nave: the skill table has ", std::min(nombreHabilidades.size(), cantidadHabilidades.size()),
                       " of its 40 slots; the missing ones count as not owned");
  // Each flag is overwritten, so one that was true before becomes false when its skill is not in
  // the table.
  for (const auto& f : kHabilidades) this->*f.flag = buscarSkills(f.es, f.en);
  if (ralentizarMundo) contadorDetienePlanetas += ajustesNave::EXTRA_DETIENE_PLANETAS;
  if (emisionDaninaII) expandirRadioDaninaII();
  if (imantadorII) expandirRadioImantadorII();
  // Only the lights of the aura are switched off; the object itself stays as it was.
  if (!emisionDaninaI)
    if (GameObject* aura = buscar("emisionDanina"))
      for (auto* l : aura->getComponentsInChildren<engine::Light>(true)) l->enabled = false;
  if (danoCriticoI) Hit_critical += 2 * CONST_CRITICO;
}

// Looks through the skill table at most once and remembers the answer, found or not. A skill added
// after a failed search is not noticed unless antielementalRevisado is cleared.
bool class_nave::antielemental() {
  if (AntiElemental) return true;
  if (antielementalRevisado) return false;
  AntiElemental = encontrarHabilidad("ANTI-ELEMENTAL") || encontrarHabilidad("ANTI-ELEMENTARY");
  antielementalRevisado = true;
  return AntiElemental;
}

namespace {
// Doubles the capsule radius of an aura child (and the range of its light).
void doblarAura(const char* nombre, bool conLuz) {
  GameObject* aura = buscar(nombre);
  if (!aura) return;
  // The radius is multiplied in place, so every call widens the aura further.
  if (auto* c = aura->getComponent<engine::CapsuleCollider>()) c->radius *= ajustesNave::FACTOR_AURA_II;
  if (conLuz)
    for (auto* l : aura->getComponentsInChildren<engine::Light>(true)) l->range *= ajustesNave::FACTOR_AURA_II;
}
}  // namespace

namespace {
// The sound of a power-up toggle, played when its power-up starts.
void sonarToggle(const char* nombre) {
  if (GameObject* t = buscar(nombre))
    if (auto* a = t->getComponent<engine::AudioSource>()) a->play();
}
}  // namespace

void class_nave::expandirRadioDaninaII() { doblarAura("emisionDanina", true); }
// Passes false because only the capsule grows here, and any light keeps its range.
void class_nave::expandirRadioImantadorII() { doblarAura("imantador", false); }

// Finds the relic objects, hides them all and then shows those the ship owns. The references must
// be filled first, as both later steps work through them.
void class_nave::validarReliquias() {
  conteoGolpesParedesMineralGO = buscar("conteoGolpesParedesMineral");
  destruyeFlorasGO = buscar("destruyeFloras");
  detienePlanetasGO = buscar("detienePlanetas");
  quitaClimasGO = buscar("quitaClimas");
  nextFoeText = buscar("next");
  nextFoesGO = buscar("nextFoes");
  usarExtincionGO = buscar("usarExtincion");
  // The loop goes over pointers to the members, so the references themselves are used and not
  // copies.
  for (auto* r : {&conteoGolpesParedesMineralGO, &destruyeFlorasGO, &detienePlanetasGO, &quitaClimasGO, &nextFoeText,
                  &nextFoesGO, &usarExtincionGO})
    activar(*r, false);
  validarBooleanosReliquias();
}

// Only switches objects on. A relic whose flag is false stays hidden because validarReliquias hid
// it beforehand.
void class_nave::validarBooleanosReliquias() {
  if (booldestruyeFloras) activar(destruyeFlorasGO, true);
  if (boolconteoGolpesParedesMineral) activar(conteoGolpesParedesMineralGO, true);
  if (boolquitaClimasGO) activar(quitaClimasGO, true);
  if (booldetienePlanetasGO) activar(detienePlanetasGO, true);
  if (boolnextFoes) {
    activar(nextFoesGO, true);
    activar(nextFoeText, true);
  }
  if (boolUsarExtincion) activar(usarExtincionGO, true);
}

// Reads the state from the check box itself, as the switches below do, so it can run at any time
// and not just after a tap.
void class_nave::ajustarUImostrarCantidadEnBotones() {
  UImostrarCantidadEnBotones = estadoToggle(buscar("ocultarCantidadesBotones"));
}
void class_nave::ajustarConteoGolpes() { powerUps2 = estadoToggle(buscar("conteoGolpesParedesMineral")); }
void class_nave::ajustardestruyeFlora() {
  powerUps3 = estadoToggle(buscar("destruyeFloras"));
  engine::logInfo("powerUps3: ", powerUps3 ? "True" : "False");
}
void class_nave::ajustarpowerUp1Boton() { powerUps1 = estadoToggle(buscar("nextFoes")); }
// The flag is refreshed first, so that the next foe display follows the box as it is now.
void class_nave::ajustarPowerUp1NextFoe() {
  ajustarpowerUp1Boton();
  activar(proximoFoe, powerUps1);
}

// Besides reading the box it updates the remaining-use label, so calling it has a visible effect.
// ajustarPowerUp5DetienePlanetas uses the answer to decide whether to start.
bool class_nave::AjustarDetienePlanetas() {
  bool on = estadoToggle(buscar("detienePlanetas"));
  ponerTexto(buscar("restantesTorrente"), on ? "ɷ" : "---");
  return on;
}

bool class_nave::AjustarQuitaClimas() {
  bool on = estadoToggle(buscar("quitaClimas"));
  ponerTexto(buscar("restantesDispersion"), on ? "ɷ" : "---");
  return on;
}

// Starts the power-up once: the relic must be owned, the power-up not yet running and its box
// ticked. The tests run in that order, so the label is left alone when either of the first two
// fails. Unticking the box later does not stop it here.
void class_nave::ajustarPowerUp5DetienePlanetas() {
  if (!booldetienePlanetasGO || powerUps5 || !AjustarDetienePlanetas()) return;
  engine::logInfo("powerUps5: ", powerUps5 ? "True" : "False");
  sonarToggle("detienePlanetas");
  // The music changes pitch only if the main camera has the pause menu and that menu has a music
  // source; the power-up starts either way.
  if (menuPausa* menu = m_MainCamera ? m_MainCamera->getComponent<menuPausa>() : nullptr)
    if (engine::AudioSource* musica = menu->fuenteMusica()) musica->pitch = ajustesNave::TONO_MUSICA_DETENIDA;
  powerUps5 = true;
}

// Follows the same one-way start as ajustarPowerUp5DetienePlanetas, without touching the music.
void class_nave::ajustarPowerUp6quitaClimas() {
  if (!boolquitaClimasGO || powerUps6 || !AjustarQuitaClimas()) return;
  sonarToggle("quitaClimas");
  powerUps6 = true;
}
