/*
 * Turns weapon damage on a terrain tile into cave-ins, and contact with the ship into damage to
 * the ship. The weapon handlers add to cont_resist_terreno and pass hundir to
 * resistencia::morirSiAgotada. hundir lowers the tile, its neighbours' edges and its props, then
 * resets the counter, so the tile stays in play and can cave in again. Neighbours are found by
 * object name, so tiles must keep the names that terreno::tileName builds.
 */
#include "stages/class_terreno.hpp"

#include "core/dano.hpp"
#include "core/escena.hpp"
#include "core/resistencia.hpp"
#include "engine/physics/collider.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/TileGeneration.hpp"
#include "stages/golpeDisparo.hpp"
#include "stages/terreno_rules.hpp"
#include "interface/quemonazoResistencia.hpp"

using engine::GameObject;

namespace {
const glm::quat kGiro90 = engine::eulerToQuat({90.0f, 0.0f, 0.0f});
}  // namespace

void class_terreno::awake() {
  rb = gameObject().getComponent<engine::Rigidbody>();
  if (class_nave* nave = class_nave::deEscena()) {
    // The world's range replaces resist_terreno just when a ship is found; otherwise the field
    // keeps its value.
    auto [lo, hi] = terreno::rangoResistencia(nave->mundoActual);
    resist_terreno = engine::Random::range(lo, hi);
  }
  // A generator assigned beforehand is kept. It supplies the grid size that
  // reducirTerrenosAdyacentes needs.
  if (!cargadorTerrenoProcedural) cargadorTerrenoProcedural = escena::buscarTipo<LevelGeneration>();
}

void class_terreno::recibirImpacto(PuntoEntrada e, const Impacto& imp) {
  switch (e) {
    case PuntoEntrada::validarStatusTerreno: validarStatusTerreno(imp.arma, explosion, transform(), imp.nave); break;
    case PuntoEntrada::validarStatusTerrenoBombazo:
      validarStatusTerrenoBombazo(imp.arma, explosion, transform(), imp.nave);
      break;
    case PuntoEntrada::validarStatusTerrenoMisilazo:
      validarStatusTerrenoMisilazo(imp.arma, explosion, transform(), imp.nave);
      break;
    case PuntoEntrada::validarStatusTerrenoSpecial: validarStatusTerrenoSpecial(explosion, transform(), imp.cantidad); break;
    default: break;
  }
}

void class_terreno::sumar(int d) { resistencia::sumar(cont_resist_terreno, d); }

void class_terreno::validarStatusTerreno(GameObject* disparo, const engine::Template&, engine::Transform& t,
                                         class_nave* nave) {
  // There is no destroyed flag to check, because the tile outlives its cave-ins.
  if (!nave) return;
  const glm::vec3 q = disparo ? disparo->transform().position() : t.position();
  const glm::vec3 P(q.x, 0.0f, q.z);
  sumar(terreno::golpeDeDisparo(*nave, P));
  if (nave->BalasPerforantes()) quemonazoFuego(P);
  // morirSiAgotada gets no weapon object here, yet the callback still uses disparo to place the
  // explosion.
  resistencia::morirSiAgotada(cont_resist_terreno, resist_terreno, nullptr, [&] { hundir(disparo, true); });
}

void class_terreno::validarStatusTerrenoBombazo(GameObject* bomba, const engine::Template&, engine::Transform&,
                                                class_nave* nave) {
  if (!nave) return;
  // The bomb value passes through dano::bomba, unlike in the props and asteroids, which add it
  // directly.
  sumar(dano::bomba(nave->quitarResistenciaBombazo));
  resistencia::morirSiAgotada(cont_resist_terreno, resist_terreno, bomba, [&] { hundir(bomba, true); });
}

void class_terreno::validarStatusTerrenoMisilazo(GameObject* misil, const engine::Template&, engine::Transform&,
                                                 class_nave* nave) {
  if (!nave) return;
  sumar(dano::misil(nave->quitarResistenciaMisilazo));
  resistencia::morirSiAgotada(cont_resist_terreno, resist_terreno, misil, [&] { hundir(misil, true); });
}

