/*
 * Decides what happens when a weapon touches an object, starting from the object's tag. filaDeTag
 * turns the tag into a class, an enemy type and points; puntoEntrada crosses the class with the
 * weapon to pick an entry point. golpearObjetivo joins both, applies the switches and the scoring,
 * and hands the impact to the target behaviour. Its result tells the caller whether the target was
 * hit, was missing, or is left to the weapon's own handling.
 */
#include "weapons/tabla_objetivos.hpp"

#include <array>

#include "core/escena.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "weapons/ajustesArmas.hpp"

namespace {

// Tags are compared exactly, including case. The size must match the list: a larger one would
// leave empty entries, and an object with an empty tag would then count as flora.
constexpr std::array<std::string_view, 15> kFlora = {
    "plantaHierroHielo", "rocasLaterales", "rocaVoladora", "plantaVidrio", "arbol",
    "arbustos",          "diamante",       "Setas",        "mineralBismuto", "plataneroAgua",
    "plataneros",        "rocas",          "safiro",       "cactus",       "cuboHielo"};

using P = PuntoEntrada;
// Columns: shot, harmful emission, returned shot, missile, bomb, bomb fragment,
// special triggers, Extinction.
constexpr int kArmas = 8;
// One row of the table. The cells are indexed by the numeric value of Arma, so their order has to
// follow that enum.
struct Columnas {
  std::array<P, kArmas> e;
};

// Gives the row of a class. For the returned shot, the third cell, an enemy yields
// validarStatusEnemigoRetorno, an asteroid validarStatusAsteroides, and terrain Ninguno, which
// golpearObjetivo treats as no contact.
Columnas columnas(ClaseObjetivo c) {
  switch (c) {
    case ClaseObjetivo::Asteroide:
      return {{P::validarStatusAsteroides, P::validarStatusAsteroides, P::validarStatusAsteroides,
               P::validarStatusEnemigoMisilazo, P::validarStatusEnemigoBombazo, P::validarStatusEnemigoBombazo,
               P::validarStatusSpecialAsteroides, P::validarStatusSpecialAsteroides}};
    case ClaseObjetivo::Enemigo:
      return {{P::validarStatusEnemigo, P::validarStatusEnemigo, P::validarStatusEnemigoRetorno,
               P::validarStatusEnemigoBombazo, P::validarStatusEnemigoBombazo, P::validarStatusEnemigoBombazo,
               P::validarStatusEnemigoSpecialNoExtinction, P::validarStatusEnemigoSpecial}};
    case ClaseObjetivo::Terreno:
      return {{P::validarStatusTerreno, P::validarStatusTerreno, P::Ninguno, P::validarStatusTerrenoMisilazo,
               P::validarStatusTerrenoBombazo, P::Ninguno, P::validarStatusTerrenoSpecial,
               P::validarStatusTerrenoSpecial}};
    case ClaseObjetivo::Flora:
      return {{P::validarStatusObjeto, P::validarStatusObjeto, P::Ninguno, P::validarStatusMisilazo,
               P::validarStatusBombazo, P::Ninguno, P::Ninguno, P::validarStatusObjetoSpecial}};
    case ClaseObjetivo::VolcanPiramide:
      return {{P::validarStatusObjeto, P::validarStatusObjeto, P::Ninguno, P::validarStatusMisilazo,
               P::validarStatusBombazo, P::Ninguno, P::validarStatusObjetoSpecialNoExtincion,
               P::validarStatusObjetoSpecial}};
    case ClaseObjetivo::Monolito:
      return {{P::validarStatusObjeto, P::validarStatusObjeto, P::Ninguno, P::validarStatusObjeto,
               P::validarStatusObjeto, P::Ninguno, P::validarStatusObjetoSpecialNoExtincion,
               P::validarStatusObjetoSpecial}};
    case ClaseObjetivo::Monumento:
      return {{P::validarStatusObjeto, P::validarStatusObjeto, P::Ninguno, P::validarStatusObjeto,
               P::validarStatusObjeto, P::Ninguno, P::validarStatusObjeto, P::validarStatusObjeto}};
    case ClaseObjetivo::CabezaBoss:
    case ClaseObjetivo::CuerpoBoss:
      // No cell here leads to recibirImpacto: a plain shot ends without damage, while the missile,
      // the special triggers and the Extinction get PorSuCuenta and must handle the boss
      // themselves.
      return {{P::TerminaSinDano, P::Ninguno, P::Ninguno, P::PorSuCuenta, P::Ninguno, P::Ninguno,
               P::PorSuCuenta, P::PorSuCuenta}};
    case ClaseObjetivo::DisparoEnemigo:
    case ClaseObjetivo::ProyectilBoss:
      return {{P::Ninguno, P::Ninguno, P::Ninguno, P::Ninguno, P::Ninguno, P::Ninguno, P::PorSuCuenta,
               P::PorSuCuenta}};
    case ClaseObjetivo::PropioJugador:
      return {{P::Ninguno, P::Ninguno, P::Ninguno, P::Ninguno, P::Ninguno, P::Ninguno, P::Ninguno,
               P::PorSuCuenta}};
    case ClaseObjetivo::Ninguno:
      break;
  }
  Columnas none;
  // The array has no initial values of its own, so it must be filled before it is returned.
  none.e.fill(P::Ninguno);
  return none;
}

// Groups the classes that share the scoring exceptions in golpearObjetivo. Of these four, only
// Flora also depends on the destroy-terrain switch.
bool esFloraOHito(ClaseObjetivo c) {
  return c == ClaseObjetivo::Flora || c == ClaseObjetivo::VolcanPiramide || c == ClaseObjetivo::Monolito ||
         c == ClaseObjetivo::Monumento;
}

}  // namespace

