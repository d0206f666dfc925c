/*
 * Makes up the data a stage scene needs when no map carrier exists. necesitaEntradas tells which
 * scenes need it, para draws a route from a seed, and crearPortador turns that route into a
 * persistent scene object holding a ship profile and the route data. The random draws share one
 * generator, so their order is part of the result.
 */
#include "stages/entradasPorDefecto.hpp"

#include <random>

#include "core/datosEnEscenas.hpp"
#include "core/escena.hpp"
#include "ship/portadores.hpp"

namespace entradasPorDefecto {

namespace {
struct Planeta {
  const char* nombre;
  uint8_t bajo[3];
  uint8_t alto[3];
};
// Low and high ground colours of a few planets the default route may land on.
const Planeta kPlanetas[] = {
    {"Crac", {46, 92, 38}, {160, 128, 84}},
    {"Sand", {176, 132, 70}, {236, 206, 150}},
    {"Frotstz", {70, 104, 140}, {210, 226, 240}},
};
}  // namespace

// Adding, removing or reordering a draw changes what an existing seed gives. The generator's
// sequence is fixed by the C++ standard but uniform_int_distribution's mapping is not, so another
// standard library may give a different route for the same seed.
Entradas para(int escena, uint64_t semilla) {
  std::mt19937_64 g(semilla * 0x9E3779B97F4A7C15ull + 1);
  auto entero = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
  Entradas e;
  // Both bounds are inclusive, so the 2 must stay the last index of kPlanetas when rows are added.
  const Planeta& p = kPlanetas[entero(0, 2)];
  e.planeta = p.nombre;
  for (int i = 0; i < 3; ++i) e.color1[i] = p.bajo[i], e.color2[i] = p.alto[i];
  e.semillaPicos = static_cast<float>(entero(120, 300));
  // Gives 0 to 5000 in steps of a quarter, which a float holds exactly.
  e.semillaSumatoria = static_cast<float>(entero(0, 20000)) * 0.25f;
  e.longitudRuta = entero(8, 12);
  e.tipoMundo = {1, entero(3, 9)};
  const bool asteroides = escena == escenas::etapaAsteroides;
  // Any scene number other than the asteroid stage gets the planet's world and scene.
  e.mundoActual = asteroides ? 10 : 11;
  e.numeroScenaAir = asteroides ? escenas::etapaAsteroides : escenas::etapaPlaneta;
  return e;
}

bool necesitaEntradas(const std::string& escena) { return escena == "asteroides" || escena == "planeta"; }

engine::GameObject* crearPortador(engine::World& world, const Entradas& e) {
  // Looks by name and by tag, inactive objects included, so a real carrier from the map is not
  // joined by a second one.
  if (escena::buscar(portadores::mapa, escena::conInactivos) || escena::buscarTag(portadores::mapa, escena::conInactivos)) return nullptr;
  engine::Json datos = {{"type", "datosEnEscenas"},
                        {"nombrePlanetaSeleccionado", e.planeta},
                        {"numeroScenaAir", e.numeroScenaAir},
                        {"semillaPicos", e.semillaPicos},
                        {"semillaSumatoriaTerreno", e.semillaSumatoria},
                        {"longitudRuta", e.longitudRuta},
                        {"tipoMundo", e.tipoMundo},
                        {"mundoActual", e.mundoActual}};
  // A new pilot's ship: the values a first voyage starts with, on Normal.
  engine::Json perfil = {{"type", "itemsNave"}, {"nivels", 1},      {"dificultad", 2},     {"energia", 110},
                         {"MAXENERGIA", 110},   {"shield", 80},     {"MAXSHIELD", 80},     {"misiles", 10},
                         {"bombas", 5},         {"vidas", 2},       {"suerte", 1},         {"totalDisparos", 5},
                         {"capacidad", 200},    {"velocidad", 10},  {"MAXVELOCIDAD", 12},  {"MAXTURBO", 10}};
  engine::Json nodo = {{"name", portadores::mapa}, {"tag", portadores::mapa}, {"components", {perfil, datos}}};
  engine::GameObject* o = world.build(nodo);
  if (!o) return nullptr;
  if (auto* d = o->getComponent<datosEnEscenas>()) {
    // The colours are not part of the JSON above, so they are set on the built component, with
    // full alpha.
    d->color1 = Color32{e.color1[0], e.color1[1], e.color1[2], 255};
    d->color2 = Color32{e.color2[0], e.color2[1], e.color2[2], 255};
    d->mundoActual = e.mundoActual;
    d->tipoMundo = e.tipoMundo;
    d->longitudRuta = e.longitudRuta;
  }
  // Done last, so a failed build returns null with nothing registered to survive a scene load.
  world.dontDestroyOnLoad(o);
  return o;
}

}  // namespace entradasPorDefecto
