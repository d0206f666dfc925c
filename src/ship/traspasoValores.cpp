// The ship's side of the hand-overs between scenes: the ship into the map
// profile (each summary board), the ship into the stage-end record and the
// ship snapshot (the reward cube and a rewarded video), and the per-key save of
// 24 ship values in the stored settings.
#include <algorithm>
#include <functional>

#include "core/datosEnEscenas.hpp"
#include "core/escena.hpp"
#include "engine/log.hpp"
#include "engine/settings.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"
#include "interface/class_idiomas.hpp"
#include "ship/class_nave.hpp"
#include "ship/itemNave2.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/snapshot.hpp"

using engine::GameObject;

namespace {

// The values the profile and the stage-end record take alike from the ship.
void copiarEstadisticas(const class_nave& n, registroNave& e) {
  e.dificultad = n.dificultad;
  e.score = n.score;
  e.nivels = n.nivels;
  e.experiencia = n.experiencia;
  e.energia = n.energia;
  e.suerte = n.suerte;
  e.shield = n.shield;
  e.misiles = n.misiles;
  e.bombas = n.bombas;
  e.vidas = n.vidas;
  e.continues = n.continues;
  e.dinero = n.dinero;
  e.capacidad = n.capacidad;
  e.Muertos(n.muertos);
  e.velocidad_balas = n.velocidadDisparos;
  e.totalDisparos = n.totalDisparos;
  e.MAXSHIELD = n.MAXSHIELD;
  e.MAXVELOCIDAD = n.MAXVELOCIDAD;
  e.velocidad = n.Velocidad;
  e.NEXTLEVEL = n.NEXTLEVEL;
  e.MAXTURBO = n.MAXTURBO;
  e.MAXENERGIA = n.MAXENERGIA;
}

// The carried element counts in both forms: the flat 25 and the 5 x 5 grid (row i, column j -> j + 5 i).
void copiarElementos(const std::vector<int>& cuentas, std::vector<int>& planas, std::vector<std::vector<int>>& rejilla) {
  constexpr size_t lado = 5;
  planas.assign(lado * lado, 0);
  rejilla.assign(lado, std::vector<int>(lado, 0));
  for (size_t i = 0; i < lado; ++i)
    for (size_t j = 0; j < lado; ++j) {
      size_t k = j + lado * i;
      int n = k < cuentas.size() ? cuentas[k] : 0;
      planas[k] = n;
      rejilla[i][j] = n;
    }
}

// The 40 skill counts, and the names when the destination keeps names.
void copiarHabilidades(const class_nave& n, std::vector<int>& cantidades, std::vector<std::string>* nombres) {
  cantidades.assign(nave_rules::SLOTS_HABILIDADES, 0);
  for (size_t i = 0; i < nave_rules::SLOTS_HABILIDADES && i < n.cantidadHabilidades.size(); ++i)
    cantidades[i] = n.cantidadHabilidades[i];
  if (!nombres) return;
  nombres->resize(nave_rules::SLOTS_HABILIDADES);
  for (size_t i = 0; i < nave_rules::SLOTS_HABILIDADES && i < n.nombreHabilidades.size(); ++i)
    (*nombres)[i] = n.nombreHabilidades[i];
}

void copiarEspeciales(const class_nave& n, std::vector<int>& cantidades) {
  cantidades.assign(n.cantidadEspeciales.begin(), n.cantidadEspeciales.end());
}

// One value of the per-key save: its stored key, how it is read from and
// written to the ship, and the value the ship takes when the key is absent.
struct ValorGuardado {
  const char* clave;
  bool esFloat;
  // Values pass as double, which holds every int and float exactly.
  std::function<double(const class_nave&)> leer;
  std::function<void(class_nave&, double)> escribir;
  // The default when the key is absent (the slider's own value for "velocidadActual").
  std::function<double(const class_nave&)> porDefecto;
};

// `C` is the ship or one of its bases (the level stats).
template <class T, class C>
ValorGuardado entero(const char* clave, T C::*campo, int defecto) {
  return {clave, false, [campo](const class_nave& n) { return static_cast<double>(n.*campo); },
          [campo](class_nave& n, double v) { n.*campo = static_cast<T>(static_cast<int>(v)); },
          [defecto](const class_nave&) { return static_cast<double>(defecto); }};
}

template <class C>
ValorGuardado real(const char* clave, float C::*campo, float defecto) {
  return {clave, true, [campo](const class_nave& n) { return static_cast<double>(n.*campo); },
          [campo](class_nave& n, double v) { n.*campo = static_cast<float>(v); },
          [defecto](const class_nave&) { return static_cast<double>(defecto); }};
}

// The 24 values in their writing order.
const std::vector<ValorGuardado>& valoresGuardados() {
  static const std::vector<ValorGuardado> tabla = {
      entero("nivels", &class_nave::nivels, -1),
      entero("totalDisparos", &class_nave::totalDisparos, 2),
      entero("potenciaDisparo", &class_nave::potenciaDisparo, 1),
      entero("quitarResistenciaBombazo", &class_nave::quitarResistenciaBombazo, -1),
      entero("quitarResistenciaMisilazo", &class_nave::quitarResistenciaMisilazo, -1),
      entero("MAXTURBO", &class_nave::MAXTURBO, -1),
      entero("MAXVELOCIDAD", &class_nave::MAXVELOCIDAD, -1),
      entero("velocidadDisparos", &class_nave::velocidadDisparos, -1),
      entero("MAXSHIELD", &class_nave::MAXSHIELD, -1),
      real("Velocidad", &class_nave::Velocidad, -1.0f),
      {"velocidadActual", true, [](const class_nave& n) { return static_cast<double>(n.velocidadActual.value); },
       [](class_nave& n, double v) { n.velocidadActual.value = static_cast<float>(v); },
       [](const class_nave& n) { return static_cast<double>(n.velocidadActual.value); }},
      entero("score", &class_nave::score, -1),
      entero("experiencia", &class_nave::experiencia, -1),
      entero("energia", &class_nave::energia, -1),
      entero("shield", &class_nave::shield, -1),
      entero("misiles", &class_nave::misiles, -1),
      entero("bombas", &class_nave::bombas, -1),
      entero("vidas", &class_nave::vidas, 0),
      entero("continues", &class_nave::continues, -1),
      real("dinero", &class_nave::dinero, -1.0f),
      entero("capacidad", &class_nave::capacidad, -1),
      entero("mundoActual", &class_nave::mundoActual, 11),
      entero("kills", &class_nave::muertos, -1),
      real("velocidadTurbo", &class_nave::velocidadTurbo, -1.0f),
  };
  return tabla;
}

// The order in which the values are read back.
constexpr const char* kOrdenLectura[] = {
    "nivels",     "potenciaDisparo", "quitarResistenciaBombazo", "quitarResistenciaMisilazo",
    "MAXTURBO",   "MAXVELOCIDAD",    "velocidadDisparos",        "MAXSHIELD",
    "experiencia", "Velocidad",      "velocidadActual",          "velocidadTurbo",
    "totalDisparos", "score",        "energia",                  "shield",
    "misiles",    "bombas",          "vidas",                    "continues",
    "dinero",     "capacidad",       "mundoActual",              "kills"};

const ValorGuardado* valor(std::string_view clave) {
  for (const ValorGuardado& v : valoresGuardados())
    if (clave == v.clave) return &v;
  return nullptr;
}

}  // namespace

