/*
 * Keeps the player's ship profile between flights: it takes over the stage-end record, rebuilds
 * the element grid and works out the load, skill ownership and panel texts. asegurarCreacion must
 * come first, because it finds the carrier that recargarVariablesAMenuPlanetario reads. start then
 * copies the record before iniciarPrimeraVez binds the labels, so the special names are fetched
 * after the record's language is applied. cantElementos is the source of the element counts, and
 * the grid is derived from it. Names, text keys, weights and stock of the specials share one index
 * from 0 to 9.
 */
#include "ship/itemsNave.hpp"

#include <algorithm>
#include <sstream>

#include "core/escena.hpp"
#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"
#include "interface/class_idiomas.hpp"
#include "core/cuentas.hpp"
#include "core/datosEnEscenas.hpp"
#include "ship/itemNave2.hpp"
#include "ship/nave_rules.hpp"
#include "ship/portadores.hpp"

const std::array<const char*, numeroEspeciales> nombresEspecialesBase = {
    "Torrent", "Cosmic", "Difusion", "Enigma", "Rex", "Constriction", "Stellar", "Dispersion", "Devastation", "Extinction"};
// Matched to the names by position: index 0 is Torrent with weight 15, index 9 Extinction with
// weight 30. Reordering one special array means reordering the others and the list in
// nombreLocalizado.
const std::array<int, numeroEspeciales> pesosEspecialesBase = {15, 8, 3, 11, 10, 12, 7, 2, 20, 30};
const std::array<const char*, numeroEspeciales> clavesEspeciales = {
    "Torrente", "Cosmico", "Difusion", "Enigma", "Rex", "Constriccion", "Estellar", "Dispersion", "Devastacion", "Extincion"};

namespace {
// Caps the grid at 64 x 64 = 4096 cells, whatever TAM a scene or a restored profile brings.
constexpr int ladoMaximo = 64;

// Copies the first n entries that both arrays have.
template <class T>
void copiarHastaDondeAlcance(std::vector<T>& destino, const std::vector<T>& origen, size_t n) {
  // The destination never grows, and its entries past n keep their values, so callers size and
  // clear it beforehand.
  n = std::min({n, destino.size(), origen.size()});
  std::copy_n(origen.begin(), n, destino.begin());
}
}  // namespace

// TAM itself stays as it is: -3 gives a side of 0 and 100 gives 64. Code that walks the grid must
// use this side, not TAM.
int itemsNave::ladoRejilla() const { return std::clamp(TAM, 0, ladoMaximo); }

void itemsNave::construirRejilla() {
  int lado = ladoRejilla();
  if (lado != TAM) engine::logWarning("itemsNave: element grid side ", TAM, " out of range; using ", lado);
  elementosQuimicosNave.assign(static_cast<size_t>(lado), std::vector<int>(static_cast<size_t>(lado), 0));
  // Cells are laid out row by row: with side 5, row 2 and column 3 take entry 2 * 5 + 3 = 13.
  // Cells beyond the end of cantElementos become 0.
  for (int i = 0; i < lado; ++i)
    for (int j = 0; j < lado; ++j)
      elementosQuimicosNave[static_cast<size_t>(i)][static_cast<size_t>(j)] =
          cantidadElemento(static_cast<size_t>(i * lado + j));
}

// Must run before a restore into this profile, since it resets the weights and skill names and
// would wipe restored ones. The flag makes the later call from awake do nothing.
void itemsNave::asegurarCreacion() {
  if (creado_) return;
  creado_ = true;
  inicializarPesosCapacidadEspeciales();
  if (!cantElementos.empty()) {
    construirRejilla();
    for (const auto& fila : elementosQuimicosNave) {
      std::ostringstream linea;
      for (int n : fila) linea << ' ' << n;
      engine::logInfo(linea.str());
    }
  }
  nombreHabilidades.assign(numeroHabilidades, "-1");
  // Only an active carrier is found, and only at this moment; recargarVariablesAMenuPlanetario
  // uses this reference and does not search again.
  if (escena::hayMundo()) pasarObjetosParametrosFinalNivel = escena::buscarTag(portadores::finalNivel, escena::soloActivos);
}

void itemsNave::awake() { asegurarCreacion(); }

void itemsNave::start() {
  recargarVariablesAMenuPlanetario();
  iniciarPrimeraVez();
}