// Needs no ship, and caves the tile in without an explosion.
void class_terreno::validarStatusTerrenoSpecial(const engine::Template&, engine::Transform& t, int cantidad) {
  sumar(cantidad);
  mostrarDanio(cantidad, t, engine::colors::red);
  resistencia::morirSiAgotada(cont_resist_terreno, resist_terreno, nullptr, [&] { hundir(nullptr, false); });
}

// The ground is replaced before the neighbours' edges and the props go down, and the new
// resistance is read from the tile after that. Without a TileGeneration the neighbours still sink,
// but resist_terreno stays as it was.
void class_terreno::hundir(GameObject* arma, bool conExplosion) {
  auto* tile = gameObject().getComponent<TileGeneration>();
  if (conExplosion) animarExplotar(arma);
  if (tile) tile->reemplazarTerrenoConDestruido();
  reducirTerrenosAdyacentes();
  if (tile) tile->bajarPosicionYObjetos();
  if (tile) resist_terreno = tile->Resist_terreno();
  // Back to the starting count, so the next cave-in has to be earned from the beginning.
  cont_resist_terreno = 1;
  ++hundimientos_;
}

void class_terreno::animarExplotar(GameObject* disparo) {
  if (explosion.empty()) return;
  // Without a weapon object the effect falls back to the tile's own position.
  const glm::vec3 p = disparo ? disparo->transform().position() : transform().position();
  engine::instantiate(explosion, p, kGiro90);
}

void class_terreno::quemonazoFuego(const glm::vec3& p) {
  if (!engine::Resources::templateExists("fuego")) return;
  quemonazo = engine::instantiate(engine::Template{"fuego"}, p, kGiro90);
}

void class_terreno::reducirTerrenosAdyacentes() {
  auto t = terreno::tileIndexOf(gameObject().name());
  LevelGeneration* g = cargadorTerrenoProcedural.get();
  // A name that yields no tile index, or a missing generator, leaves the neighbours untouched.
  if (!t || !g) return;
  for (const terreno::Vecino& v : terreno::vecinos(*t, g->getMapDepthInTiles(), g->getmapWidthInTiles())) {
    GameObject* o = escena::buscar(terreno::tileName(v.indice), escena::soloActivos);
    auto* tile = o ? o->getComponent<TileGeneration>() : nullptr;
    // A neighbour that is inactive, absent or lacks the component is skipped and the rest still
    // sink.
    if (!tile) continue;
    // The edge named is the neighbour's own, since the call is made on the neighbour and not on
    // this tile.
    switch (v.borde) {
      case terreno::Borde::Inferior: tile->reducirBordeInferior(); break;
      case terreno::Borde::Izquierda: tile->reducirBordeIzquierda(); break;
      case terreno::Borde::Derecho: tile->reducirBordeDerecho(); break;
      case terreno::Borde::Superior: tile->reducirBordeSuperior(); break;
    }
  }
}

void class_terreno::alTocar(GameObject& otro) {
  if (!otro.compareTag("nave")) return;
  auto* nave = otro.getComponentInParent<class_nave>();
  // After game over the contact stops counting, so the death steps are not started again from
  // here.
  if (!nave || nave->esInvencible() || nave->GameOver()) return;
  // With energy 50, 3 levels and contact damage 10, setEnergia receives 43.
  nave->setEnergia(nave->getEnergia() + nave->getNiveles() - terreno::danoContacto(transform().localScale().x));
  const double ahora = engine::Time::time();
  // Limits just the effect, not the damage above. The very old starting time lets the first
  // contact show its explosion at once.
  if (!explosion.empty() && ahora - ultimaExplosionContacto_ >= periodoExplosionContacto) {
    ultimaExplosionContacto_ = ahora;
    engine::instantiate(explosion, otro.transform().position(), kGiro90);
  }
  if (nave->getEnergia() <= 0) nave->pasosMuerte();
}

ENGINE_TYPE(class_terreno) {
  t.field("cont_resist_terreno", &class_terreno::cont_resist_terreno);
  t.field("explosion", &class_terreno::explosion);
  t.field("fuego", &class_terreno::fuego);
  t.field("resist_terreno", &class_terreno::resist_terreno);
  t.field("periodoExplosionContacto", &class_terreno::periodoExplosionContacto);
}