// Gives the enumerator's own name, except for the three values that call no target method. The
// return after the switch covers a value outside the enum.
const char* nombrePuntoEntrada(PuntoEntrada p) {
  switch (p) {
    case P::Ninguno: return "";
    case P::TerminaSinDano: return "(ends)";
    case P::PorSuCuenta: return "(own rule)";
    case P::validarStatusAsteroides: return "validarStatusAsteroides";
    case P::validarStatusEnemigoMisilazo: return "validarStatusEnemigoMisilazo";
    case P::validarStatusEnemigoBombazo: return "validarStatusEnemigoBombazo";
    case P::validarStatusSpecialAsteroides: return "validarStatusSpecialAsteroides";
    case P::validarStatusEnemigo: return "validarStatusEnemigo";
    case P::validarStatusEnemigoRetorno: return "validarStatusEnemigoRetorno";
    case P::validarStatusEnemigoSpecialNoExtinction: return "validarStatusEnemigoSpecialNoExtinction";
    case P::validarStatusEnemigoSpecial: return "validarStatusEnemigoSpecial";
    case P::validarStatusTerreno: return "validarStatusTerreno";
    case P::validarStatusTerrenoMisilazo: return "validarStatusTerrenoMisilazo";
    case P::validarStatusTerrenoBombazo: return "validarStatusTerrenoBombazo";
    case P::validarStatusTerrenoSpecial: return "validarStatusTerrenoSpecial";
    case P::validarStatusObjeto: return "validarStatusObjeto";
    case P::validarStatusMisilazo: return "validarStatusMisilazo";
    case P::validarStatusBombazo: return "validarStatusBombazo";
    case P::validarStatusObjetoSpecial: return "validarStatusObjetoSpecial";
    case P::validarStatusObjetoSpecialNoExtincion: return "validarStatusObjetoSpecialNoExtincion";
  }
  return "";
}

bool esFlora(std::string_view tag) {
  for (auto f : kFlora)
    if (f == tag) return true;
  return false;
}

bool esHito(std::string_view tag) {
  return tag == "volcan" || tag == "piramide" || tag == "monolito" || tag == "ectoplasma" || tag == "castillo" ||
         tag == "ruedaGigante";
}

// Builds class, enemy type and points. A row with 0 points never scores, and an unknown tag gives
// the default row.
FilaObjetivo filaDeTag(std::string_view tag) {
  if (tag == "meteoro") return {ClaseObjetivo::Asteroide, 0, ajustesArmas::PUNTOS_ASTEROIDE};
  if (tag.size() > 7 && tag.substr(0, 7) == "enemigo") {
    // "enemigo3" yields type 3 and three times the points per type. "enemigo03" parses to 3 but is
    // rejected because "3" differs from "03"; "enemigo11" is out of range. The bare word "enemigo"
    // is too short to enter this branch and ends as an unknown tag.
    auto n = engine::parseInt32(tag.substr(7));
    // Only the plain spellings "enemigo1" ... "enemigo10".
    if (n && *n >= 1 && *n <= 10 && std::to_string(*n) == tag.substr(7)) return {ClaseObjetivo::Enemigo, *n, ajustesArmas::PUNTOS_POR_TIPO_ENEMIGO * *n};
    return {};
  }
  if (tag == "levelTile") return {ClaseObjetivo::Terreno, 0, ajustesArmas::PUNTOS_TEJA};
  if (esFlora(tag)) return {ClaseObjetivo::Flora, 0, ajustesArmas::PUNTOS_FLORA};
  if (tag == "volcan" || tag == "piramide") return {ClaseObjetivo::VolcanPiramide, 0, ajustesArmas::PUNTOS_HITO};
  if (tag == "monolito") return {ClaseObjetivo::Monolito, 0, ajustesArmas::PUNTOS_HITO};
  if (tag == "ectoplasma" || tag == "castillo" || tag == "ruedaGigante") return {ClaseObjetivo::Monumento, 0, ajustesArmas::PUNTOS_HITO};
  if (tag == "golpeCabezaBoss") return {ClaseObjetivo::CabezaBoss, 0, 0};
  if (tag == "golpeCuerpoBoss" || tag == "golpeColaBoss" || tag == "corazaBoss") return {ClaseObjetivo::CuerpoBoss, 0, 0};
  if (tag == "disparar_enemigo") return {ClaseObjetivo::DisparoEnemigo, 0, 0};
  if (tag == "hojillaTripleCircular" || tag == "misilBoss" || tag == "aguijon") return {ClaseObjetivo::ProyectilBoss, 0, 0};
  if (tag == "disparo" || tag == "misil" || tag == "moneda") return {ClaseObjetivo::PropioJugador, 0, 0};
  return {};
}