void itemsNave::inicializarPesosCapacidadEspeciales() {
  pesosDeEspeciales.assign(pesosEspecialesBase.begin(), pesosEspecialesBase.end());
}

bool itemsNave::encontrarHabilidad(const std::string& skills) {
  // A name that is not found leaves index 0, the same as a match in the first slot, so callers
  // that use the index must check the slot's name.
  varibleGlobalIndiceHabilidad = 0;
  size_t n = std::min<size_t>(numeroHabilidades, nombreHabilidades.size());
  for (size_t i = 0; i < n; ++i) {
    if (nombreHabilidades[i] != skills) continue;
    engine::logInfo("varibleGlobalIndiceHabilidad: ", varibleGlobalIndiceHabilidad);
    varibleGlobalIndiceHabilidad = static_cast<int>(i);
    // The first match decides: with the name in slots 3 and 7, a zero count in slot 3 gives false
    // even if slot 7 is owned.
    return i < cantidadHabilidades.size() && cantidadHabilidades[i] > 0;
  }
  return false;
}

bool itemsNave::agregarPowerUps(const std::string& c) {
  if (encontrarHabilidad(c)) return false;
  size_t slot = static_cast<size_t>(varibleGlobalIndiceHabilidad);
  // The false from encontrarHabilidad means either not owned or not found. Comparing the slot's
  // name tells them apart; without it an unknown name would grant the skill in slot 0.
  if (slot >= nombreHabilidades.size() || nombreHabilidades[slot] != c) {
    engine::logWarning("agregarPowerUps: no skill slot is named \"", c, "\"; nothing granted");
    return false;
  }
  // Names and counts are separate arrays, so a named slot may lie past the end of the counts.
  if (slot >= cantidadHabilidades.size()) cantidadHabilidades.resize(slot + 1, 0);
  cantidadHabilidades[slot] = 1;
  return true;
}

int itemsNave::calcularCapacidad() {
  // Summed in 64 bits and narrowed only at the end. With 2 missiles, 3 bombs, 1 Torrent (15) and 2
  // Cosmic (8) the load is 2 + 3 + 15 + 16 = 36.
  int64_t carga = cuentas::sumar(misiles, bombas);
  // Only specials with both a stock entry and a weight count; a negative weight adds nothing.
  size_t n = std::min({cantidadEspeciales.size(), pesosDeEspeciales.size(), size_t{numeroEspeciales}});
  for (size_t k = 0; k < n; ++k)
    carga = cuentas::sumar(carga, cuentas::multiplicar(cantidadEspeciales[k], std::max(0, pesosDeEspeciales[k])));
  CapacidadActual = cuentas::aInt(carga);
  return CapacidadActual;
}

// Returns the string's address so that iniciarPrimeraVez can fill the names through it. The order
// follows clavesEspeciales, and an index outside 0 to 9 gives null.
std::string* itemsNave::nombreLocalizado(int k) {
  std::string* nombres[numeroEspeciales] = {&torrent, &cosmic,  &diffusion, &enigma,      &rex,
                                            &constriction, &stellar, &dispersal, &devastation, &extinction};
  return k >= 0 && k < numeroEspeciales ? nombres[k] : nullptr;
}

int itemsNave::pesosCapacidadEspecial(const std::string& special) {
  // Until iniciarPrimeraVez has filled them the names are empty, so there is nothing to compare;
  // this case returns 0 without a warning.
  if (!nombresListos_) return 0;
  std::string buscado = engine::toUpper(special);
  for (int k = 0; k < numeroEspeciales; ++k) {
    std::string nombre = engine::toUpper(*nombreLocalizado(k));
    if (nombre != buscado) continue;
    engine::logInfo(nombre, " llega ", special);
    // A known special still weighs 0 when the weight array is too short or its weight is negative,
    // in line with calcularCapacidad.
    return static_cast<size_t>(k) < pesosDeEspeciales.size() ? std::max(0, pesosDeEspeciales[static_cast<size_t>(k)]) : 0;
  }
  engine::logWarning("pesosCapacidadEspecial: no special is named \"", special, "\"; weight 0");
  return 0;
}