// ---- Ship into the map profile ---------------------------------------------------------

void class_nave::pasarValoresNaveAlsiguienteNivel() {
  GameObject* portador = pasarObjetosParametros ? pasarObjetosParametros.get() : portadores::buscarMapa();
  itemsNave* p = portador ? portador->getComponent<itemsNave>() : nullptr;
  if (!p) {
    engine::logWarning("class_nave: no map carrier with a ship profile; the stage's values stay on the ship");
    return;
  }
  copiarEstadisticas(*this, *p);
  if (auto* d = portador->getComponent<datosEnEscenas>()) d->MundoActual(mundoActual);
  copiarElementos(cantElementosPerfil, p->cantElementos, p->elementosQuimicosNave);
  copiarHabilidades(*this, p->cantidadHabilidades, &p->nombreHabilidades);
  copiarEspeciales(*this, p->cantidadEspeciales);
}

// ---- Ship into the stage-end record and the snapshot ------------------------------------

void class_nave::pasarValoresNaveAlsiguienteMenuPrincipal() {
  GameObject* portador = escena::buscarTag(portadores::finalNivel);
  pasarObjetosParametrosFinalNivel = portador;
  itemNave2* r = portador ? portador->getComponent<itemNave2>() : nullptr;
  if (!r) {
    const char* linea = "no se pudo salvar en dataAntesEntrarPlanetaItemsNave";
    engine::logWarning(linea);
    if (dimantePadre) {
      auto hijos = dimantePadre->transform().children();
      if (!hijos.empty())
        if (auto* t = hijos[0]->gameObject().getComponent<engine::ui::Text>()) t->setText(linea);
    }
    for (const char* nombre : {"diamantazo", "diamantazo (1)"})
      if (GameObject* o = escena::buscar(nombre)) o->setActive(false);
    return;
  }
  copiarEstadisticas(*this, *r);
  if (GameObject* idioma = escena::buscar("objetoIdioma"))
    if (auto* tabla = idioma->getComponent<class_idiomas>()) r->IDIOMA = tabla->IDIOMA;
  // The map pose the stage was entered from.
  if (auto* fin = portador->getComponent<datosEnEscenas>())
    if (datosEnEscenas* mapa = portadores::datosMapa()) {
      fin->posicionPlanetaria = mapa->posicionPlanetaria;
      fin->rotacionPlanetaria = mapa->rotacionPlanetaria;
    }
  r->conteoGolpesParedesMineral = boolconteoGolpesParedesMineral;
  r->destruyeFloras = booldestruyeFloras;
  r->detienePlanetasGO = booldetienePlanetasGO;
  r->quitaClimasGO = boolquitaClimasGO;
  r->nextFoes = boolnextFoes;
  r->usarExtincion = boolUsarExtincion;
  copiarElementos(cantElementosPerfil, r->cantElementos, r->elementosQuimicosNave);
  copiarHabilidades(*this, r->cantidadHabilidades, &r->nombreHabilidades);
  copiarEspeciales(*this, r->cantidadEspeciales);
  if (!snapshot::guardar(*r))
    engine::logError("class_nave: the ship snapshot could not be written to the settings file");
}