// The search goes up through the parents, so a touched child part can carry the tag while the
// behaviour sits higher up.
objetivoDanable* objetivoDe(engine::GameObject& o) { return o.getComponentInParent<objetivoDanable>(); }

// Collects active enemies in order of type, 1 to 10, and skips those already waiting to be
// destroyed. The list holds plain pointers and owns nothing, so it should not be kept beyond the
// life of the objects.
std::vector<engine::GameObject*> enemigosVivos() {
  std::vector<engine::GameObject*> out;
  for (int n = 1; n <= 10; ++n)
    for (engine::GameObject* o : escena::buscarTodosTag("enemigo" + std::to_string(n), escena::soloActivos))
      if (!o->destroyPending()) out.push_back(o);
  return out;
}

// The index is not checked, so `arma` must be one of the eight weapons of the table.
PuntoEntrada puntoEntrada(ClaseObjetivo clase, Arma arma) {
  return columnas(clase).e[static_cast<size_t>(arma)];
}

// The checks run from cheapest to final: no entry point, the terrain and flora switch, the results
// that bypass the target, then the target itself. The early returns add no points and deliver no
// impact.
ResultadoImpacto golpearObjetivo(Arma arma, engine::GameObject& tocado, engine::GameObject* objArma, class_nave* nave,
                                 int cantidad) {
  ResultadoImpacto r;
  r.fila = filaDeTag(tocado.tag());
  r.entrada = puntoEntrada(r.fila.clase, arma);
  if (r.entrada == P::Ninguno) return r;
  // Terrain tiles and flora are targets only while the destroy-terrain switch is on.
  if ((r.fila.clase == ClaseObjetivo::Terreno || r.fila.clase == ClaseObjetivo::Flora) && !(nave && nave->powerUps3))
    return r;
  if (r.entrada == P::TerminaSinDano) {
    r.tipo = ResultadoImpacto::TerminaSinDano;
    return r;
  }
  if (r.entrada == P::PorSuCuenta) {
    r.tipo = ResultadoImpacto::PorSuCuenta;
    return r;
  }
  auto* objetivo = objetivoDe(tocado);
  // Without a ship or with 0 points nothing is added, and puntosSumados is written only when the
  // score really changed.
  auto sumarPuntos = [&] {
    if (!nave || r.fila.puntos <= 0) return;
    nave->sumarPuntaje(r.fila.puntos);
    r.puntosSumados = r.fila.puntos;
  };
  // Flora and landmarks: the shot scores them only with the flora relic, the
  // bomb only once it has found the prop, every other weapon always, also on an
  // object that has no prop behaviour.
  const bool floraOHito = esFloraOHito(r.fila.clase);
  // A missile on a landmark without a target behaviour still scores, while a shot or a bomb on the
  // same object does not.
  const bool siempre = floraOHito && arma != Arma::Disparo && arma != Arma::Bomba;
  if (!objetivo) {
    if (siempre) sumarPuntos();
    r.tipo = ResultadoImpacto::SinObjetivo;
    return r;
  }
  // Only a plain shot on flora or a landmark can miss out here, when there is no ship or
  // DestruyeFloras is false. Points are added before the target reacts, so they do not depend on
  // whether it is destroyed.
  if (!(arma == Arma::Disparo && floraOHito && !(nave && nave->DestruyeFloras()))) sumarPuntos();
  Impacto imp;
  imp.tocado = &tocado;
  imp.arma = objArma;
  imp.nave = nave;
  imp.tipoArma = arma;
  imp.cantidad = cantidad;
  imp.tipoEnemigo = r.fila.tipoEnemigo;
  objetivo->recibirImpacto(r.entrada, imp);
  // Golpeado means that the impact was delivered, not that the target was destroyed.
  r.tipo = ResultadoImpacto::Golpeado;
  return r;
}