namespace {
// Reads the counts straight from cantElementos, so the picture is right even if the grid has not
// been rebuilt. A missing box, or one without a vistaCajaElementos, is left alone.
void pintarCaja(engine::GameObject* caja, const itemsNave& p) {
  if (!caja) return;
  vistaCajaElementos* vista = nullptr;
  // The view is an interface, not an engine component type, so each component is tested by cast.
  // The first that fits wins; if none does, the last cast leaves null.
  for (auto& c : caja->components())
    if ((vista = dynamic_cast<vistaCajaElementos*>(c.get()))) break;
  if (!vista) return;
  int lado = p.ladoRejilla();
  for (int i = 0; i < lado; ++i)
    for (int j = 0; j < lado; ++j) vista->mostrarCeldaElemento(i, j, p.cantidadElemento(static_cast<size_t>(i * lado + j)));
}
}  // namespace

void itemsNave::rellenarMatrixGrafica() { pintarCaja(cajaElementosQuimico.get(), *this); }
void itemsNave::rellenarMatrixGraficaVender() { pintarCaja(cajaElementosQuimicoVender.get(), *this); }

namespace {
// Gives null when there is no active object of that name or it lacks the table; textoDe then
// yields empty text.
class_idiomas* buscarTablaTextos() {
  engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos);
  return o ? o->getComponent<class_idiomas>() : nullptr;
}
// The text of a key, empty without a text table.
std::string textoDe(const class_idiomas* tabla, std::string_view clave) {
  return tabla ? tabla->texto(clave) : std::string();
}
}  // namespace

namespace {
// Panel label fields and the object names they are bound to, in panel order.
struct EtiquetaPanel {
  const char* campo;   // field name
  // May differ from the field name: torrent2 is bound to the object "torrent", because the field
  // torrent already holds the localized name.
  const char* objeto;  // object name of the label
  // A pointer to member, so one constant table serves every profile instance.
  itemsNave::Etiqueta itemsNave::*miembro;
};
// Drives the binding in iniciarPrimeraVez, the lookup in etiqueta and the field registration, so a
// new label needs its member and one row here, plus its text in textosPanelEstado.
const EtiquetaPanel etiquetasPanel[] = {
    {"Lives", "Lives", &itemsNave::Lives},
    {"Energy", "Energy", &itemsNave::Energy},
    {"Shield", "Shield", &itemsNave::Shield},
    {"ContinuesRest", "continuesjuego", &itemsNave::ContinuesRest},
    {"cantidadDisparos", "cantidadDisparos", &itemsNave::cantidadDisparos},
    {"loadcapacity", "loadcapacity", &itemsNave::loadcapacity},
    {"Cash", "Cash", &itemsNave::Cash},
    {"Missiles", "Missiles", &itemsNave::Missiles},
    {"Bombs", "Bombs", &itemsNave::Bombs},
    {"Turbo", "Turbo", &itemsNave::Turbo},
    {"NextLevel", "NextLevel", &itemsNave::NextLevel},
    {"luck", "luck", &itemsNave::luck},
    {"CriticalHit", "CriticalHit", &itemsNave::CriticalHit},
    {"Level", "Level", &itemsNave::Level},
    {"Kills", "Kills", &itemsNave::Kills},
    {"Velocity", "Velocity", &itemsNave::Velocity},
    {"Attack", "Attack", &itemsNave::Attack},
    {"Exp", "Exp", &itemsNave::Exp},
    {"SpecialsPowers", "SpecialsPowers", &itemsNave::SpecialsPowers},
    {"torrent2", "torrent", &itemsNave::torrent2},
    {"cosmic2", "cosmic", &itemsNave::cosmic2},
    {"diffusion2", "diffusion", &itemsNave::diffusion2},
    {"enigma2", "enigma", &itemsNave::enigma2},
    {"rex2", "rex", &itemsNave::rex2},
    {"constriction2", "constriction", &itemsNave::constriction2},
    {"stellar2", "stellar", &itemsNave::stellar2},
    {"dispersal2", "dispersal", &itemsNave::dispersal2},
    {"devastation2", "devastation", &itemsNave::devastation2},
    {"extinction2", "extinction", &itemsNave::extinction2}};
}  // namespace

// Returns the reference, not the text widget: a known name can still have an unbound label, so the
// caller checks both.
itemsNave::Etiqueta* itemsNave::etiqueta(const std::string& nombreObjeto) {
  for (const auto& e : etiquetasPanel)
    if (nombreObjeto == e.objeto) return &(this->*e.miembro);
  return nullptr;
}