// ---- Per-key save --------------------------------------------------------------------------

std::vector<std::string> class_nave::clavesEstadoDeItems() {
  std::vector<std::string> claves;
  for (const ValorGuardado& v : valoresGuardados()) claves.emplace_back(v.clave);
  return claves;
}

namespace {
std::string lineaEstado(const class_nave& n) {
  return "cargar esto:nivels " + std::to_string(n.nivels) + " score " + std::to_string(n.score) + " energia " +
         std::to_string(n.energia) + " muertos " + std::to_string(n.muertos) + " velocidadActual " +
         engine::formatShortest(n.velocidadActual.value) + " mundo " + std::to_string(n.mundoActual);
}
}  // namespace

void class_nave::guardarEstadoDeItems() {
  engine::Settings& s = engine::settings();
  for (const ValorGuardado& v : valoresGuardados()) {
    if (v.esFloat)
      s.setFloat(v.clave, static_cast<float>(v.leer(*this)));
    else
      s.setInt(v.clave, static_cast<int>(v.leer(*this)));
  }
  engine::logInfo(lineaEstado(*this));
  if (!s.save()) engine::logError("class_nave: the ship values could not be written to the settings file");
}

void class_nave::cargarEstadoDeItems() {
  const engine::Settings& s = engine::settings();
  for (const char* clave : kOrdenLectura) {
    const ValorGuardado* v = valor(clave);
    if (!v) continue;
    double defecto = v->porDefecto(*this);
    double leido = v->esFloat ? static_cast<double>(s.getFloat(v->clave, static_cast<float>(defecto)))
                              : static_cast<double>(s.getInt(v->clave, static_cast<int>(defecto)));
    v->escribir(*this, leido);
  }
  reflejarSlider();
  engine::logInfo(lineaEstado(*this));
}

void class_nave::borrarTodosEstadoDeItems() {
  // A deliberate reset: every stored setting goes, the saved game, the options,
  // the language and the joystick layout included.
  engine::Settings& s = engine::settings();
  s.deleteKey("score");
  s.deleteAll();
  cargarEstadoDeItems();
  if (!s.save()) engine::logError("class_nave: the settings file could not be written");
  engine::logInfo("DeleteAll ");
}