void itemsNave::iniciarPrimeraVez() {
  // Looked up before the early return, so the text table is set even in a scene without the panel.
  CI = buscarTablaTextos();
  // The "Lives" label stands for the whole panel: without it no label is bound and the special
  // names stay unknown.
  if (!escena::hayMundo() || !escena::buscar("Lives", escena::soloActivos)) return;
  for (const auto& e : etiquetasPanel) {
    engine::GameObject* o = escena::buscar(e.objeto, escena::soloActivos);
    // A label the scene lacks becomes null and is skipped when the panel is painted.
    this->*e.miembro = o ? o->getComponent<engine::ui::Text>() : nullptr;
  }
  for (int k = 0; k < numeroEspeciales; ++k)
    *nombreLocalizado(k) = engine::toUpper(textoDe(CI.get(), clavesEspeciales[static_cast<size_t>(k)]));
  nombresListos_ = true;
}

std::vector<std::pair<std::string, std::string>> itemsNave::textosPanelEstado() {
  // Also refreshes CapacidadActual, so building the texts changes the profile.
  int carga = calcularCapacidad();
  // Tries again on each call while there is no text table, which covers a panel opened before
  // start or before the table became active.
  if (!CI) iniciarPrimeraVez();
  const class_idiomas* ci = CI.get();
  // A caption that already ends in a colon (the board's "Exp. Gained: ") keeps only one.
  auto linea = [&](const char* clave, const std::string& valor) {
    // Without a text the caption is empty and the line is just ": " and the value.
    std::string caption = engine::toUpper(textoDe(ci, clave));
    while (!caption.empty() && (caption.back() == ' ' || caption.back() == ':')) caption.pop_back();
    return caption + ": " + valor;
  };
  auto num = [](int64_t v) { return std::to_string(v); };
  // The figures the stage's pause panel shows for this profile when a stage starts:
  // the level threshold and the critical chance the ship flies with, its full speed.
  const int siguiente = nave_rules::umbralNivelAlEmpezar(nivels);
  // The skill table may hold the name in Spanish or English, so either one counts. The rule
  // function is used rather than the member so that varibleGlobalIndiceHabilidad stays untouched.
  const bool danoCritico = nave_rules::encontrarHabilidad(nombreHabilidades, cantidadHabilidades, "AUMENTO CRITICO I") ||
                           nave_rules::encontrarHabilidad(nombreHabilidades, cantidadHabilidades, "CRITICAL DAMAGE I");
  // The rule's value is doubled for display: 7 shows as "14 %".
  const int64_t critico = cuentas::multiplicar(2, nave_rules::criticoAlEmpezar(nivels, danoCritico));
  // The first string is the label's object name, which etiqueta must know or the text is dropped.
  // The load reads as carried over capacity, such as "36/200". Velocity is shown as a signed
  // 16-bit value, so 40000 would appear as -25536.
  std::vector<std::pair<std::string, std::string>> t = {
      {"Lives", linea("vidas", num(vidas))},
      {"Energy", linea("energia", num(energia))},
      {"Shield", linea("armadura", num(shield))},
      {"continuesjuego", linea("continuesRestantes", num(continues))},
      {"cantidadDisparos", linea("maxDisparos", num(totalDisparos))},
      {"loadcapacity", linea("capacidad", num(carga) + "/" + num(capacidad))},
      {"Cash", linea("cash", engine::formatShortest(dinero))},
      {"Missiles", linea("misiles", num(misiles))},
      {"Bombs", linea("bombas", num(bombas))},
      {"Turbo", linea("turbo", num(MAXTURBO))},
      {"NextLevel", linea("nextNivel", num(siguiente))},
      {"CriticalHit", linea("critical", num(critico) + " %")},
      {"luck", linea("suerte", num(suerte) + "%")},
      {"Level", linea("nivel", num(nivels))},
      {"Kills", linea("kills", num(kills1))},
      {"Velocity", linea("velocidad", num(static_cast<int16_t>(MAXVELOCIDAD)))},
      {"Attack", linea("Ataque", num(attack1))},
      {"Exp", linea("ExperienciaGanada", num(experiencia))},
      {"SpecialsPowers", engine::toUpper(textoDe(ci, "SpecialsPowers"))},
  };
  // These are object names, not field names, in special index order so that each lines up with its
  // text key and stock.
  static const char* etiquetas[numeroEspeciales] = {"torrent", "cosmic",  "diffusion",   "enigma",    "rex",
                                                    "constriction", "stellar", "dispersal", "devastation", "extinction"};
  for (int k = 0; k < numeroEspeciales; ++k) {
    int n = static_cast<size_t>(k) < cantidadEspeciales.size() ? cantidadEspeciales[static_cast<size_t>(k)] : 0;
    t.emplace_back(etiquetas[k], linea(clavesEspeciales[static_cast<size_t>(k)], num(n)));
  }
  return t;
}

void itemsNave::colocarValoresCajaHerramientas() {
  // Texts whose label is unknown or unbound are skipped, so this can run in a scene that has only
  // part of the panel.
  for (auto& [objeto, texto] : textosPanelEstado())
    if (Etiqueta* e = etiqueta(objeto); e && *e) (*e)->setText(texto);
}

void itemsNave::recargarVariablesAMenuPlanetario() {
  engine::GameObject* portador = pasarObjetosParametrosFinalNivel.get();
  // No carrier was found at creation, so the profile keeps its own values.
  if (!portador) return;
  itemNave2* r = portador->getComponent<itemNave2>();
  if (!r) {
    engine::logWarning("itemsNave: the stage-end carrier has no stage-end record; nothing copied");
    return;
  }
  // Copied one by one, so what is not listed keeps the profile's value; attack1 is one such
  // figure. A new stat that must survive a flight needs a line here.
  nivels = r->nivels;
  score = r->score;
  capacidad = r->capacidad;
  experiencia = r->experiencia;
  energia = r->energia;
  suerte = r->suerte;
  shield = r->shield;
  misiles = r->misiles;
  bombas = r->bombas;
  vidas = r->vidas;
  continues = r->continues;
  dinero = r->dinero;
  kills1 = r->kills1;
  velocidad_balas = r->velocidad_balas;
  MAXSHIELD = r->MAXSHIELD;
  MAXVELOCIDAD = r->MAXVELOCIDAD;
  velocidad = r->velocidad;
  MAXTURBO = r->MAXTURBO;
  MAXENERGIA = r->MAXENERGIA;
  NEXTLEVEL = r->NEXTLEVEL;
  totalDisparos = r->totalDisparos;
  // On the first pass from start, CI may not be set yet because iniciarPrimeraVez runs afterwards,
  // so the table is looked up directly.
  class_idiomas* tabla = CI ? CI.get() : buscarTablaTextos();
  if (tabla) tabla->IDIOMA = r->IDIOMA;
  // The map pose comes from another component of the same carrier; without it the previous pose
  // stays.
  if (datosEnEscenas* d = portador->getComponent<datosEnEscenas>()) {
    posicionPlanetaria = d->posicionPlanetaria;
    rotacionPlanetaria = d->rotacionPlanetaria;
  }
  conteoGolpesParedesMineral = r->conteoGolpesParedesMineral;
  destruyeFloras = r->destruyeFloras;
  detienePlanetasGO = r->detienePlanetasGO;
  quitaClimasGO = r->quitaClimasGO;
  nextFoes = r->nextFoes;
  usarExtincion = r->usarExtincion;
  if (tabla) tabla->ajustarIdioma(r->IDIOMA);
  // Starts from 40 zeros so that no old count survives: a record with 12 counts leaves slots 12 to
  // 39 at 0.
  std::vector<int> cuentasHab(numeroHabilidades, 0);
  copiarHastaDondeAlcance(cuentasHab, r->cantidadHabilidades, numeroHabilidades);
  cantidadHabilidades = std::move(cuentasHab);
  // A record without names keeps the present table. Otherwise the table is replaced whole, and
  // slots past the record's end become empty strings.
  if (!r->nombreHabilidades.empty()) {
    std::vector<std::string> nombres(numeroHabilidades);
    copiarHastaDondeAlcance(nombres, r->nombreHabilidades, numeroHabilidades);
    nombreHabilidades = std::move(nombres);
    engine::logInfo("asignar habilidades");
  }
  // Unlike the skills, the stock is only lengthened, not cleared, so entries the record does not
  // reach keep their old count.
  if (cantidadEspeciales.size() < numeroEspeciales) cantidadEspeciales.resize(numeroEspeciales, 0);
  copiarHastaDondeAlcance(cantidadEspeciales, r->cantidadEspeciales, numeroEspeciales);
  int lado = ladoRejilla();
  // The number copied follows the grid side: TAM 5 copies 25 counts, TAM 3 only the first 9.
  // cantElementos is not resized, so its length also limits the copy.
  copiarHastaDondeAlcance(cantElementos, r->cantElementos, static_cast<size_t>(lado * lado));
  // Must follow the copy of the counts, or the grid would still show those from before the flight.
  construirRejilla();
}

ENGINE_TYPE(itemsNave) {
  using P = itemsNave;
  // Registered under the field name, not the object name: "torrent" and its like are taken by the
  // localized strings below.
  for (const auto& e : etiquetasPanel) t.field(e.campo, e.miembro, engine::NotStored);
  t.field("torrent", &P::torrent, engine::NotStored);
  t.field("cosmic", &P::cosmic, engine::NotStored);
  t.field("diffusion", &P::diffusion, engine::NotStored);
  t.field("enigma", &P::enigma, engine::NotStored);
  t.field("rex", &P::rex, engine::NotStored);
  t.field("constriction", &P::constriction, engine::NotStored);
  t.field("stellar", &P::stellar, engine::NotStored);
  t.field("dispersal", &P::dispersal, engine::NotStored);
  t.field("devastation", &P::devastation, engine::NotStored);
  t.field("extinction", &P::extinction, engine::NotStored);
  t.field("cantElementos", &P::cantElementos);
  t.field("nombreElementos", &P::nombreElementos);
  // Not stored because construirRejilla can rebuild it from cantElementos, which is.
  t.field("elementosQuimicosNave", &P::elementosQuimicosNave, engine::NotStored);
  t.flat<registroNave>("experiencia", "NEXTLEVEL");
  t.field("nombreHabilidades", &P::nombreHabilidades);
  t.field("pasarObjetosParametrosFinalNivel", &P::pasarObjetosParametrosFinalNivel, engine::NotStored);
  t.field("cantidadHabilidades", &P::cantidadHabilidades);
  t.field("objSkillsPowerups", &P::objSkillsPowerups);
  t.field("nombreEspeciales", &P::nombreEspeciales);
  t.field("cantidadEspeciales", &P::cantidadEspeciales);
  t.field("precioElementos", &P::precioElementos);
  t.field("cajaElementosQuimico", &P::cajaElementosQuimico);
  t.field("cajaElementosQuimicoVender", &P::cajaElementosQuimicoVender, engine::NotStored);
  t.field("idObjetoAVender", &P::idObjetoAVender, engine::NotStored);
  t.field("TAM", &P::TAM);
  t.field("CI", &P::CI, engine::NotStored);
  t.field("experienciaGanada", &P::experienciaGanada, engine::NotStored);
  t.field("posicionPlanetaria", &P::posicionPlanetaria);
  t.field("rotacionPlanetaria", &P::rotacionPlanetaria);
  t.field("pesosDeEspeciales", &P::pesosDeEspeciales);
  // This and the skill index below are results, rewritten by calcularCapacidad and
  // encontrarHabilidad, so they are not stored.
  t.field("CapacidadActual", &P::CapacidadActual, engine::NotStored);
  t.field("varibleGlobalIndiceHabilidad", &P::varibleGlobalIndiceHabilidad, engine::NotStored);
  t.flat<registroNave>("conteoGolpesParedesMineral", "usarExtincion");
  t.op("inicializarPesosCapacidadEspeciales", &P::inicializarPesosCapacidadEspeciales);
  t.op("rellenarMatrixGrafica", &P::rellenarMatrixGrafica);
  t.op("rellenarMatrixGraficaVender", &P::rellenarMatrixGraficaVender);
  t.op("colocarValoresCajaHerramientas", &P::colocarValoresCajaHerramientas);
  t.op("recargarVariablesAMenuPlanetario", &P::recargarVariablesAMenuPlanetario);
  t.op("salvarestado2", &P::salvarestado2);
  t.op("salvarestadoAntesEntrarAlPlaneta", &P::salvarestadoAntesEntrarAlPlaneta);
  t.op("venderElementos", &P::venderElementos);
  t.op("iniciarPrimeraVez", &P::iniciarPrimeraVez);
  // Wrapped to drop the returned load; the result remains in CapacidadActual.
  t.op("calcularCapacidad", [](P& p, const engine::Json&) { p.calcularCapacidad(); });
  // An argument that is not a string is ignored, and the caller does not learn whether the skill
  // was granted.
  t.op("agregarPowerUps", [](P& p, const engine::Json& a) {
    if (a.is_string()) p.agregarPowerUps(a.get<std::string>());
  });
  t.op("activarSkills", [](P&, const engine::Json&) {});
}
